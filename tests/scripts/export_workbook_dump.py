#!/usr/bin/python3
"""Prints an XLSX workbook as JSON for the export tests: per sheet in order its name,
size, merged ranges, column widths, row heights, and for every cell that is not covered
by a merge its value and a one-line description of its style."""

import json
import sys

import openpyxl
from openpyxl.cell.cell import MergedCell
from openpyxl.utils import get_column_letter


def colour(c):
    return c.rgb if c is not None and isinstance(c.rgb, str) else "-"


def style_of(cell):
    f = cell.font
    font = "font=%s/%s/%s/%s" % (f.name, format(f.sz, "g") if f.sz else "-",
                                 "bold" if f.b else "regular", colour(f.color))
    if cell.fill is not None and cell.fill.fill_type:
        fill = "fill=%s:%s" % (cell.fill.fill_type, colour(cell.fill.fgColor))
    else:
        fill = "fill=-"
    b = cell.border
    sides = [s.style if s is not None and s.style else "-" for s in (b.left, b.right, b.top, b.bottom)]
    border = "border=-" if all(s == "-" for s in sides) else "border=" + ",".join(sides)
    a = cell.alignment
    align = "align=%s/%s/%s" % (a.horizontal or "-", a.vertical or "-", "wrap" if a.wrap_text else "-")
    return " ".join((font, fill, border, align))


def sheet_of(ws):
    widths = {}
    for dim in ws.column_dimensions.values():
        if dim.customWidth or dim.width:
            for index in range(dim.min or 1, (dim.max or dim.min or 1) + 1):
                widths[get_column_letter(index)] = dim.width
    heights = {str(r): d.height for r, d in ws.row_dimensions.items() if d.height is not None}
    cells = {}
    for row in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=ws.max_column):
        for cell in row:
            if isinstance(cell, MergedCell):
                continue
            cells[cell.coordinate] = {"value": cell.value, "style": style_of(cell)}
    return {
        "name": ws.title,
        "max_row": ws.max_row,
        "max_column": ws.max_column,
        "merged": sorted(str(r) for r in ws.merged_cells.ranges),
        "widths": widths,
        "heights": heights,
        "cells": cells,
    }


def main():
    workbook = openpyxl.load_workbook(sys.argv[1])
    json.dump({"sheets": [sheet_of(ws) for ws in workbook.worksheets]}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
