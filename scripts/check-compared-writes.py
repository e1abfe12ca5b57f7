#!/usr/bin/env python3
"""Finds writes the survey of writes does not name. A source file of the system (.h, .cpp, and
the schema's .sql, in every area: cpp_text.system_sources) that holds a write statement must be
named, by its path in backticks, on docs/compared-writes.md, under "Compared" or under "Need not
compare". A write statement is an UPDATE, DELETE, REPLACE INTO, INSERT OR REPLACE, an upsert (ON
CONFLICT), MERGE or TRUNCATE in the text of a string literal (comments do not count; DDL's ON
DELETE, ON UPDATE and UPDATE OF do not either), or a write built from a table name: a
db::RecordWrite, a db::KeyedUpdate or db::emptyTables. Prints each unnamed file with the line of
its first write, and each path the page names that is not in the tree, and exits 1 when there is
any. Every row names its test in its "Tested in" column, but those whose reason no race can test
(the engine layer, a transaction always rolled back, a write inside a compared write's
transaction). Each test the page's "Tested in" column names, and each row of the table test it cites
(StaleRecordEdits "…"), must be in the tree. Each row under "Need not compare" gives in its last
column one reason of the page's closed list, as the list words it, alone or followed by ": " and
detail; a row whose reason is none of them, or a rule of the system given without the rule quoted,
is printed too.

Usage: check-compared-writes.py [source root] (default: this checkout)"""

import pathlib
import re
import sys

import cpp_text

PAGE = "docs/compared-writes.md"
# Upper case, as the system writes its SQL; the DDL forms that name an event are no writes.
STATEMENT = re.compile(
    r"(?<![\w.])(?:(?<!ON )(?<!BEFORE )(?<!AFTER )(?<!INSTEAD OF )(?:UPDATE(?!\s+OF\b)|DELETE)"
    r"|REPLACE\s+INTO|INSERT\s+OR\s+REPLACE|ON\s+CONFLICT|MERGE\s+INTO|TRUNCATE)\b")
HELPER = re.compile(r"\b(?:RecordWrite|KeyedUpdate)\b(?:\s+\w+)?\s*[({]|\bemptyTables\s*\(")
NAMED = re.compile(r"`([\w./-]+\.(?:cpp|h|sql))`")
# Why a write need not compare what a window showed: the page lists these at its top.
REASONS = (
    "a new row",
    "a result computed under the lock from what it reads there",
    "a statement that requires the state it changes",
    "only the value the user typed or clicked is written and nothing read is written back",
    "an exclusive check-out held from the read to the save",
    "written only inside a compared write's transaction",
    "a transaction that is always rolled back",
    "the engine layer",
    "site set-up and the demo",
    "as the system's rule says",
)
RULE = "as the system's rule says"
# Reasons that a race between two workstations cannot test: every other row names its test.
UNTESTABLE = (
    "written only inside a compared write's transaction",
    "a transaction that is always rolled back",
    "the engine layer",
)
QUOTED = re.compile(r"“[^”]+”")
# The tests a "Tested in" cell names: `Suite.Test`, or `Suite` for all of a suite.
CITED_TEST = re.compile(r"`(\w+)(?:\.(\w+))?`")
TEST = re.compile(r"\bTEST(?:_P|_F)?\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")
# The rows of the table test, cited anywhere on the page as StaleRecordEdits "row", "row" ...; a
# name ending in "…" stands for the rows it begins.
TABLE = "shell/tests/StaleRecordEditsTest.cpp"
CITED_ROWS = re.compile(r'(?<!")StaleRecordEdits((?:[ \t]*,?[ \t]*"[^"\n]*")+)')
ROW = re.compile(r'^\s*\{"([^"]+)",', re.M)


def first_write(rel, text):
    """The line of the file's first write statement; None when it holds none."""
    if rel.endswith(".sql"):
        found = STATEMENT.search(re.sub(r"--[^\n]*", lambda m: " " * len(m.group(0)), text))
        return text.count("\n", 0, found.start()) + 1 if found else None
    cpp = cpp_text.read(text)
    found = [offset + m.start() for offset, literal in cpp.literals for m in [STATEMENT.search(literal)] if m]
    helper = HELPER.search(cpp.code)
    if helper:
        found.append(helper.start())
    return cpp.line(min(found)) if found else None


def table_rows(page_text):
    """Each row of the page's two tables, as (section, {column: cell})."""
    section, header = None, None
    for line in page_text.splitlines():
        if line.startswith("## "):
            section, header = line[3:].strip(), None
            continue
        if section not in ("Compared", "Need not compare") or not line.startswith("|"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if header is None:
            header = cells
        elif not set(cells[0]) <= set("-: "):
            yield section, dict(zip(header, cells))


def tested_in_cells(page_text):
    """The "Tested in" cell of each row of either table."""
    for _, row in table_rows(page_text):
        yield row.get("Tested in", "")


def unknown_tests(root, page_text):
    """What the page cites as a test that the tree does not hold: a "Tested in" name that is no
    TEST, TEST_P or TEST_F (nor a suite of them), or a row of the table test that it lacks."""
    tests, suites = set(), set()
    for _, path in cpp_text.system_sources(root, (".cpp",), tests=True):
        for suite, name in TEST.findall(cpp_text.read(pathlib.Path(path).read_text(encoding="utf-8", errors="replace")).code):
            tests.add(suite + "." + name)
            suites.add(suite)
    for cell in tested_in_cells(page_text):
        for suite, name in CITED_TEST.findall(cell):
            if (name and suite + "." + name not in tests) or (not name and suite not in suites):
                yield "%s: names %s as a test, and the tree holds no such test" % (PAGE, suite + ("." + name if name else ""))
    table = root / TABLE
    rows = ROW.findall(table.read_text(encoding="utf-8")) if table.is_file() else []
    for cited in CITED_ROWS.findall(page_text):
        for row in re.findall(r'"([^"\n]*)"', cited):
            begins = row.endswith("…")
            stem = row.rstrip("…").rstrip()
            if not any(r.startswith(stem) if begins else r == stem for r in rows):
                yield '%s: names StaleRecordEdits "%s", and %s holds no such row' % (PAGE, row, TABLE)


def untested(page_text):
    """The rows of either table, outside the reasons no race can test, whose "Tested in" cell
    names no test: neither a `Suite.Test` nor a row of the table test."""
    for section, row in table_rows(page_text):
        why = row.get("Why", "")
        if section == "Need not compare" and any(why == r or why.startswith(r + ": ") for r in UNTESTABLE):
            continue
        cell = row.get("Tested in", "")
        if not CITED_TEST.search(cell) and not CITED_ROWS.search(cell):
            yield "%s: the row %s (%s) under \"%s\" names no test in its \"Tested in\" column" % (
                PAGE, row["File"], row.get("Store", ""), section)


def unreasoned(page_text):
    """The rows under "Need not compare" whose reason is none of the closed list, with why."""
    found = []
    for section, row in table_rows(page_text):
        if section != "Need not compare":
            continue
        why = row.get("Why", "")
        reason = next((r for r in REASONS if why == r or why.startswith(r + ": ")), None)
        if reason is None:
            found.append((row["File"], "gives none of the closed reasons: " + why))
        elif reason == RULE and not QUOTED.search(why):
            found.append((row["File"], "gives the system's rule without quoting it: " + why))
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    page = root / PAGE
    page_text = page.read_text(encoding="utf-8") if page.exists() else ""
    # The files the page names are those of its tables' first column, not those its prose mentions.
    named = {name for _, row in table_rows(page_text) for name in NAMED.findall(row["File"])}
    found = 0
    for rel, path in cpp_text.system_sources(root, (".h", ".cpp", ".sql")):
        line = None if rel in named else first_write(rel, pathlib.Path(path).read_text(encoding="utf-8", errors="replace"))
        if line:
            print("%s:%d: holds a write statement and %s does not name the file (under \"Compared\" or \"Need not compare\")"
                  % (rel, line, PAGE))
            found = 1
    for first, problem in unreasoned(page_text):
        print("%s: the row %s under \"Need not compare\" %s" % (PAGE, first, problem))
        found = 1
    for rel in sorted(named):
        if not (root / rel).is_file():
            print("%s: names %s, which is not in the tree" % (PAGE, rel))
            found = 1
    for fault in list(unknown_tests(root, page_text)) + list(untested(page_text)):
        print(fault)
        found = 1
    return found


if __name__ == "__main__":
    sys.exit(main())
