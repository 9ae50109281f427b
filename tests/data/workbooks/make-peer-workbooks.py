#!/usr/bin/python3
"""Writes the peer-written workbooks of this folder. Run by hand, once; the tests only read them.

Needs the Debian packages libreoffice-calc-nogui and python3-openpyxl (generation-time tools, not
installed by scripts/setup):

    make-peer-workbooks.py                      calc.xlsx, calc.ods, openpyxl.xlsx, openpyxl-writeonly.xlsx
    make-peer-workbooks.py physical-export.xlsx  physical-openpyxl.xlsx as well

calc.xlsx and calc.ods are calc-source.fods saved by LibreOffice Calc. physical-export.xlsx is the
program's own physical-form export of the model that
ExcelImportTest.PhysicalUpdateFromAWorkbookSavedByOpenpyxlTakesTheDigitsTypedAsNumbers builds;
openpyxl opens it and saves it with three digit cells typed as numbers.
"""
import os
import subprocess
import sys
import tempfile

import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))

# Texts (Japanese among them), integers, decimals and truth values; the second sheet has no text.
ROWS = {
    "表1": [["名前", "個数", "単価", "在庫あり"],
            ["りんご", 3, 0.5, True],
            ["ﾊﾞﾅﾅ（半角）", -12, 1234.125, False]],
    "Numbers": [[1, 2.5, True],
                [1000000, -0.25, False]],
}


def calc():
    with tempfile.TemporaryDirectory() as profile:
        for kind in ("ods", "xlsx"):
            with tempfile.TemporaryDirectory() as out:
                subprocess.run(["soffice", "-env:UserInstallation=file://" + profile, "--headless",
                                "--convert-to", kind, "--outdir", out,
                                os.path.join(HERE, "calc-source.fods")], check=True)
                os.replace(os.path.join(out, "calc-source." + kind), os.path.join(HERE, "calc." + kind))


def openpyxl_books():
    for name, write_only in (("openpyxl.xlsx", False), ("openpyxl-writeonly.xlsx", True)):
        book = openpyxl.Workbook(write_only=write_only)
        if not write_only:
            book.remove(book.active)
        for title, rows in ROWS.items():
            sheet = book.create_sheet(title)
            for row in rows:
                sheet.append(row)
        book.save(os.path.join(HERE, name))


def physical(export):
    book = openpyxl.load_workbook(export)
    items = book.worksheets[1]
    items["M2"] = 80  # the customer's id, exported with 60 digits
    items["M6"] = 12  # the order line's digits
    items["N6"] = 2   # and decimals
    book.save(os.path.join(HERE, "physical-openpyxl.xlsx"))


calc()
openpyxl_books()
if len(sys.argv) > 1:
    physical(sys.argv[1])
