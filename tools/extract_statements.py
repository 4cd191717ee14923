#!/usr/bin/env python3
"""Collects the statement texts quoted in a folder of Markdown documents and writes them as a corpus.

Statements are quoted as literal pieces in double quotes joined by "+" or "&", with the spliced values
named in words between the joins:  "Select ... where IDNum = '" + admission number + "'".
The pieces are reassembled and every spliced value is replaced by a sample value of a fitting kind
(a date, an amount, an admission number, a code, ...), chosen from the words that name the value and
from the statement text around it.

Usage: extract_statements.py DOC_FOLDER OUT_FILE [--report REPORT_FILE]

Not used by the build or the tests; the corpus file is kept in the tree and edited by hand.
"""
import argparse
import glob
import os
import re
import sys

HEADER = """\
# Every distinct statement text the program sends to the database, with sample values in place of the
# values it splices in (admission number '1234567', hospital number '000123', user 'CLERK', dates
# '03/05/2024', amounts 1500.5, codes 'A', flags and counts 1).
#
# Format: one statement per record; records are separated by a line holding only "----". A statement
# may span several lines. Lines starting with "#" are comments and are ignored.
# Stored-procedure calls are records too; the test only parses them.
# Every record must translate and prepare against the schema (CorpusTest.AllStatementsPrepare).
----
"""

OP = r"\s*(?:\+|&)\s*"

# A spliced value: words between two joins, or after the last join. No double quotes inside.
VALUE_MAX = 160

KEYWORDS = ("select", "update", "insert", "delete", "if ", "if(", "(select", "( select")


def split_line(line):
    """Splits a line into ('lit', text) and ('gap', text) pieces by its double quotes."""
    out = []
    i = 0
    while True:
        q = line.find('"', i)
        if q < 0:
            out.append(("gap", line[i:]))
            return out
        e = line.find('"', q + 1)
        if e < 0:
            out.append(("gap", line[i:]))
            return out
        out.append(("gap", line[i:q]))
        out.append(("lit", line[q + 1 : e]))
        i = e + 1


WORDS = r"[^\"]{1,%d}?" % VALUE_MAX


def incomplete(text):
    t = text.rstrip()
    return text.count("'") % 2 == 1 or t.endswith(("(", "=", ",")) or (text != t)


FORMAT = re.compile(r"(?:[MmDdYyHhNnSs]+[/: ]?)+(?: ?(?:AM/PM|am/pm|AMPM))?|[#,.0]+")


def chains_in_line(line):
    """Yields lists of ('lit', text) / ('val', words) items, one list per joined chain on the line.

    The pieces are joined by "+" or "&", by commas ("...'", the user id, "', '" ...) or simply by
    standing next to each other ("...'" IdNum "'") while the text joined so far is unfinished."""
    parts = split_line(line)
    chain = None
    for idx, (kind, text) in enumerate(parts):
        if kind == "lit":
            if chain is None:
                chain = [("lit", text)]
            elif chain[-1][0] == "val" and FORMAT.fullmatch(text):
                # the value's display format ("MM/dd/yyyy", "#########0.00"), not a piece of the statement
                chain[-1] = ("val", chain[-1][1] + " formatted " + text)
            else:
                chain.append(("lit", text))
            continue
        if chain is None:
            continue
        last_gap = idx == len(parts) - 1
        acc = "".join(t for k, t in chain if k == "lit")
        g = text
        has_op = bool(re.match(r"\s*[+&·]", g))
        open_text = incomplete(acc)
        if not last_gap:
            if re.fullmatch(r"\s*[+&·]\s*", g):
                continue
            if open_text and re.fullmatch(r"\s*(?:,|,?\s+and)\s*", g):
                continue
            nxt = parts[idx + 1][1]
            # pieces listed one after another ("...Else", " cast(..." joined in this order)
            if re.fullmatch(r"\s*,\s*(?:then\s+)?", g) and classify_start(chain[0][1]) \
                    and (nxt[:1].isspace() or acc[-1:].isspace()):
                continue
            m = re.fullmatch(r"\s*(,|[+&·])?\s*(.+?)\s*(,\s*and|,|\s+and|[+&·])?\s*", g)
            if m:
                words = m.group(2)
                short = not re.search(r"[;:\"]|\.\s", words)
                if has_op and m.group(3) and re.search(r"[+&·]", m.group(3)) and short:
                    chain.append(("val", words))
                    continue
                if open_text and (m.group(1) or m.group(3)) and m.group(1) != "+" and short \
                        and len(words.split()) <= 12:
                    chain.append(("val", words))
                    continue
                if acc.count("'") % 2 == 1 and nxt.startswith("'") and short and len(words.split()) <= 6 \
                        and not m.group(1) and not m.group(3):
                    chain.append(("val", words))
                    continue
        # the chain ends here; a trailing value may follow its last literal
        m = re.match(r"\s*(?:[+&·]|,)?\s*([^;:,.)(]*)", g)
        if m and (has_op or re.search(r"(?:,|=)\s*$", acc) and re.match(r"\s*,\s*the\s", g) or
                  (acc.count("'") % 2 == 1 and re.match(r"\s*(?:,\s*)?[\w`]", g))):
            words = " ".join(m.group(1).split()[:6])
            if words:
                chain.append(("val", words))
        yield chain
        chain = None
    if chain:
        yield chain


TABLE = r"(?:[A-Za-z_]+\.(?:dbo)?\.)?\[?[A-Za-z_][A-Za-z0-9_]*\]?"
DATABASES = r"(?:medicare|billing|patient_data|build_file|password|station|inventory)"


def classify_start(text):
    t = text.strip()
    low = t.lower()
    if re.match(r"\(?\s*select\s", low) and re.search(r"(?i)\bfrom\b|\(|getdate|\bas\b|'", t):
        return "sql"
    if re.match(r"update\s+" + TABLE + r"\s+set\s", low):
        return "sql"
    if re.match(r"delete\s+(?:from\s+)?" + TABLE + r"(?:\s+where\s|\s*$)", low) and re.search(
            r"(?i)\.\.|\.dbo\.|\btb|\bmedic_", t):
        return "sql"
    if re.match(r"insert\s+into\s", low):
        return "sql"
    if re.match(r"if\s*(?:not\s+)?exists\s*\(", low):
        return "sql"
    if ".rpt" in low:
        return None
    if re.match(DATABASES + r"\.(?:dbo)?\.[a-z_][a-z0-9_]*(?:\s|'|$)", low):
        return "call"
    if re.match(r"(?:medic_|medicrep_|med_|sp_)[a-z0-9_]*(?:\s|'|$)", low):
        return "call"
    return None


DATE_WORDS = re.compile(r"date|dtp|picker|birth|admitted|discharg|period start|period end|\bday\b|month|"
                        r"start|end\b|from\b|\bto\b|expir|received|cut-?off", re.I)
AMOUNT_WORDS = re.compile(r"amount|total|pf\b|fee|balance|payment|\bpaid|tax|discount|price|rate|actual|"
                          r"share|deduct|room|drug|medicine|others|\bor\b|charges?|value|cost|x\b|sum|"
                          r"spread|hci|excess|claim(?!\s*(?:no|num|user))|benefit|credit|money|refund", re.I)
INT_WORDS = re.compile(r"count|number of|days|\bn\b|index|order|sequence|position|year|age|ruv|hours|"
                       r"multiplier|percent|quantity|qty|limit|level|rank|top", re.I)
FLAG_WORDS = re.compile(r"flag|boolean|true|false|check|\bis[A-Z]|hemo|status|option|bit|0 or 1|1 or 0|"
                        r"allow|tick", re.I)


COLUMN_TYPES = {}


def load_column_types(path):
    """Reads 'column | type' rows of a Markdown table listing (| `Name` | date | ...) into COLUMN_TYPES."""
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            m = re.match(r"[> ]*\|\s*`([A-Za-z0-9_]+)`\s*\|\s*([a-z-]+)", line)
            if m:
                COLUMN_TYPES.setdefault(m.group(1).lower(), set()).add(m.group(2))


def column_type(col):
    types = COLUMN_TYPES.get(col.split(".")[-1].strip("[]").lower(), set())
    for t in ("date", "money", "number", "int", "flag"):
        if types == {t} or (t in types and "text" not in types):
            return t
    return "text" if types else ""


def last_identifier(sql_before):
    m = re.search(r"([A-Za-z_][A-Za-z0-9_\]\.]*)\s*(?:=|<>|<|>|<=|>=|like|between)\s*'?\s*$", sql_before, re.I)
    return m.group(1) if m else ""


def sample_value(words, before, is_call):
    """A sample value for a spliced piece, from the words naming it and the statement text before it."""
    inside = before.count("'") % 2 == 1
    w = words.strip("` ")
    lw = w.lower()
    col = last_identifier(before).lower()
    glued = bool(re.search(r"[A-Za-z0-9_]$", before)) and not inside
    if "suffix" in lw or (glued and not before.rstrip().endswith(("=", ","))):
        if re.search(r"(?i)\btop\s*$", before):
            return "10 "
        if glued:
            return ""
    ctype = column_type(col) if col else ""
    if inside and ctype:
        if ctype == "date":
            return "03/05/2024 10:30:00" if re.search(r"(?i)time", lw) else "03/05/2024"
        if ctype == "money" or ctype == "number":
            return "1500.5"
        if ctype in ("int", "flag"):
            return "1"
    if inside:
        if re.search(r"(?i)time", lw) and re.search(r"(?i)date", lw):
            return "03/05/2024 10:30:00"
        if "date" in col or "date" in lw or re.search(r"(?i)\bdtp|picker|birth|discharg|admitted", lw):
            return "03/05/2024"
        if re.search(r"(?i)between\s*'?\s*$", before) or re.search(r"(?i)'\s*and\s*'?\s*$", before):
            if "date" in before[-80:].lower() or DATE_WORDS.search(lw):
                return "03/05/2024"
        if re.search(r"(?i)time|hh:mm", lw):
            return "10:30:00"
        if re.search(r"(?i)admission|idnum|\bid num|claim number|case number|account", lw) or col.endswith("idnum"):
            return "1234567"
        if re.search(r"(?i)hospital number|hospnum|hosp num|patient number", lw) or col.endswith("hospnum"):
            return "000123"
        if re.search(r"(?i)user|employee|clerk|encoder|operator|signed-in", lw):
            return "CLERK"
        if re.search(r"(?i)search|typed|text|name|remark|description|diagnosis|findings|address|street", lw):
            return "A"
        if AMOUNT_WORDS.search(lw) and not re.search(r"(?i)code|number|type", lw):
            return "1500.5"
        if INT_WORDS.search(lw):
            return "1"
        return "A"
    # unquoted
    if is_call:
        if re.search(r"(?i)true|false|boolean", lw):
            return "True"
    if re.search(r"(?i)\btop\s*$", before):
        return "10"
    if FLAG_WORDS.search(w) or re.search(r"(?i)\bis[a-z]", w):
        return "1"
    if AMOUNT_WORDS.search(lw) and not re.search(r"(?i)code|number", lw):
        return "1500.5"
    return "1"


def assemble(items):
    pieces = []
    vals = []
    first = next((t for k, t in items if k == "lit"), "")
    is_call = classify_start(first) == "call"
    for k, t in items:
        if k == "lit":
            pieces.append(t)
        elif k == "val":
            before = "".join(pieces)
            v = sample_value(t, before, is_call)
            vals.append((t, v))
            pieces.append(v)
    text = "".join(pieces).rstrip()
    # The prose often finishes a statement in words ("with the number and a closing quote"):
    # supply the last value and the closing quote it describes.
    if text.count("'") % 2 == 1:
        if text.endswith("'"):
            v = sample_value("", text, is_call)
            vals.append(("(closing value)", v))
            text += v
        text += "'"
    elif re.search(r"(?:=|<>|>|<|,|\()\s*$", text) and not is_call:
        vals.append(("(closing value)", "1"))
        text += " 1" + (")" if text.endswith("(") else "")
    return text, vals


def normalise(text):
    return " ".join(text.split())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("out")
    ap.add_argument("--report")
    ap.add_argument("--columns", help="a Markdown listing of table columns and their types")
    a = ap.parse_args()
    if a.columns:
        load_column_types(a.columns)
    files = sorted(glob.glob(os.path.join(a.folder, "*.md")))
    seen = {}
    frags = {}
    for f in files:
        with open(f, encoding="utf-8") as fh:
            for lineno, line in enumerate(fh, 1):
                for items in chains_in_line(line):
                    text, vals = assemble(items)
                    kind = classify_start(text)
                    key = normalise(text)
                    if kind is None:
                        if len(items) > 1 or re.search(r"(?i)\b(where|and|from|group by|order by)\b", text):
                            frags.setdefault(key, (os.path.basename(f), lineno, items))
                        continue
                    if key not in seen:
                        seen[key] = (kind, text.strip(), vals, os.path.basename(f), lineno)
    with open(a.out, "w", encoding="utf-8") as out:
        out.write(HEADER)
        for key, (kind, text, vals, f, ln) in seen.items():
            out.write(text + "\n----\n")
    if a.report:
        with open(a.report, "w", encoding="utf-8") as rep:
            for key, (kind, text, vals, f, ln) in seen.items():
                rep.write(f"{f}:{ln} [{kind}] {text}\n")
                for w, v in vals:
                    rep.write(f"    {{{w}}} -> {v!r}\n")
            rep.write("\n# FRAGMENTS\n")
            for key, (f, ln, items) in frags.items():
                rep.write(f"{f}:{ln} {items}\n")
    print(f"{len(seen)} statements, {len(frags)} fragments", file=sys.stderr)


if __name__ == "__main__":
    main()
