// The JavaScript writers of make-peer-workbooks.py, which runs this script with the content as
// JSON on standard input (see node_content there) and three output paths: exceljs's workbook,
// SheetJS's with its default cell options (texts as t="str" cells; the package compressed) and
// SheetJS's with shared strings and ISO dates (bookSST, cellDates). With --resave SOURCE SHEETJS
// EXCELJS it has each library read SOURCE and write it again. Needs NODE_PATH to name a folder
// holding exceljs and xlsx.
"use strict";
const fs = require("fs");
const ExcelJS = require("exceljs");
const XLSX = require("xlsx");

const DATE_STYLE = "yyyy-mm-dd hh:mm:ss";
const ERRORS = { "#NULL!": 0x00, "#DIV/0!": 0x07, "#VALUE!": 0x0f, "#REF!": 0x17, "#NAME?": 0x1d, "#N/A": 0x2a };

function exceljsValue(v) {
    if ("text" in v) return v.text;
    if ("number" in v) return Number(v.number);
    if ("bool" in v) return v.bool;
    if ("date" in v) return new Date(v.date);
    if ("error" in v) return { error: v.error };
    if ("rich" in v) return { richText: v.rich.map((run) => ({ text: run.text, font: run.bold ? { bold: true } : {} })) };
    const formula = { formula: v.formula };
    if (v.result) formula.result = exceljsValue(v.result);
    return formula;
}

async function writeExceljs(content, path) {
    const book = new ExcelJS.Workbook();
    for (const sheet of content) {
        const out = book.addWorksheet(sheet.name);
        for (const { r, c, v } of sheet.cells) {
            const cell = out.getCell(r + 1, c + 1);
            cell.value = exceljsValue(v);
            if ("date" in v) cell.numFmt = DATE_STYLE;
        }
        for (const [top, left, bottom, right] of sheet.merges) out.mergeCells(top + 1, left + 1, bottom + 1, right + 1);
    }
    await book.xlsx.writeFile(path);
}

// SheetJS writes no rich text: a rich text goes as its plain text.
function sheetjsCell(v) {
    if ("text" in v) return { t: "s", v: v.text };
    if ("rich" in v) return { t: "s", v: v.rich.map((run) => run.text).join("") };
    if ("number" in v) return { t: "n", v: Number(v.number) };
    if ("bool" in v) return { t: "b", v: v.bool };
    if ("date" in v) return { t: "d", v: new Date(v.date), z: DATE_STYLE };
    if ("error" in v) return { t: "e", v: ERRORS[v.error] };
    const cell = v.result ? sheetjsCell(v.result) : { t: "n" };
    cell.f = v.formula;
    return cell;
}

function writeSheetjs(content, path, options) {
    const book = XLSX.utils.book_new();
    for (const sheet of content) {
        const out = {};
        let rows = 0, columns = 0;
        // SheetJS walks every position of a sheet's range as it writes: the far cells are left out.
        for (const { r, c, v } of sheet.cells.filter((cell) => cell.r < 1000)) {
            out[XLSX.utils.encode_cell({ r, c })] = sheetjsCell(v);
            rows = Math.max(rows, r);
            columns = Math.max(columns, c);
        }
        out["!ref"] = XLSX.utils.encode_range({ s: { r: 0, c: 0 }, e: { r: rows, c: columns } });
        out["!merges"] = sheet.merges.map(([top, left, bottom, right]) => ({ s: { r: top, c: left }, e: { r: bottom, c: right } }));
        XLSX.utils.book_append_sheet(book, out, sheet.name);
    }
    XLSX.writeFile(book, path, options);
}

async function resave(source, sheetjsPath, exceljsPath) {
    XLSX.writeFile(XLSX.readFile(source), sheetjsPath, { compression: true });
    const book = new ExcelJS.Workbook();
    await book.xlsx.readFile(source);
    await book.xlsx.writeFile(exceljsPath);
}

if (process.argv[2] === "--resave") {
    resave(...process.argv.slice(3));
} else {
    const [exceljsPath, sheetjsPath, sheetjsSstPath] = process.argv.slice(2);
    const content = JSON.parse(fs.readFileSync(0, "utf8"));
    writeExceljs(content, exceljsPath).then(() => {
        writeSheetjs(content, sheetjsPath, { compression: true });
        writeSheetjs(content, sheetjsSstPath, { bookSST: true, cellDates: true, compression: true });
    });
}
