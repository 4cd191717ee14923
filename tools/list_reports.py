#!/usr/bin/env python3
"""Writes the list-style report definitions of Reports/ from one table (tools/report_table.py).

Each list report is laid out the same way: the hospital's name and address, the report's title and
period, a shaded column header on every page, the rows (grouped where the table says), sub-totals and
totals of the money columns with the count, the signature block, and the page number of the pages.
Run from the project folder: python3 tools/list_reports.py; it rewrites only the files of its table.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from report_table import REPORTS  # noqa: E402

MONEY = '"###,###,##0.00"'
DATE = '"MM/dd/yyyy"'


def q(text):
    return '"' + text.replace('"', '""') + '"'


def layout(columns, width):
    weights = sum(c[2] for c in columns)
    x = 0.0
    out = []
    for i, (caption, field, weight, kind, total) in enumerate(columns):
        w = width * weight / weights
        out.append((caption, field, int(round(x)), int(round(w)) - 2, kind, total))
        x += w
    return out


def item(field, x, w, kind, bold=False, agg=None):
    ref = f"{agg}({field})" if agg else field
    opts = f" x={x + 2} y=0 w={w}"
    if kind == "money":
        opts += f" align=right format={MONEY}"
    elif kind == "date":
        opts += f" align=left format={DATE}"
    elif kind == "int":
        opts += " align=right"
    else:
        opts += " align=left"
    return f"field {ref}{opts}" + (" bold" if bold else "")


def list_report(r):
    land = r.get("landscape", False)
    width = 720 if land else 540
    cols = layout(r["columns"], width)
    lines = [f"# {r['about']}", f"report {q(r['title'].title() if r.get('titlecase') else r['title'])}",
             f"page size={'letter landscape' if land else 'letter'} margin=0.5in", "font family=Helvetica size=8", ""]
    for param in r["params"]:
        name, kind = param[0], param[1]
        default = f" default={q(param[2])}" if len(param) > 2 else ""
        lines.append(f"parameter {q(name) if ' ' in name else name} {kind}{default}")
    lines.append("")
    for name, loc in r.get("tables", []):
        lines.append(f"table {name} {loc}")
    lines.append("query")
    lines.append(r["query"].strip())
    lines.append("end query")
    groups = r.get("group")
    if groups:
        lines.append(f"group {groups}")
    lines.append("")
    head = r.get("header", "viewer")
    lines.append("section reportheader height=74")
    if head == "viewer":
        lines.append(f"  field #title x=0 y=0 w={width} size=13 bold align=center")
        lines.append(f"  field #comments x=0 y=16 w={width} size=8 align=center")
    elif head == "query":
        lines.append(f"  field HospitalName x=0 y=0 w={width} size=13 bold align=center")
        lines.append(f"  field HospitalAddress x=0 y=16 w={width} size=8 align=center")
    else:  # parameters of the report
        lines.append(f"  text {q('{?' + head[0] + '}')} x=0 y=0 w={width} size=13 bold align=center")
        lines.append(f"  text {q('{?' + head[1] + '}')} x=0 y=16 w={width} size=8 align=center")
    lines.append(f"  text {q(r['title'])} x=0 y=32 w={width} size=11 bold align=center")
    if r.get("subtitle"):
        lines.append(f"  text {q(r['subtitle'])} x=0 y=46 w={width} size=8 align=center")
    if r.get("subtitle2"):
        lines.append(f"  text {q(r['subtitle2'])} x=0 y=57 w={width} size=8 align=center")
    lines.append("")
    lines.append("section pageheader height=22")
    lines.append(f"  box x=0 y=0 w={width} h=18 fill=0.88 width=0.5")
    for caption, field, x, w, kind, total in cols:
        align = "right" if kind in ("money", "int") else "left"
        lines.append(f"  text {q(caption)} x={x + 2} y=4 w={w} bold align={align}")
    lines.append("")
    if groups:
        lines.append(f"section groupheader {groups} height=16")
        lines.append(f"  field {groups} x=4 y=3 w={width - 8} bold size=9")
        lines.append("")
    lines.append("section detail height=12")
    for caption, field, x, w, kind, total in cols:
        lines.append("  " + item(field, x, w, kind))
    lines.append("")
    totals = [c for c in cols if c[5]]
    if groups:
        lines.append(f"section groupfooter {groups} height=16")
        lines.append(f"  text \"Sub-total ({{count()}})\" x=4 y=3 w=200 italic")
        for caption, field, x, w, kind, total in totals:
            lines.append(f"  line x={x + 2} y=1 w={w} width=0.5")
            lines.append("  " + item(field, x, w, kind, True, "sum").replace(" y=0 ", " y=3 "))
        lines.append("")
    lines.append("section reportfooter height=110")
    lines.append(f"  line x=0 y=2 w={width} width=1")
    noun = r.get("noun", "row(s)")
    lines.append(f"  text \"TOTAL ({{count()}} {noun})\" x=4 y=6 w=200 bold")
    for caption, field, x, w, kind, total in totals:
        lines.append("  " + item(field, x, w, kind, True, "sum").replace(" y=0 ", " y=6 "))
    for i, (name, links) in enumerate(r.get("footer_subreports", [])):
        lines.append(f"  subreport {q(name)} x=0 y={24 + i} h=0 {links}".rstrip())
    left, right = r.get("signers", ("Claims Section", "Chief Accountant"))
    prepared = r.get("prepared", "")
    lines.append("  text \"Prepared by:\" x=0 y=40 w=100")
    if prepared:
        lines.append(f"  text {q(prepared)} x=0 y=68 w=200 align=center")
    lines.append("  line x=0 y=80 w=200 width=0.5")
    lines.append(f"  text {q(left)} x=0 y=83 w=200 align=center")
    lines.append(f"  text \"Noted by:\" x={width - 200} y=40 w=100")
    checked = r.get("checked", "")
    if checked:
        lines.append(f"  text {q(checked)} x={width - 200} y=68 w=200 align=center")
    lines.append(f"  line x={width - 200} y=80 w=200 width=0.5")
    lines.append(f"  text {q(right)} x={width - 200} y=83 w=200 align=center")
    lines.append("")
    for sub in r.get("subreports", []):
        lines.append(sub.rstrip())
        lines.append("")
    lines.append("section pagefooter height=14")
    lines.append(f"  line x=0 y=0 w={width} width=0.3")
    lines.append("  text \"Printed {#printdate|MM/dd/yyyy}\" x=0 y=3 w=200 size=7")
    lines.append(f"  text \"Page {{#page}} of {{#pages}}\" x={width - 200} y=3 w=200 size=7 align=right")
    return "\n".join(lines) + "\n"


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "Reports")
    names = set()
    for r in REPORTS:
        for f in r["files"]:
            if f in names:
                raise SystemExit(f"{f} is in the table twice")
            names.add(f)
            text = r["text"] if "text" in r else list_report(r)
            with open(os.path.join(root, f), "w", encoding="utf-8") as out:
                out.write(text)
    print(f"{len(names)} definitions written")


if __name__ == "__main__":
    main()
