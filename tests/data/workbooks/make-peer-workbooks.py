#!/usr/bin/python3
"""Writes the peer-written workbooks of this folder. Run by hand, once; the tests only read them.

Generation-time tools, not installed by scripts/setup: the Debian packages libreoffice-calc-nogui,
gnumeric, python3-openpyxl, python3-xlsxwriter and python3-pandas, and for the JavaScript writers
the npm packages exceljs and xlsx (SheetJS) installed in a folder outside the repository, named by
the environment variable NODE_PATH (e.g. `npm install exceljs xlsx` in /work/npmtools, then
NODE_PATH=/work/npmtools/node_modules).

    make-peer-workbooks.py                      calc.xlsx, calc.ods, openpyxl.xlsx, openpyxl-writeonly.xlsx
    make-peer-workbooks.py physical-export.xlsx  physical-openpyxl.xlsx as well
    make-peer-workbooks.py --writers            writer-*.xlsx, writer-*.ods, each with its .cells
    make-peer-workbooks.py --cells              the .cells again, from the workbooks as they are
    make-peer-workbooks.py --resaves I C P      resave-* from the program's exports (see resaves())

calc.xlsx and calc.ods are calc-source.fods saved by LibreOffice Calc. physical-export.xlsx is the
program's own physical-form export of the model that
ExcelImportTest.PhysicalUpdateFromAWorkbookSavedByOpenpyxlTakesTheDigitsTypedAsNumbers builds;
openpyxl opens it and saves it with three digit cells typed as numbers.

The writer workbooks hold the same content (CONTENT below) as far as each writer can write it.
Beside each, <fixture>.cells lists every cell an independent reader reads from it: openpyxl for
.xlsx, the typed cells of content.xml for .ods, mapped to the program's reading rules (see
expected_xlsx and read_fods). Every workbook is read by LibreOffice Calc as well (converted to
flat .fods) and each cell where that reading differs is printed, for a person to judge.

.cells format, UTF-8: a line "# sheet <name>" per sheet in workbook order, then one line per cell
that holds a value, row by row: "<row>\t<column>\t<kind>\t<value>", 0-based; kind s (text, with
\\ \n \r \t escaped), n (number, as Python's repr of the double) or b (TRUE or FALSE).
"""
import argparse
import datetime
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ET

import openpyxl
import openpyxl.reader.excel
import openpyxl.worksheet._reader
from openpyxl.utils import get_column_letter
from openpyxl.utils.datetime import to_excel

HERE = os.path.dirname(os.path.abspath(__file__))

# Texts (Japanese among them), integers, decimals and truth values; the second sheet has no text.
ROWS = {
    "表1": [["名前", "個数", "単価", "在庫あり"],
            ["りんご", 3, 0.5, True],
            ["ﾊﾞﾅﾅ（半角）", -12, 1234.125, False]],
    "Numbers": [[1, 2.5, True],
                [1000000, -0.25, False]],
}


def soffice(source, kind, out):
    """Has LibreOffice Calc save `source` as `kind` into the folder `out`; returns the new file."""
    with tempfile.TemporaryDirectory() as profile:
        subprocess.run(["soffice", "-env:UserInstallation=file://" + profile, "--headless",
                        "--convert-to", kind, "--outdir", out, source],
                       check=True, stdout=subprocess.DEVNULL)
    base = os.path.splitext(os.path.basename(source))[0]
    return os.path.join(out, base + "." + kind.split(":")[0])


def calc():
    for kind in ("ods", "xlsx"):
        with tempfile.TemporaryDirectory() as out:
            os.replace(soffice(os.path.join(HERE, "calc-source.fods"), kind, out),
                       os.path.join(HERE, "calc." + kind))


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


# ---------------------------------------------------------------------------------------------
# The writers' workbooks.

class Rich(tuple):
    """A text in runs, each (text, bold)."""

    def plain(self):
        return "".join(text for text, _ in self)


class Formula:
    """A formula (without "=") and the result a writer may store with it: None for none, a
    number, a text, a truth value or an Error."""

    def __init__(self, formula, result):
        self.formula, self.result = formula, result


class Error(str):
    """An error value such as #DIV/0!."""


def long_text():
    """32,767 characters, the most a cell holds, in lines broken by CR LF."""
    lines = []
    n = 0
    while sum(len(line) + 2 for line in lines) < 32767:
        n += 1
        lines.append("%05d行目 the quick brown fox jumps over the lazy dog 0123456789" % n)
    text = "\r\n".join(lines)[:32767]
    assert not text.endswith("\r")
    return text


TEXTS = {
    (0, 0): "顧客",
    (0, 1): "𠮷野家の𩸽",  # outside the BMP
    (0, 2): "  前後に空白  ",
    (1, 0): "一行目\r\n二行目",
    (1, 1): "一行目\n二行目",
    (1, 2): "タブ\tと\\記号",
    (2, 0): "_x000D_ は文字どおり",  # looks like an escape; careful writers escape it
    (2, 1): "a_x005F_b",
    (3, 0): Rich([("太字", True), ("と普通", False)]),
    (3, 1): Rich([("一行目\r\n", True), ("二行目", False)]),
    (4, 0): "結合した見出し",
    (5, 0): "",
    (6, 0): long_text(),
}
NUMBERS = {
    (0, 0): 977736.3671587189,
    (0, 1): 0.1 + 0.2,
    (0, 2): 5e-324,
    (0, 3): 2.2250738585072014e-308,
    (0, 4): 1e21,
    (0, 5): -0.0,
    (1, 0): 9007199254740993,
    (1, 1): 123456789012345678,
    (1, 2): -42,
    (1, 3): 0,
    # Not the largest double: XlsxWriter's 16 digits round it past the largest, to infinity.
    (1, 4): 1e308,
    (1, 5): 1e-7,
    (2, 0): True,
    (2, 1): False,
    (3, 0): datetime.datetime(2024, 3, 15),
    (3, 1): datetime.datetime(2024, 3, 15, 13, 45, 30),
    (100000, 1000): "遠いセル",
}
FORMULAS = {
    (0, 0): Formula("1+2", 3),
    (0, 1): Formula('"文字"&"列"', "文字列"),
    (0, 2): Formula("1=1", True),
    (0, 3): Formula("1/3", 1 / 3),
    (1, 0): Formula("2*3", None),
    (1, 1): Formula('A1&"x"', None),
    (1, 2): Formula("1/0", Error("#DIV/0!")),
}
# Sheets: name, cells, merged ranges (0-based top, left, bottom, right).
CONTENT = [
    ("テキスト", TEXTS, [(4, 0, 4, 2)]),
    ("数値", NUMBERS, []),
    ("数式", FORMULAS, []),
]
# The last cell of the largest sheet, for the writers that take it (LibreOffice has 1,024 columns).
LAST_CELL = ((1048575, 16383), "最後のセル")
DATE_STYLE = "yyyy-mm-dd hh:mm:ss"


def cells_of(content, last=True):
    """Each sheet's cells in row-major order, the last cell of the sheet added to the first."""
    for n, (name, cells, merges) in enumerate(content):
        cells = dict(cells)
        if last and n == 0:
            cells[LAST_CELL[0]] = LAST_CELL[1]
        yield name, sorted(cells.items()), merges


def plain(value):
    return value.plain() if isinstance(value, Rich) else value


def write_openpyxl(path, write_only):
    """openpyxl stores no formula results, no rich text (3.0) and, in write-only mode, cells
    only row after row (no far cells) and no merges."""
    book = openpyxl.Workbook(write_only=write_only)
    if not write_only:
        book.remove(book.active)
    for name, cells, merges in cells_of(CONTENT, last=not write_only):
        sheet = book.create_sheet(name)
        if write_only:
            rows = {}
            for (r, c), value in cells:
                if r < 1000:
                    rows.setdefault(r, {})[c] = value
            for r in range(max(rows) + 1):
                row = rows.get(r, {})
                sheet.append([openpyxl_value(row.get(c)) for c in range(max(row, default=-1) + 1)])
            continue
        for (r, c), value in cells:
            cell = sheet.cell(r + 1, c + 1, openpyxl_value(value))
            if isinstance(value, datetime.datetime):
                cell.number_format = DATE_STYLE
        for top, left, bottom, right in merges:
            sheet.merge_cells(start_row=top + 1, start_column=left + 1, end_row=bottom + 1, end_column=right + 1)
    book.save(path)


def openpyxl_value(value):
    if isinstance(value, Formula):
        return "=" + value.formula
    return plain(value)


def write_xlsxwriter(path, constant_memory):
    import xlsxwriter
    book = xlsxwriter.Workbook(path, {"constant_memory": constant_memory, "strings_to_numbers": False,
                                      "strings_to_formulas": False, "strings_to_urls": False})
    bold = book.add_format({"bold": True})
    date = book.add_format({"num_format": DATE_STYLE})
    for name, cells, merges in cells_of(CONTENT):
        sheet = book.add_worksheet(name)
        merged = {(top, left): (bottom, right) for top, left, bottom, right in merges}
        for (r, c), value in cells:
            if (r, c) in merged:
                sheet.merge_range(r, c, *merged[(r, c)], value)
            elif isinstance(value, Rich):
                runs = []
                for text, strong in value:
                    runs += [bold, text] if strong else [text]
                sheet.write_rich_string(r, c, *runs)
            elif isinstance(value, Formula):
                result = 0 if value.result is None else value.result
                sheet.write_formula(r, c, "=" + value.formula, None, result)
            elif isinstance(value, datetime.datetime):
                sheet.write_datetime(r, c, value, date)
            else:
                sheet.write(r, c, value)
    book.close()


def write_pandas(path, engine):
    """A table of a heading row and four columns: texts, numbers, truth values, dates."""
    import pandas
    texts = [TEXTS[(0, 0)], TEXTS[(0, 1)], TEXTS[(0, 2)], TEXTS[(1, 0)], TEXTS[(2, 0)], TEXTS[(1, 2)]]
    numbers = [NUMBERS[(0, c)] for c in range(6)]
    frame = pandas.DataFrame({
        "テキスト": texts,
        "数値": numbers,
        "真偽": [True, False, True, False, True, False],
        "日付": [NUMBERS[(3, 0)], NUMBERS[(3, 1)]] * 3,
    })
    frame.to_excel(path, sheet_name="表", index=False, engine=engine)


def node_content():
    """CONTENT as JSON for the JavaScript writers."""
    def value(v):
        if isinstance(v, Rich):
            return {"rich": [{"text": text, "bold": strong} for text, strong in v]}
        if isinstance(v, Formula):
            return {"formula": v.formula, "result": None if v.result is None else value(v.result)}
        if isinstance(v, Error):
            return {"error": str(v)}
        if isinstance(v, bool):
            return {"bool": v}
        if isinstance(v, (int, float)):
            # Integers past 2^53 go as their double; -0.0 keeps its sign through JSON as text.
            return {"number": repr(float(v))}
        if isinstance(v, datetime.datetime):
            return {"date": v.isoformat() + "Z", "serial": to_excel(v)}
        return {"text": v}
    return [{"name": name, "merges": merges,
             "cells": [{"r": r, "c": c, "v": value(v)} for (r, c), v in cells]}
            for name, cells, merges in cells_of(CONTENT)]


def write_node(outputs):
    """exceljs and SheetJS, by make-peer-workbooks.js beside this script."""
    script = os.path.join(HERE, "make-peer-workbooks.js")
    subprocess.run(["node", script] + outputs, input=json.dumps(node_content()).encode(), check=True)


def convert_ssconvert(source, target):
    subprocess.run(["ssconvert", source, target], check=True, stderr=subprocess.DEVNULL)


# The hand-made workbook: shared strings with phonetic runs, rich-text runs with their own, CR as
# _x000D_, formula results as t="str", t="b", t="e" and t="s", ISO dates (t="d"), rows and cells
# without r, and the last cell of the sheet. Written as a Japanese spreadsheet program writes.
HAND_SHARED = [
    '<si><t>顧客</t><rPh sb="0" eb="2"><t>コキャク</t></rPh><phoneticPr fontId="1"/></si>',
    '<si><r><rPr><b/><sz val="11"/><rFont val="ＭＳ Ｐゴシック"/><family val="3"/><charset val="128"/></rPr>'
    '<t>顧客</t></r><r><rPr><sz val="11"/><rFont val="ＭＳ Ｐゴシック"/><family val="3"/><charset val="128"/></rPr>'
    '<t xml:space="preserve"> 番号 </t></r><rPh sb="0" eb="2"><t>コキャク</t></rPh>'
    '<rPh sb="3" eb="5"><t>バンゴウ</t></rPh><phoneticPr fontId="1"/></si>',
    '<si><t>一行目_x000D_\n二行目</t><phoneticPr fontId="1"/></si>',
    '<si><t xml:space="preserve">  前後に空白  </t></si>',
    '<si><t>_x005F_x000D_ は文字どおり</t></si>',
    '<si><t>𠮷野家</t><rPh sb="0" eb="3"><t>ヨシノヤ</t></rPh><phoneticPr fontId="1" type="Hiragana"/></si>',
    '<si><t>式の文字列</t><rPh sb="0" eb="1"><t>シキ</t></rPh></si>',
    '<si><t>復帰&#13;だけ</t></si>',
    '<si><t/></si>',
]
HAND_SHEET1 = (
    '<row r="1" spans="1:4">'
    '<c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>5</v></c>'
    '<c r="D1" t="s"><v>8</v></c></row>'
    '<row r="2"><c r="A2" t="s"><v>2</v></c><c r="B2" t="s"><v>3</v></c><c r="C2" t="s"><v>4</v></c>'
    '<c r="D2" t="s"><v>7</v></c></row>'
    # Cells without r take the next column, a row without r the next row.
    '<row r="3"><c t="inlineStr"><is><t>インライン</t><rPh sb="0" eb="5"><t>インライン</t></rPh></is></c>'
    '<c><v>977736.3671587189</v></c><c s="1"><v>45366.573263888888</v></c><c t="b"><v>1</v></c></row>'
    '<row><c><v>5E-324</v></c><c><v>2.2250738585072014E-308</v></c><c><v>1E+21</v></c><c><v>-0</v></c>'
    '<c><v>0.30000000000000004</v></c><c><v>123456789012345678</v></c></row>'
    '<row r="6"><c r="A6" t="d"><v>2024-03-15T13:45:30.75</v></c><c r="B6" t="d"><v>2024-03-15</v></c>'
    '<c r="C6" t="e"><v>#N/A</v></c><c r="D6" t="b"><v>0</v></c></row>'
    '<row r="7"><c r="A7" t="s"><v>0</v></c></row>'
    '<row r="1048576"><c r="XFD1048576" t="inlineStr"><is><t>最後のセル</t></is></c></row>'
)
HAND_SHEET2 = (
    '<row r="1">'
    '<c r="A1"><f>1+2</f><v>3</v></c>'
    '<c r="B1" t="str"><f>"一"&amp;CHAR(13)&amp;CHAR(10)&amp;"二"</f><v>一_x000D_\n二</v></c>'
    '<c r="C1" t="b"><f>1=1</f><v>1</v></c>'
    '<c r="D1" t="s"><f>"式の文字列"</f><v>6</v></c>'
    '<c r="E1" t="e"><f>1/0</f><v>#DIV/0!</v></c>'
    '<c r="F1"><f>2*3</f></c>'
    '<c r="G1" t="str"><f>""</f><v></v></c>'
    '<c r="H1" t="str"><f>"x"</f><v>_x0041__x005f_x0042_</v></c>'
    '</row>'
    '<row r="2"><c r="A2" t="str"><v>式なしの文字列</v></c><c r="B2" s="1"><v>45366</v></c></row>'
    '<row r="3"><c r="A3" t="s"><v>0</v></c><c r="B3" t="s"><v>1</v></c></row>'
)


def write_hand_made(path):
    main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
    rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    pkg = "http://schemas.openxmlformats.org/package/2006/relationships"
    head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'

    def sheet(data, merges=""):
        return (head + '<worksheet xmlns="%s" xmlns:r="%s"><sheetData>%s</sheetData>%s</worksheet>'
                % (main, rel, data, merges))

    parts = {
        "[Content_Types].xml": head +
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/worksheets/sheet2.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/styles.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
        '<Override PartName="/xl/sharedStrings.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
        '</Types>',
        "_rels/.rels": head + '<Relationships xmlns="%s"><Relationship Id="rId1" '
        'Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % (pkg, rel),
        "xl/workbook.xml": head + '<workbook xmlns="%s" xmlns:r="%s"><sheets>'
        '<sheet name="名簿" sheetId="1" r:id="rId1"/><sheet name="計算" sheetId="2" r:id="rId2"/>'
        '</sheets><calcPr calcId="191029"/></workbook>' % (main, rel),
        "xl/_rels/workbook.xml.rels": head + '<Relationships xmlns="%s">'
        '<Relationship Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/>'
        '<Relationship Id="rId2" Type="%s/worksheet" Target="worksheets/sheet2.xml"/>'
        '<Relationship Id="rId3" Type="%s/styles" Target="styles.xml"/>'
        '<Relationship Id="rId4" Type="%s/sharedStrings" Target="sharedStrings.xml"/>'
        '</Relationships>' % (pkg, rel, rel, rel, rel),
        "xl/styles.xml": head + '<styleSheet xmlns="%s">'
        '<numFmts count="1"><numFmt numFmtId="176" formatCode="yyyy/m/d h:mm"/></numFmts>'
        '<fonts count="2"><font><sz val="11"/><name val="ＭＳ Ｐゴシック"/><family val="3"/><charset val="128"/></font>'
        '<font><sz val="6"/><name val="ＭＳ Ｐゴシック"/><family val="3"/><charset val="128"/></font></fonts>'
        '<fills count="1"><fill><patternFill patternType="none"/></fill></fills>'
        '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
        '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
        '<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
        '<xf numFmtId="176" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>'
        '</styleSheet>' % main,
        "xl/sharedStrings.xml": head + '<sst xmlns="%s" count="%d" uniqueCount="%d">%s</sst>'
        % (main, len(HAND_SHARED) + 2, len(HAND_SHARED), "".join(HAND_SHARED)),
        "xl/worksheets/sheet1.xml": sheet(HAND_SHEET1, '<mergeCells count="1"><mergeCell ref="A7:B7"/></mergeCells>'),
        "xl/worksheets/sheet2.xml": sheet(HAND_SHEET2),
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in parts.items():
            package.writestr(name, text.encode("utf-8"))


# ---------------------------------------------------------------------------------------------
# The independent readings.

ESCAPE = re.compile("_x([0-9A-Fa-f]{4})_")


def unescape(text):
    """_xHHHH_ is the character U+HHHH; _x005F_ escapes the underscore of a following _xHHHH_."""
    return ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), text)


def raw_string_table(xml_source):
    """openpyxl's shared-string table without its own removal of "x005F_", which would have a
    literal _x000D_ read as a CR: the escapes are decoded once, with every other text's."""
    strings = []
    for _, node in openpyxl.xml.functions.iterparse(xml_source):
        if node.tag == "{%s}si" % openpyxl.xml.constants.SHEET_MAIN_NS:
            strings.append(openpyxl.cell.text.Text.from_tree(node).content)
            node.clear()
    return strings


class SerialDatesParser(openpyxl.worksheet._reader.WorkSheetParser):
    """Keeps a number under a date style the number it is: the program does not read styles."""

    def __init__(self, *args, **kwargs):
        kwargs["date_formats"] = set()
        kwargs["timedelta_formats"] = set()
        if len(args) > 4:
            args = args[:4]
        super().__init__(*args, **kwargs)


def date_text(value):
    """An ISO date as the program gives it, seconds truncated."""
    return "%04d-%02d-%02d %02d:%02d:%02d" % (value.year, value.month, value.day,
                                               getattr(value, "hour", 0), getattr(value, "minute", 0),
                                               getattr(value, "second", 0))


def expected_xlsx(path):
    """[(sheet name, {(row, column): (kind, value)})] as openpyxl reads the .xlsx, mapped to the
    program's rules: texts with their escapes decoded, an empty text no cell, an error or a
    formula without a result empty, an ISO date (t="d") as text."""
    openpyxl.reader.excel.read_string_table = raw_string_table
    openpyxl.worksheet._reader.WorkSheetParser = SerialDatesParser
    # openpyxl reads "-0" as the integer 0; every number is the double nearest its digits.
    openpyxl.worksheet._reader._cast_number = float
    book = openpyxl.load_workbook(path, data_only=True)
    sheets = []
    for sheet in book.worksheets:
        cells = {}
        # The cells read, without iter_rows's walk over every position up to the far ones.
        for (r, c), cell in sorted(sheet._cells.items()):
            value = None if cell.data_type == "e" else cell.value
            if isinstance(value, bool):
                cells[(r - 1, c - 1)] = ("b", value)
            elif isinstance(value, (int, float)):
                cells[(r - 1, c - 1)] = ("n", float(value))
            elif isinstance(value, (datetime.datetime, datetime.date)):
                cells[(r - 1, c - 1)] = ("s", date_text(value))
            elif isinstance(value, str) and unescape(value):
                cells[(r - 1, c - 1)] = ("s", unescape(value))
            elif value not in (None, ""):
                raise ValueError("%s: %r" % (cell.coordinate, value))
        sheets.append((sheet.title, cells))
    return sheets


TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
CALCEXT = "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"


def shown_text(cell):
    """A cell's paragraphs as lines, with text:s, text:tab and text:line-break as what they stand
    for; annotations left out."""
    def runs(element):
        out = element.text or ""
        for child in element:
            tag = child.tag.split("}")[1]
            if tag == "s":
                out += " " * int(child.get("{%s}c" % TEXT, "1"))
            elif tag == "tab":
                out += "\t"
            elif tag == "line-break":
                out += "\n"
            elif tag not in ("annotation", "note"):
                out += runs(child)
            out += child.tail or ""
        return out
    return "\n".join(runs(p) for p in cell.findall("{%s}p" % TEXT))


def read_fods(path, serial_dates):
    """[(sheet name, {(row, column): (kind, value)})] of a flat .fods as LibreOffice saved it:
    numbers, truth values and texts by their types, an error empty, a date as the program's date
    text (or, reading an .xlsx, as its serial number), a time or other value as the cell shows it."""
    tree = ET.parse(path)
    sheets = []
    for table in tree.iter("{%s}table" % TABLE):
        cells = {}
        r = 0
        for row in table.iter("{%s}table-row" % TABLE):
            rows = int(row.get("{%s}number-rows-repeated" % TABLE, "1"))
            c = 0
            for cell in row:
                if cell.tag not in ("{%s}table-cell" % TABLE, "{%s}covered-table-cell" % TABLE):
                    continue
                columns = int(cell.get("{%s}number-columns-repeated" % TABLE, "1"))
                value = fods_value(cell, serial_dates)
                if value is not None:
                    for rr in range(r, r + rows):
                        for cc in range(c, c + columns):
                            cells[(rr, cc)] = value
                c += columns
            r += rows
        sheets.append((table.get("{%s}name" % TABLE), cells))
    return sheets


ERRORS = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A"}


def fods_value(cell, serial_dates):
    kind = cell.get("{%s}value-type" % OFFICE)
    if kind is None or cell.get("{%s}value-type" % CALCEXT) == "error":
        return None
    if kind == "boolean":
        return ("b", cell.get("{%s}boolean-value" % OFFICE) == "true")
    if kind in ("float", "percentage", "currency"):
        return ("n", float(cell.get("{%s}value" % OFFICE)))
    if kind == "date":
        value = datetime.datetime.fromisoformat(cell.get("{%s}date-value" % OFFICE))
        return ("n", to_excel(value)) if serial_dates else ("s", date_text(value))
    if kind == "time" and serial_dates:
        match = re.fullmatch(r"PT(\d+)H(\d+)M([\d.]+)S", cell.get("{%s}time-value" % OFFICE))
        return ("n", (int(match[1]) * 3600 + int(match[2]) * 60 + float(match[3])) / 86400)
    text = cell.get("{%s}string-value" % OFFICE)
    if text is None:
        text = shown_text(cell)
    # Gnumeric stores a formula's error as the text of the error.
    if cell.get("{%s}formula" % TABLE) and text in ERRORS:
        return None
    return ("s", text) if text else None


def read_ods(path):
    """An .ods's typed cells as its content.xml holds them. LibreOffice's own reading, saved as
    .fods, keeps numbers to 15 digits only and drops text:tab and text:line-break in some cells, so
    it serves as the cross-check."""
    with zipfile.ZipFile(path) as package, package.open("content.xml") as content:
        return read_fods(content, serial_dates=False)


def libreoffice_reading(path, serial_dates):
    with tempfile.TemporaryDirectory() as out:
        return read_fods(soffice(path, "fods", out), serial_dates)


def escape_text(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")


def cell_line(r, c, kind, value):
    if kind == "s":
        shown = escape_text(value)
    elif kind == "n":
        shown = repr(value)
    else:
        shown = "TRUE" if value else "FALSE"
    return "%d\t%d\t%s\t%s" % (r, c, kind, shown)


def write_cells(path, sheets):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        for name, cells in sheets:
            out.write("# sheet %s\n" % name)
            for (r, c), (kind, value) in sorted(cells.items()):
                out.write(cell_line(r, c, kind, value) + "\n")


def same(a, b):
    """Equal cells; numbers to the 15 digits LibreOffice's .fods holds, a negative zero apart."""
    if a[0] == "n" and b[0] == "n":
        return "%.15g" % a[1] == "%.15g" % b[1]
    return a == b


def disagreements(name, ours, theirs):
    """Where the expected cells and LibreOffice's reading differ, printed for a person."""
    found = []
    for (sheet, a), (other, b) in zip(ours, theirs):
        for key in sorted(set(a) | set(b)):
            if key not in a or key not in b or not same(a[key], b[key]):
                shown = [cell_line(*key, *cells[key]) if key in cells else "(empty)" for cells in (a, b)]
                found.append("%s %s %s: expected %s | LibreOffice %s" % (name, sheet, key, *shown))
    if [s for s, _ in ours] != [s for s, _ in theirs]:
        found.append("%s sheets: expected %s | LibreOffice %s" % (name, [s for s, _ in ours], [s for s, _ in theirs]))
    return found


def at(name):
    return os.path.join(HERE, name)


def writers():
    """Every writer's workbook."""
    write_openpyxl(at("writer-openpyxl.xlsx"), False)
    write_openpyxl(at("writer-openpyxl-writeonly.xlsx"), True)
    write_xlsxwriter(at("writer-xlsxwriter.xlsx"), False)
    write_xlsxwriter(at("writer-xlsxwriter-constmem.xlsx"), True)
    write_pandas(at("writer-pandas-openpyxl.xlsx"), "openpyxl")
    write_pandas(at("writer-pandas-xlsxwriter.xlsx"), "xlsxwriter")
    write_node([at("writer-exceljs.xlsx"), at("writer-sheetjs.xlsx"), at("writer-sheetjs-sst.xlsx")])
    write_hand_made(at("writer-handmade.xlsx"))
    # LibreOffice saves XlsxWriter's workbook (results, rich text, merges) again; Gnumeric saves
    # exceljs's, since it keeps XlsxWriter's _x000D_ escapes as text, which takes the long text
    # past 32,767 characters.
    with tempfile.TemporaryDirectory() as out:
        for kind in ("xlsx", "ods"):
            os.replace(soffice(at("writer-xlsxwriter.xlsx"), kind, out), at("writer-calc." + kind))
            convert_ssconvert(at("writer-exceljs.xlsx"), at("writer-gnumeric." + kind))


def expected_cells():
    """Each writer's workbook's .cells, with the disagreements printed."""
    found = []
    for path in sorted(glob.glob(at("writer-*.xlsx")) + glob.glob(at("writer-*.ods"))):
        ods = path.endswith(".ods")
        sheets = read_ods(path) if ods else expected_xlsx(path)
        found += disagreements(os.path.basename(path), sheets, libreoffice_reading(path, serial_dates=not ods))
        write_cells(path + ".cells", sheets)
    print("\n".join(found) or "every workbook reads alike both ways")


# The program's own exports of the model ExcelImportTest's BuildSource makes, saved again by each
# writer. The exports were taken from that test's temporary folder: Export(kFiles | form) for the
# DB-interface form and the concept and physical update forms, as
# WorkbooksSavedAgainByLibreOfficeComeBackUnchanged makes them, each copied out after SaveAs.
RESAVE_FORMS = ("interface", "concept", "physical")


def resaves(exports):
    """resave-<form>-<writer>.xlsx/.ods from the exports, given in the order of RESAVE_FORMS."""
    for form, export in zip(RESAVE_FORMS, exports):
        def target(writer, kind="xlsx"):
            return at("resave-%s-%s.%s" % (form, writer, kind))
        book = openpyxl.load_workbook(export)
        book.save(target("openpyxl"))
        with tempfile.TemporaryDirectory() as out:
            for kind in ("xlsx", "ods"):
                os.replace(soffice(export, kind, out), target("calc", kind))
                convert_ssconvert(export, target("gnumeric", kind))
        subprocess.run(["node", os.path.join(HERE, "make-peer-workbooks.js"), "--resave", export,
                        target("sheetjs"), target("exceljs")], check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--writers", action="store_true", help="the writers' workbooks and their .cells")
    parser.add_argument("--cells", action="store_true", help="only the .cells of the writers' workbooks")
    parser.add_argument("--resaves", nargs=3, metavar=("INTERFACE", "CONCEPT", "PHYSICAL"),
                        help="the program's three exports, saved again by each writer")
    parser.add_argument("physical_export", nargs="?")
    args = parser.parse_args()
    if args.resaves:
        resaves(args.resaves)
        return
    if args.writers or args.cells:
        if args.writers:
            writers()
        expected_cells()
        return
    calc()
    openpyxl_books()
    if args.physical_export:
        physical(args.physical_export)


main()
