#!/usr/bin/env python3
"""Finds writes the survey of writes does not name. A source file outside the tests and the
benchmarks (.h, .cpp, and the schema's .sql) that holds a write statement must be named, by its
path in backticks, on docs/compared-writes.md, under "Compared" or under "Need not compare". A write
statement is an UPDATE, DELETE, REPLACE INTO, INSERT OR REPLACE, an upsert (ON CONFLICT), MERGE or
TRUNCATE in the text of a string literal (comments do not count; DDL's ON DELETE, ON UPDATE and
UPDATE OF do not either), or a write built from a table name: a db::RecordWrite, a db::KeyedUpdate
or db::emptyTables. Prints each unnamed file, and each path the page names that is not in the tree,
and exits 1 when there is any. Each row under "Need not compare" gives in its last column one reason
of the page's closed list, as the list words it, alone or followed by ": " and detail; a row whose
reason is none of them, or a rule of the system given without the rule quoted, is printed too.

Usage: check-compared-writes.py [source root] (default: this checkout)"""

import pathlib
import re
import sys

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
QUOTED = re.compile(r"“[^”]+”")


def split_cpp(text):
    """The code (comments and literals blanked) and the text of the string literals."""
    code, literals, i, n = [], [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            code.append(" ")
        elif re.match(r'(?:u8|[uUL])?R"', text[i:i + 4]) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            start = text.index('"', i) + 1
            delimiter = text[start:text.index("(", start)]
            end = text.find(")" + delimiter + '"', start)
            end = n if end < 0 else end
            literals.append(text[start + len(delimiter) + 1:end])
            code.append('""')
            i = end + len(delimiter) + 2
        elif text[i] in "\"'":
            quote, j = text[i], i + 1
            while j < n and text[j] != quote and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            if quote == '"':
                literals.append(text[i + 1:j])
            code.append(quote * 2)
            i = j + 1
        else:
            code.append(text[i])
            i += 1
    return "".join(code), "\n".join(literals)


def sources(root):
    for path in sorted(root.rglob("*")):
        rel = path.relative_to(root).as_posix()
        if path.suffix not in (".h", ".cpp", ".sql") or not path.is_file():
            continue
        if re.search(r"(^|/)(tests|testing|build[^/]*)/", rel) or rel.split("/")[0] in ("bench", "cmake", "data", "scripts"):
            continue
        yield rel, path


def writes(rel, text):
    """Whether the file holds a write statement."""
    if rel.endswith(".sql"):
        return STATEMENT.search(re.sub(r"--[^\n]*", "", text)) is not None
    code, literals = split_cpp(text)
    return STATEMENT.search(literals) is not None or HELPER.search(code) is not None


def unreasoned(page_text):
    """The rows under "Need not compare" whose reason is none of the closed list, with why."""
    found, section = [], None
    for line in page_text.splitlines():
        if line.startswith("## "):
            section = line[3:].strip()
            continue
        if section != "Need not compare" or not line.startswith("|"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if cells[0] in ("File", "") or set(cells[0]) <= set("-: "):
            continue
        why = cells[-1]
        reason = next((r for r in REASONS if why == r or why.startswith(r + ": ")), None)
        if reason is None:
            found.append((cells[0], "gives none of the closed reasons: " + why))
        elif reason == RULE and not QUOTED.search(why):
            found.append((cells[0], "gives the system's rule without quoting it: " + why))
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    page = root / PAGE
    named = set(NAMED.findall(page.read_text(encoding="utf-8"))) if page.exists() else set()
    found = 0
    for rel, path in sources(root):
        if rel not in named and writes(rel, path.read_text(encoding="utf-8", errors="replace")):
            print("%s: holds a write statement and %s does not name it (under \"Compared\" or \"Need not compare\")"
                  % (rel, PAGE))
            found = 1
    for first, problem in unreasoned(page.read_text(encoding="utf-8") if page.exists() else ""):
        print("%s: the row %s under \"Need not compare\" %s" % (PAGE, first, problem))
        found = 1
    for rel in sorted(named):
        if not (root / rel).is_file():
            print("%s: names %s, which is not in the tree" % (PAGE, rel))
            found = 1
    return found


if __name__ == "__main__":
    sys.exit(main())
