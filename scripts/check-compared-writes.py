#!/usr/bin/env python3
"""Finds writes the survey of writes does not name. A source file of the system (.h, .cpp, and
the schema's .sql, in every area: cpp_text.system_sources) that holds a write statement must be
named, by its path in backticks, on docs/compared-writes.md, under "Compared" or under "Need not
compare". A write statement is an UPDATE, DELETE, REPLACE INTO, INSERT OR REPLACE, an upsert (ON
CONFLICT), MERGE or TRUNCATE in the text of a string literal (comments do not count; DDL's ON
DELETE, ON UPDATE and UPDATE OF do not either), or a write built from a table name: a
db::RecordWrite, a db::KeyedUpdate or db::emptyTables. Prints each unnamed file with the line of
its first write, and each path the page names that is not in the tree, and exits 1 when there is
any. Every row names whole cases in its "Tested in" column (see citation_faults): a test that the
tree holds outside comments, or a row of the race tables by its full name (StaleRecordEdits
"name"), each related to the row; a row whose reason no race can test names what exempts it.
Each row under "Need not compare" gives in its last column one reason of the page's closed list,
as the list words it, alone or followed by ": " and detail; a row whose reason is none of them, or
a rule of the system given without the rule quoted, is printed too.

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
QUOTED = re.compile(r"“[^”]+”")
# A row of these reasons names in its "Tested in" cell what exempts it instead of a test: the
# compared write whose transaction it runs in, or the engine layer's class (`db::Name`).
INSIDE = "written only inside a compared write's transaction"
ENGINE_REASONS = ("a transaction that is always rolled back", "the engine layer")
ENGINE_HEADERS = "platform/db"
# What a "Tested in" cell cites: names in backticks (`Suite.Test`, or for an exempt row
# `ns::Class::function` or `db::Name`), and rows of the race tables, StaleRecordEdits "row", "row".
BACKTICKED = re.compile(r"`([^`\n]*)`")
CITED_TEST = re.compile(r"^(\w+)\.(\w+)$")
TEST = re.compile(r"\bTEST(?:_P|_F)?\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")
# The race tables: each area's beside its stores, their runner in platform/testing.
TABLES = re.compile(r"^[^/]+/(?:[^/]+/)*tests/\w+StaleEditsTest\.cpp$")
RUNNER = "platform/testing/StaleEditsTest"
CITED_ROWS = re.compile(r'(?<!")StaleRecordEdits((?:[ \t]*,?[ \t]*"[^"\n]*")+)')
# A row's name, "what: the race", opens its line, its setup after it; the two rows of a pair share
# the pair's set-up.
ROW = re.compile(r'^[ \t]*\{"([^"\n]*?: [^"\n]*)",', re.M)
PAIR = re.compile(r"\bchangedAndKeyTaken\s*\(")
# A function of the table file at the start of a line, its body up to the first closing brace at
# the start of a line.
FUNCTION = re.compile(r"^(?![ \t}#])[^\n;=]*?\b(\w+)\s*\(", re.M)
# A class or struct of a file at the start of a line (a test's fixture), its body up to the first
# closing brace at the start of a line.
DEFINED_CLASS = re.compile(r"^(?:class|struct)[ \t]+(\w+)\b(?![^\n]*;[ \t]*$)", re.M)
# A class or struct a header defines (a name declared ahead of its definition is not its class).
DECLARED = re.compile(r"\b(?:class|struct)[ \t]+(\w+)\b(?=[^;(){}]*[{:])")
# What takes another workstation's change from a connection of its own.
SECOND_CONNECTION = re.compile(
    r"\botherWorkstation\s*\(|\b\w*[sS]ite\w*(?:\(\))?\s*(?:\.|->)\s*connect\s*\(|\bConnection::open\s*\(")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([\w./-]+)\.h"', re.M)
WORD = re.compile(r"\w+")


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


def uncommented(text):
    """C++ text with its comments blanked, its literals kept."""
    cpp = cpp_text.read(text)
    chars = list(cpp.code)
    for offset, content in cpp.literals:
        chars[offset:offset + len(content)] = content
    return "".join(chars), cpp


def row_writes(row, classes):
    """The writes a row is about, as (class, member) pairs, the member None when the row names
    the class alone: each backticked span of its Store column, `ns::Class::member` (the class the
    first name after the namespaces), `ns::Class`, a class the tree defines named alone, or a
    member named alone after its class (`accounts::ProjectStore::edit`, `remove`); a row whose
    Store column names none, the class of each file of its File column (a file is named after its
    class)."""
    writes, current = set(), None
    for span in BACKTICKED.findall(row.get("Store", "")):
        parts = [part for part in re.split(r"::|\W+", span.strip()) if part]
        if "::" in span:
            at = next((n for n, part in enumerate(parts) if re.search(r"[A-Z]", part)), None)
            if at is not None:
                current = parts[at]
                writes.add((current, parts[at + 1] if at + 1 < len(parts) else None))
        elif parts and parts[0] in classes:
            current = parts[0]
            writes.add((current, None))
        elif parts and current:
            writes.add((current, parts[0]))
    if not writes:
        writes = {(pathlib.PurePosixPath(f).stem, None) for f in NAMED.findall(row.get("File", ""))}
    return writes


class Tree:
    """What the citations are checked against: the tests outside comments and the race tables'
    rows, each with the code it runs: its own, that of the functions and classes of its file it
    names (and those they name), and that of the classes of the headers its file includes that
    any of these name."""

    def __init__(self, root):
        self.root = root
        self.tests = {}
        self.classes = set()
        self._files = {}
        self._sources_of = {}
        self._declared_in = {}
        tables = []
        for rel, path in cpp_text.system_sources(root, (".h", ".cpp"), tests=True):
            if TABLES.match(rel):
                tables.append(rel)
            if rel.endswith(".h"):
                self.classes.add(pathlib.PurePosixPath(rel).stem)
                self.classes.update(self._declared(rel[:-2]))
                continue
            code = uncommented(pathlib.Path(path).read_text(encoding="utf-8", errors="replace"))[1].code
            for suite, name in TEST.findall(code):
                self.tests[suite + "." + name] = rel
        self.rows = {}
        self.row_races = {}
        for table in tables:
            plain, cpp, definitions, includes = self._file(table)
            # The runner opens the other workstation's connection for every row of its tables.
            races = bool(SECOND_CONNECTION.search(cpp.code)) or (
                RUNNER in includes.values() and bool(SECOND_CONNECTION.search(self._sources(RUNNER, False))))
            pairs = [(m.start(), self._call_end(cpp.code, m.end())) for m in PAIR.finditer(cpp.code)]
            starts = [(m.start(), m.group(1)) for m in ROW.finditer(plain)]
            bounds = sorted([start for start, _ in starts] + [start for start, _ in pairs])
            for start, name in starts:
                pair = next(((a, b) for a, b in pairs if a < start < b), None)
                if pair:
                    begin, stop = pair
                else:
                    begin, stop = start, next((b for b in bounds if b > start), plain.find("\n}", start))
                self.rows[name] = self._closure(cpp.code[begin:stop], definitions, includes)
                self.row_races[name] = races

    @staticmethod
    def _call_end(code, start):
        """Where the call whose arguments begin at `start` closes."""
        depth = 1
        for at in range(start, len(code)):
            depth += {"(": 1, ")": -1}.get(code[at], 0)
            if depth == 0:
                return at
        return len(code)

    def _file(self, rel):
        """A file's text without comments (literals kept), its code, its functions and classes by
        name, and the headers it includes by the name of their class."""
        if rel not in self._files:
            path = self.root / rel
            text = path.read_text(encoding="utf-8", errors="replace") if path.is_file() else ""
            plain, cpp = uncommented(text)
            definitions = {}
            for pattern in (FUNCTION, DEFINED_CLASS):
                for m in pattern.finditer(plain):
                    if m.group(1).isupper():
                        continue  # a macro: TEST_P, the engines' instantiation
                    close = plain.find("\n}", m.end())
                    definitions.setdefault(m.group(1), cpp.code[m.start():close if close >= 0 else len(plain)])
            includes = {}
            for included in INCLUDE.findall(plain):
                includes[pathlib.PurePosixPath(included).name] = included
                includes.update((declared, included) for declared in self._declared(included))
            self._files[rel] = (plain, cpp, definitions, includes)
        return self._files[rel]

    def _declared(self, header):
        """The classes a header (its path without .h) declares, by name."""
        if header not in self._declared_in:
            path = self.root / (header + ".h")
            code = cpp_text.read(path.read_text(encoding="utf-8", errors="replace")).code if path.is_file() else ""
            self._declared_in[header] = set(DECLARED.findall(code))
        return self._declared_in[header]

    def _closure(self, code, definitions, includes):
        """The code with that of the definitions it names, and of those they name, and the sources
        of the included classes any of them names."""
        seen, pending, parts = set(), [code], []
        while pending:
            part = pending.pop()
            parts.append(part)
            for word in set(WORD.findall(part)) - seen:
                seen.add(word)
                if word in definitions:
                    pending.append(definitions[word])
                elif word in includes:
                    parts.append(self._sources(includes[word]))
        return "\n".join(parts)

    def _sources(self, included, deeper=True):
        """The code of an included header's class: the header and the files of its folder named
        after it (frmCerInput.cpp, frmCerInputCommands.cpp), and, once, those of the classes its
        header includes (its bases and members)."""
        key = (included, deeper)
        if key in self._sources_of:
            return self._sources_of[key]
        header = self.root / (included + ".h")
        if not header.is_file():
            return ""
        parts = [cpp_text.read(other.read_text(encoding="utf-8", errors="replace")).code
                 for other in sorted(header.parent.glob(header.stem + "*")) if other.suffix in (".h", ".cpp")]
        if deeper:
            parts += [self._sources(i, False) for i in INCLUDE.findall(header.read_text(encoding="utf-8", errors="replace"))]
        self._sources_of[key] = "\n".join(parts)
        return self._sources_of[key]

    def test_code(self, test, classes=True):
        """The code a test runs: its body up to its closing brace, with what it names of its file
        and, unless `classes` is false, of the classes its file includes."""
        plain, cpp, definitions, includes = self._file(self.tests[test])
        suite, name = test.split(".")
        m = re.search(r"\bTEST(?:_P|_F)?\s*\(\s*%s\s*,\s*%s\s*\)" % (suite, name), cpp.code)
        close = plain.find("\n}", m.end())
        return self._closure(cpp.code[m.start():close if close >= 0 else len(plain)], definitions, includes if classes else {})

    def races(self, test):
        """Whether the test, or what its file gives it, opens a second connection: another
        workstation's change lands from a connection of its own."""
        return bool(SECOND_CONNECTION.search(self.test_code(test, classes=False)))

    def code(self, rel):
        """The code of a source file, with the classes it includes that it names."""
        plain, cpp, definitions, includes = self._file(rel)
        return self._closure(cpp.code, definitions, includes)


def related(code, writes):
    """Whether the code names one of the writes: its class, and its member when it has one."""
    words = set(WORD.findall(code))
    return any(name in words and (member is None or member in words) for name, member in writes)


def described(writes):
    return ", ".join(sorted(name + ("::" + member if member else "") for name, member in writes))


def compared_writes(page_text):
    """Each name in backticks in the Store column of the Compared table, with the files of its
    rows."""
    writes = {}
    for section, row in table_rows(page_text):
        if section == "Compared":
            for span in BACKTICKED.findall(row.get("Store", "")):
                writes.setdefault(span, []).extend(NAMED.findall(row["File"]))
    return writes


def citation_faults(root, page_text):
    """What is wrong with each row's "Tested in" cell. A row names whole cases: a test
    `Suite.Name` that the tree holds outside comments, or a row of the race tables by its full name
    (StaleRecordEdits "name"), and each case it names runs code that names a write of the row, its
    class and the member the row names (row_writes; Tree gives the code a case runs), one of them
    at least taking the other workstation's change from a second connection (a table row, or a
    test whose code or its file's opens one: Tree.races). A row whose writes run only inside a
    compared write's transaction names that write as the Compared table's Store column names it, a
    write whose files name the row's other writes; a row of the engine layer (files of platform/db
    alone), or of a transaction always rolled back, names the engine layer's class (`db::Name`,
    declared in platform/db/Name.h)."""
    tree = Tree(root)
    compared = compared_writes(page_text)
    for section, row in table_rows(page_text):
        where = "%s: the row %s (%s) under \"%s\"" % (PAGE, row["File"], row.get("Store", ""), section)
        why = row.get("Why", "")
        reason = next((r for r in (INSIDE,) + ENGINE_REASONS if why == r or why.startswith(r + ": ")), None)
        if section != "Need not compare":
            reason = None
        cell = row.get("Tested in", "")
        writes = row_writes(row, tree.classes)
        cases = 0
        exempting = 0
        racing = False
        for span in BACKTICKED.findall(cell):
            test = CITED_TEST.match(span)
            if test:
                cases += 1
                if span not in tree.tests:
                    yield "%s names %s as a test, and the tree holds no such test outside comments" % (where, span)
                elif not related(tree.test_code(span), writes):
                    yield "%s names %s, which exercises none of %s" % (where, span, described(writes))
                else:
                    racing = racing or tree.races(span)
            elif reason == INSIDE and span in compared:
                exempting += 1
                # The compared write's files name the row's writes, the compared write itself aside.
                caller = next((name for name, _ in row_writes({"Store": "`%s`" % span}, tree.classes)), None)
                if not any(related(tree.code(f), {w for w in writes if w[0] != caller}) for f in compared[span]):
                    yield "%s names %s, whose files name none of %s" % (where, span, described(writes))
            elif reason in ENGINE_REASONS and re.fullmatch(r"db::\w+", span) and \
                    (root / ENGINE_HEADERS / (span[4:] + ".h")).is_file():
                exempting += 1
            elif re.fullmatch(r"\w+", span):
                yield "%s names %s, a suite alone: name its cases" % (where, span)
            else:
                yield "%s names %s, which is no test%s" % (where, span, {
                    INSIDE: " and no compared write of the Compared table",
                    None: ""}.get(reason, " and no class of the engine layer"))
        for group in CITED_ROWS.findall(cell):
            for name in re.findall(r'"([^"\n]*)"', group):
                cases += 1
                if name not in tree.rows:
                    yield '%s names StaleRecordEdits "%s", and no race table holds a row of that full name outside comments' % (
                        where, name)
                elif not related(tree.rows[name], writes):
                    yield '%s names StaleRecordEdits "%s", which exercises none of %s' % (where, name, described(writes))
                else:
                    racing = racing or tree.row_races[name]
        if reason == ENGINE_REASONS[1] and not all(f.startswith(ENGINE_HEADERS + "/") for f in NAMED.findall(row["File"])):
            yield "%s gives the engine layer for a file outside %s" % (where, ENGINE_HEADERS)
        if reason is None and cases == 0:
            yield "%s names no test in its \"Tested in\" column" % where
        elif reason is None and not racing:
            yield "%s names no case that takes another workstation's change from a second connection" % where
        elif reason is not None and exempting == 0:
            yield "%s names no %s in its \"Tested in\" column, which exempts it" % (
                where, "compared write of the Compared table" if reason == INSIDE else "class of the engine layer (`db::Name`)")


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
    for fault in citation_faults(root, page_text):
        print(fault)
        found = 1
    return found


if __name__ == "__main__":
    sys.exit(main())
