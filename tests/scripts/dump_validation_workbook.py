"""Reads a workbook back with openpyxl and writes what the tests check as JSON.

Usage: dump_validation_workbook.py WORKBOOK OUTPUT_JSON
For each sheet, in order: its title, size, merged ranges, custom column widths, the
height of row 1 and, for every cell that holds a value or a fill, the value, its type,
the solid fill colour, the font and the alignment.
"""
import json
import sys

import openpyxl
from openpyxl.cell.cell import MergedCell


def colour(c):
    return c.rgb if c is not None and isinstance(c.rgb, str) else None


def cell_info(cell):
    fill = cell.fill.fgColor.rgb if cell.fill.fill_type == "solid" else None
    return {
        "value": cell.value,
        "type": cell.data_type,
        "fill": fill,
        "font": {
            "name": cell.font.name,
            "size": cell.font.sz,
            "bold": bool(cell.font.b),
            "colour": colour(cell.font.color),
        },
        "horizontal": cell.alignment.horizontal,
        "vertical": cell.alignment.vertical,
    }


def sheet_info(ws):
    cells = {}
    for row in ws.iter_rows():
        for cell in row:
            if isinstance(cell, MergedCell):
                continue
            if cell.value is None and cell.fill.fill_type is None:
                continue
            cells[cell.coordinate] = cell_info(cell)
    return {
        "title": ws.title,
        "max_row": ws.max_row,
        "max_column": ws.max_column,
        "merged": sorted(str(r) for r in ws.merged_cells.ranges),
        "widths": {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth},
        "row1_height": ws.row_dimensions[1].height,
        "cells": cells,
    }


def main():
    workbook = openpyxl.load_workbook(sys.argv[1])
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump({"sheets": [sheet_info(ws) for ws in workbook.worksheets]}, out, ensure_ascii=False)


if __name__ == "__main__":
    main()
