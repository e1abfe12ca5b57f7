#!/usr/bin/env python3
"""Finds writes the survey of writes does not name. A source file of the system (.h, .cpp, and
the schema's .sql, in every area: cpp_text.system_sources) that holds a write statement must be
named, by its path in backticks, on docs/compared-writes.md, under "Compared" or under "Need not
compare", and each write statement of a C++ file must belong to a member that a row of that file
names (unnamed_writes). A write statement is an UPDATE, DELETE, REPLACE INTO, INSERT OR REPLACE, an
upsert (ON CONFLICT), MERGE, TRUNCATE, or a drop of a table, a column or a database, in the text of
a string literal, or of the literals of one statement read together (comments do not count; DDL's
ON DELETE, ON UPDATE and UPDATE OF do not either; in lower case, the forms SQL gives them: update …
set, delete from), or a write built
from a table name: a db::RecordWrite, a db::KeyedUpdate or db::emptyTables. Prints each unnamed
file with the line of its first write, each unnamed member with the line of its write, and each
path the page names that is not in the tree, and exits 1 when there is any. Every row, those of
the table of writes that name a record a delete looks for among them (its delete and its writes
that add a use taken as a Store column), names whole cases in its "Tested in" column (see
citation_faults): a test that the tree holds outside comments
and disabled code, or a row of the race tables by its full name (StaleRecordEdits "name"), each of
which calls a write of the row and takes the other workstation's change from a second connection;
a row whose reason no race can test names what exempts it. Each row under "Need not compare" gives
in its last column one reason of the page's closed list, as the list words it, alone or followed
by ": " and detail; a row whose reason is none of them, or a rule of the system given without the
rule quoted, is printed too.

Usage: check-compared-writes.py [source root] (default: this checkout)"""

import pathlib
import re
import sys

import cpp_text

PAGE = "docs/compared-writes.md"
# The race tables: the files that hold their rows, each area's beside its stores, their runner in
# platform/testing, and the name the page cites their rows by, StaleRecordEdits "row", "row".
RACE_TABLES = re.compile(r"^[^/]+/(?:[^/]+/)*tests/\w+StaleEditsTest\.cpp$")
RUNNER = "platform/testing/StaleEditsTest"
RACE_TABLE_NAME = "StaleRecordEdits"
# The type of a row: the table's runner is what takes one, and it opens the second connection.
RACE_ROW_TYPE = "StaleCase"
# Upper case, as the system writes its SQL; the DDL forms that name an event are no writes. In
# any case the statement's own shape: update … set, delete from; and a drop of what holds rows (a
# table, a column, a database), which loses them.
STATEMENT = re.compile(
    r"(?<![\w.])(?:(?<!ON )(?<!BEFORE )(?<!AFTER )(?<!INSTEAD OF )(?:UPDATE(?!\s+OF\b)|DELETE)"
    r"|REPLACE\s+INTO|INSERT\s+OR\s+REPLACE|ON\s+CONFLICT|MERGE\s+INTO|TRUNCATE)\b"
    r"|(?i:(?<![\w.])(?:update\s+[\w\".%\[\]]+\s+set|delete\s+from|replace\s+into|insert\s+or\s+replace"
    r"|on\s+conflict|merge\s+into|truncate\s+(?:table\s+)?[\w\"%]|drop\s+(?:table|column|database|schema)"
    r"|alter\s+table\s+[\w\".%]+\s+drop(?!\s+constraint))\b)")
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
# compared write whose transaction it runs in, or, for the files of the engine layer, its class
# (`db::Name`). A transaction always rolled back elsewhere is tested like any other.
INSIDE = "written only inside a compared write's transaction"
ENGINE_REASONS = ("a transaction that is always rolled back", "the engine layer")
ENGINE_HEADERS = "platform/db"
# A compared write is raced by two cases at least: the record changed in place, and the record
# deleted with its key taken by another.
COMPARED_CASES = 2
# What a "Tested in" cell cites: names in backticks (`Suite.Test`, or for an exempt row
# `ns::Class::function` or `db::Name`), and rows of the race table, StaleRecordEdits "row", "row".
BACKTICKED = re.compile(r"`([^`\n]*)`")
CITED_TEST = re.compile(r"^(\w+)\.(\w+)$")
TEST = re.compile(r"\bTEST(?:_P|_F)?\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")
CITED_ROWS = re.compile(r'(?<!")%s((?:[ \t]*,?[ \t]*"[^"\n]*")+)' % RACE_TABLE_NAME)
# A row's name, "what: the race", opens its line, its setup after it; the two rows of a pair share
# the pair's set-up.
ROW = re.compile(r'^[ \t]*\{"([^"\n]*?: [^"\n]*)",', re.M)
PAIR = re.compile(r"\bchangedAndKeyTaken\s*\(")
# The Meanwhile a row's edit is given, where the other workstation's change lands; a row races
# when its edit calls it or hands it on.
MEANWHILE = re.compile(r"\bMeanwhile\s*&\s*(\w+)")
# A class or struct of a file at the start of a line (a test's fixture), its body up to the first
# closing brace at the start of a line.
DEFINED_CLASS = re.compile(r"^(?:class|struct)[ \t]+(\w+)\b(?![^\n]*;[ \t]*$)", re.M)
# A class or struct a header defines (a name declared ahead of its definition is not its class).
DECLARED = re.compile(r"\b(?:class|struct)[ \t]+(\w+)\b(?=[^;(){}]*[{:])")
# What opens a connection of its own, from which another workstation's change lands.
SECOND_CONNECTION = re.compile(
    r"\botherWorkstation\s*\(|\b\w*[sS]ite\w*(?:\(\))?\s*(?:\.|->)\s*connect\s*\(|\bConnection::open\s*\(")
# The name a connection opened is kept under: `auto other = `, `m_other = `, `Owner b{`, `Owner b(`
# (a temporary made with it, `Store(`, hands it on).
# The program's shared connection: a connection opened into it is the one the stores write through,
# the first workstation's, never the other one.
SHARED_CONNECTION = "gConn"
BOUND = re.compile(r"(?:\b(\w+)\s*=|[\w>&*]\s+(\w+)\s*[({])\s*(?:std::move\s*\(\s*)?$")
# The folder of an area's test helpers: a test's file and those it includes from there hold the
# helpers and fixtures its cases use (the test library of platform/testing opens connections and
# calls no store).
TEST_HELPERS = "tests"
# The members a fixture's every case runs: they count to each case, the others only when named.
EVERY_CASE = ("SetUp", "TearDown")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([\w./-]+)\.h"', re.M)
# Code the compiler never sees: #if 0 up to its #else, #elif or #endif.
DISABLED_CODE = re.compile(r"^[ \t]*#[ \t]*if[ \t]+(?:0|false)\b")
PREPROCESSOR_LINE = re.compile(r"^[ \t]*#[ \t]*(if|ifdef|ifndef|elif|else|endif)\b")
# What ends a case's body before its work when it stands alone, not under an if.
SKIP = re.compile(r"\bGTEST_SKIP\s*\(|\breturn\b")
CONDITIONAL = re.compile(r"\b(?:if|else|for|while|switch|case|catch)\b|\?|&&|\|\|")
WORD = re.compile(r"\w+")


def read(path):
    return pathlib.Path(path).read_text(encoding="utf-8", errors="replace") if pathlib.Path(path).is_file() else ""


def enabled(text):
    """The text with the lines of its #if 0 blocks blanked (their lines stay)."""
    lines, depth = text.split("\n"), 0
    for n, line in enumerate(lines):
        directive = PREPROCESSOR_LINE.match(line)
        if depth:
            if directive and directive.group(1).startswith("if"):
                depth += 1
            elif directive and (directive.group(1) == "endif" or depth == 1):
                depth -= 1
            if depth:
                lines[n] = ""
        elif DISABLED_CODE.match(line):
            depth = 1
            lines[n] = ""
    return "\n".join(lines)


def uncommented(text):
    """C++ text with its comments and disabled code blanked, its literals kept."""
    cpp = cpp_text.read(enabled(text))
    chars = list(cpp.code)
    for offset, content in cpp.literals:
        chars[offset:offset + len(content)] = content
    return "".join(chars), cpp


def statements(cpp):
    """(offset, text) of the string literals of each statement, read together as one: a write
    split over two literals is one write."""
    groups, last = [], None
    for offset, content in cpp.literals:
        between = cpp.code[last:offset] if last is not None else ";"
        if re.search(r"[;{}]", between):
            groups.append([])
        groups[-1].append((offset, content))
        last = offset + len(content)
    for group in groups:
        yield group[0][0], "".join(content for _, content in group), group


def write_offsets(rel, text):
    """The offsets of each write statement of the file."""
    if rel.endswith(".sql"):
        return [m.start() for m in STATEMENT.finditer(re.sub(r"--[^\n]*", lambda m: " " * len(m.group(0)), text))]
    cpp = cpp_text.read(text)
    found = []
    for _, joined, group in statements(cpp):
        for m in STATEMENT.finditer(joined):
            at, offset = m.start(), None
            for offset, content in group:
                if at < len(content):
                    break
                at -= len(content)
            found.append(offset + min(at, len(content)))
    found += [m.start() for m in HELPER.finditer(cpp.code)]
    return sorted(found)


def first_write(rel, text):
    """The line of the file's first write statement; None when it holds none."""
    found = write_offsets(rel, text)
    return text.count("\n", 0, found[0]) + 1 if found else None


def write_owners(text, offsets, access):
    """For each write statement's offset, the members it belongs to, as (class, member) pairs, or
    (function, None) for a free function: the member or function whose body holds it; where that is
    a helper (of the file alone: in an unnamed namespace, static; or a member its class declares
    private or protected, `access`), the members of the file that call it, through other such
    helpers; where it stands outside every function, those that name the constant it is kept in.
    None where nothing of the file reaches it: the file's own."""
    functions = cpp_text.functions(text)
    code = cpp_text.read(text).code

    def holder(offset):
        return next((f for f in functions if f.start <= offset <= f.end), None)

    def callers(names, seen):
        found = set()
        for f in functions:
            if f in seen or not set(WORD.findall(code[f.body:f.end])) & names:
                continue
            seen.add(f)
            found |= owners_of(f, seen)
        return found

    def owners_of(f, seen):
        if not f.local and access.get(f.owner(), "public") == "public":
            return {f.owner()}
        name = f.owner()
        return callers({name[1] or name[0]} | ({name[0]} if name[1] else set()), seen | {f}) or {name}

    result = []
    for offset in offsets:
        f = holder(offset)
        if f is not None:
            result.append(owners_of(f, {f}))
            continue
        start = max(code.rfind(";", 0, offset), code.rfind("}", 0, offset), code.rfind("{", 0, offset)) + 1
        kept = re.search(r"(\w+)\s*(?:\[[^\]]*\]\s*)?(?:=|\{)", code[start:offset])
        result.append(callers({kept.group(1)}, set()) if kept else set() or None)
    return result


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


REFERENCES = "Writes that name a record a delete looks for"


def reference_rows(page_text):
    """Each row of the table of writes that name a record a delete looks for, as a row of the
    other tables: the record as its File, the delete and the writes that add a use as its Store."""
    section, header = None, None
    for line in page_text.splitlines():
        if line.startswith("## "):
            section, header = line[3:].strip(), None
            continue
        if section != REFERENCES or not line.startswith("|"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if header is None:
            header = cells
        elif not set(cells[0]) <= set("-: "):
            row = dict(zip(header, cells))
            yield section, {"File": row.get("Record", ""),
                            "Store": row.get("Delete", "") + "; " + row.get("Writes that add a use", ""),
                            "Tested in": row.get("Tested in", "")}


def row_writes(row, classes):
    """The writes a row is about, as (class, member) pairs, the member None when the row names
    the class alone: each backticked span of its Store column, `ns::Class::member` (the class the
    first name after the namespaces), `ns::Class`, a class or free function named alone, or a
    member named alone after its class (`accounts::ProjectStore::edit`, `remove`); a row whose
    Store column names none, the class of each file of its File column (a file is named after its
    class)."""
    writes, current = set(), None
    for span in BACKTICKED.findall(row.get("Store", "")):
        parts = [part for part in re.split(r"::|\W+", span.strip()) if part]
        if "::" in span:
            at = next((n for n, part in enumerate(parts) if part in classes), None)
            if at is None:
                at = next((n for n, part in enumerate(parts) if re.search(r"[A-Z]", part)), None)
            if at is not None:
                current = parts[at]
                writes.add((current, parts[at + 1] if at + 1 < len(parts) else None))
        elif parts and (parts[0] in classes or not current):
            current = parts[0] if parts[0] in classes else None
            writes.add((parts[0], None))
        elif parts:
            writes.add((current, parts[0]))
    if not writes:
        writes = {(pathlib.PurePosixPath(f).stem, None) for f in NAMED.findall(row.get("File", ""))}
    return writes


def covers(writes, owner, kinds):
    """Whether the writes a row names take in the member `owner`: they name it, or its class
    alone, or either of a class derived from its own (`kinds`), which has the member as its own."""
    name, member = owner
    return any((kind, member) in writes or (kind, None) in writes for kind in kinds.get(name, {name}))


def unnamed_writes(root, page_text, tree):
    """Each write statement of a C++ file the page names that belongs to a member no row of that
    file names, as (file, line, member); the tree tells a class's helpers (write_owners) and the
    classes derived from it."""
    named = {}
    for _, row in table_rows(page_text):
        for rel in NAMED.findall(row["File"]):
            named.setdefault(rel, set()).update(row_writes(row, tree.classes))
    for rel, path in cpp_text.system_sources(root, (".h", ".cpp")):
        if rel not in named:
            continue
        text = read(path)
        offsets = write_offsets(rel, text)
        for offset, owners in zip(offsets, write_owners(text, offsets, tree.access)):
            for owner in sorted(owners or ()):
                if not covers(named[rel], owner, tree.kinds):
                    yield rel, text.count("\n", 0, offset) + 1, owner


class Case:
    """What a cited case runs: `code`, its own (a test's body up to an unconditional skip or
    return, or a table row) with the helpers of its test file that it names, and `fixture`, what
    every case of its fixture runs (the fixture's members and SetUp), that it runs too;
    `opening`, the part of that its own file gives, where a fixture opens a second connection."""

    def __init__(self, code, fixture, opening="", table=False, skips=False):
        self.code, self.fixture, self.opening, self.table, self.skips = code, fixture, opening, table, skips

    def calls(self, writes, kinds):
        """Whether it calls one of the writes: the class (or free function) named, or a class
        derived from it (`kinds`), and its member called on it (`.member(`, `->member(`,
        `Class::member`)."""
        everything = self.code + "\n" + self.fixture
        words = set(WORD.findall(everything))
        return any(self.calls_one(write, words, everything, kinds) for write in writes)

    @staticmethod
    def calls_one(write, words, everything, kinds):
        name, member = write
        if not kinds.get(name, {name}) & words:
            return False
        return member is None or re.search(r"(?:\.|->|::)\s*%s\s*\(|&\s*(?:\w+::)*%s::%s\b" % (
            re.escape(member), re.escape(name), re.escape(member)), everything) is not None

    def races(self, table_races):
        """Whether another workstation's change lands from a connection of its own: for a table
        row, the row's edit calls the Meanwhile its runner gives it, or hands it on (the runner writes through a
        second connection there); for a test, a second connection its code opens and uses (writes
        through it, or hands it on), or that its fixture opens and its code uses; one opened into the
        program's shared connection (gConn) is the first workstation's and never counts."""
        if self.table:
            return table_races and any(re.search(r"\b%s\s*\(" % re.escape(name), self.code) or self.uses(name, self.code)
                                       for name in set(MEANWHILE.findall(self.code)))
        for opened in SECOND_CONNECTION.finditer(self.code):
            start = max(self.code.rfind(c, 0, opened.start()) for c in ";{}") + 1
            before = self.code[start:opened.start()]
            if re.match(r"\s*return\b", before):
                continue  # a helper that opens one for its caller, who is looked at in its turn
            bound = BOUND.search(before)
            if bound and (bound.group(1) or bound.group(2)) == SHARED_CONNECTION:
                continue  # the program's own connection, through which the case's stores write
            if not bound or self.uses(bound.group(1) or bound.group(2), self.code.replace(self.code[start:opened.end()], "", 1)):
                return True
        for opened in SECOND_CONNECTION.finditer(self.opening):
            start = max(self.opening.rfind(c, 0, opened.start()) for c in ";{}") + 1
            bound = BOUND.search(self.opening[start:opened.start()])
            if bound and (bound.group(1) or bound.group(2)) != SHARED_CONNECTION and self.uses(bound.group(1) or bound.group(2), self.code):
                return True
        return False

    @staticmethod
    def uses(name, code):
        """Whether the code writes through the connection kept under `name`, or hands it on."""
        return re.search(r"\*\s*%s\b|\b%s\s*(?:->|\.)|[(,{]\s*(?:std::move\s*\(\s*)?%s\s*[),}]" % ((re.escape(name),) * 3),
                         code) is not None


class Tree:
    """What the citations are checked against: the tests outside comments and disabled code and
    the race table's rows, each as the Case it runs (its own code and the helpers and fixtures of
    its test file, and of the test helpers it includes, that it names; never the system's own
    classes, whose sources name every member of theirs)."""

    def __init__(self, root):
        self.root = root
        self.tests = {}
        self.disabled = set()
        self.classes = set()
        self.access = {}
        bases = {}
        tables = []
        self._files = {}
        self._declared_in = {}
        for rel, path in cpp_text.system_sources(root, (".h", ".cpp"), tests=True):
            if RACE_TABLES.match(rel):
                tables.append(rel)
            if rel.endswith(".h"):
                self.classes.add(pathlib.PurePosixPath(rel).stem)
                self.classes.update(self._declared(rel[:-2]))
                code = cpp_text.read(read(path)).code
                for name, of in cpp_text.class_bases(code).items():
                    bases.setdefault(name, set()).update(of)
                for member, access in cpp_text.member_access(code).items():
                    self.access.setdefault(member, access)
                continue
            code = uncommented(read(path))[1].code
            for suite, name in TEST.findall(code):
                self.tests[suite + "." + name] = rel
                if suite.startswith("DISABLED_") or name.startswith("DISABLED_"):
                    self.disabled.add(suite + "." + name)
        # Each class with those derived from it: a case that calls a derived class's member calls
        # the base's.
        self.kinds = {}
        for name in set(bases) | {b for of in bases.values() for b in of}:
            kind, pending = {name}, [name]
            while pending:
                base = pending.pop()
                for derived, of in bases.items():
                    if base in of and derived not in kind:
                        kind.add(derived)
                        pending.append(derived)
            self.kinds[name] = kind
        self.rows = {}
        self.table_races = {}
        for rel in tables:
            plain, cpp, definitions, every_case = self._file(rel)
            self.table_races[rel] = self._runner_races(rel, plain)
            pairs = [(m.start(), self._call_end(cpp.code, m.end())) for m in PAIR.finditer(cpp.code)]
            starts = [(m.start(), m.group(1)) for m in ROW.finditer(plain)]
            bounds = sorted([start for start, _ in starts] + [start for start, _ in pairs])
            for start, name in starts:
                begin, stop = next(((a, b) for a, b in pairs if a < start < b), (None, None))
                if begin is None:
                    begin, stop = start, next((b for b in bounds if b > start), plain.find("\n}", start))
                self.rows[name] = (rel, Case(*self._closure(cpp.code[begin:stop], definitions), table=True))

    def _runner_races(self, rel, plain):
        """Whether the runner of a race table writes through a connection of its own while a row's
        edit waits in its Meanwhile: a function that takes a row, of the table's file or of the
        runner of platform/testing that it includes."""
        files = [rel] + ([RUNNER + ".cpp"] if RUNNER in INCLUDE.findall(plain) else [])
        for source in files:
            _, _, definitions, every_case = self._file(source)
            for is_class, code in definitions.values():
                if not is_class and re.search(r"\b%s\b" % RACE_ROW_TYPE, code) and \
                        Case(*self._closure(code, definitions, every_case)).races(None):
                    return True
        return False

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
        """A test file's text without comments and disabled code (literals kept), its code, its
        functions and classes by name with those of the test helpers it includes (a header of a
        tests folder, with the sources of its folder named after it), and what the fixtures of
        these run in every case."""
        if rel not in self._files:
            plain, cpp = uncommented(read(self.root / rel))
            definitions, every_case = {}, {}
            self._files[rel] = (plain, cpp, definitions, every_case)
            self._definitions(plain, cpp, definitions, every_case)
            for included in INCLUDE.findall(plain):
                # From the root, or beside the file ("ShellFixture.h").
                header = next((h for h in (self.root / (included + ".h"), (self.root / rel).parent / (included + ".h"))
                               if h.is_file()), None)
                if header is None or TEST_HELPERS not in header.relative_to(self.root).parts[:-1]:
                    continue
                for other in sorted(header.parent.glob(header.stem + "*")):
                    if other.suffix in (".h", ".cpp"):
                        _, _, more, more_every = self._file(other.relative_to(self.root).as_posix())
                        for name, code in more.items():
                            definitions.setdefault(name, code)
                        for name, (_, code) in more_every.items():
                            every_case.setdefault(name, (False, code))
        return self._files[rel]

    @staticmethod
    def _definitions(plain, cpp, definitions, every_case):
        """The functions (members of a fixture among them) and classes of a file by name, each as
        (whether it is a class, its code): a class's code is its own without its members'
        bodies, which its SetUp, TearDown and constructors alone keep, and those count to every
        case of the fixture."""
        functions = [f for f in cpp_text.functions(plain) if not f.name.isupper()]  # TEST_P is no helper
        for f in functions:
            owner = f.owner()
            name = owner[1] or owner[0]
            if owner[1] and (name in EVERY_CASE or name == owner[0]):
                every_case[owner[0]] = (True, every_case.get(owner[0], (True, ""))[1] + cpp.code[f.start:f.end + 1] + "\n")
            else:
                known = definitions.get(name, (False, ""))
                definitions[name] = (known[0], known[1] + cpp.code[f.start:f.end + 1] + "\n")
        for m in DEFINED_CLASS.finditer(plain):
            close = plain.find("\n}", m.end())
            close = close if close >= 0 else len(plain)
            body = list(cpp.code[m.start():close])
            for f in functions:
                if m.start() <= f.start and f.end <= close:
                    body[f.body - m.start():f.end + 1 - m.start()] = " " * (f.end + 1 - f.body)
            definitions.setdefault(m.group(1), (True, "".join(body)))

    def _declared(self, header):
        """The classes a header (its path without .h) declares, by name."""
        if header not in self._declared_in:
            self._declared_in[header] = set(DECLARED.findall(cpp_text.read(read(self.root / (header + ".h"))).code))
        return self._declared_in[header]

    @staticmethod
    def _closure(code, definitions, every_case=None):
        """The code with that of the functions it names, and of those they name; and apart, what
        it names of classes (a fixture, its bases, and what every case of theirs runs, with the
        functions these name), and of that what its own file gives (the test helpers' own
        fixtures open the first workstation's connections)."""
        seen, parts = set(), {False: [], True: [], "here": []}
        for pass_ in (False, True):
            pending = [(False, code)] if pass_ is False else [(kind, part) for kind, part in fixtures]
            fixtures = [] if pass_ is False else None
            while pending:
                kind, part = pending.pop()
                parts[kind].append(part)
                for word in set(WORD.findall(part)) - seen:
                    found = []
                    if word in definitions:
                        found.append(definitions[word])
                    if every_case and word in every_case:
                        found.append(("here" if every_case[word][0] else True, every_case[word][1]))
                    for is_class, text in found:
                        if pass_ is False and is_class is not False:
                            fixtures.append((is_class, text))  # looked at once the case's own code is whole
                        else:
                            pending.append((kind if is_class is False else is_class, text))
                    if found and (pass_ is True or all(is_class is False for is_class, _ in found)):
                        seen.add(word)
        return "\n".join(parts[False]), "\n".join(parts[True] + parts["here"]), "\n".join(parts["here"])

    def case(self, test):
        """The Case a test runs."""
        plain, cpp, definitions, every_case = self._file(self.tests[test])
        suite, name = test.split(".")
        m = re.search(r"\bTEST(?:_P|_F)?\s*\(\s*%s\s*,\s*%s\s*\)" % (suite, name), cpp.code)
        close = plain.find("\n}", m.end())
        body = cpp.code[m.end():close if close >= 0 else len(plain)]
        run = before_skip(body)
        code, fixture, here = self._closure(run, definitions, every_case)
        _, more, more_here = self._closure(suite, definitions, every_case)
        return Case(code, fixture + "\n" + more, here + "\n" + more_here, skips=run != body)

    def code(self, rel):
        """The code of a source file, with that of the classes it includes that it names."""
        plain, cpp = uncommented(read(self.root / rel))
        includes = {}
        for included in INCLUDE.findall(plain):
            includes[pathlib.PurePosixPath(included).name] = included
            includes.update((declared, included) for declared in self._declared(included))
        words = set(WORD.findall(cpp.code))
        parts = [cpp.code]
        for included in sorted({includes[w] for w in words if w in includes}):
            header = self.root / (included + ".h")
            parts += [cpp_text.read(read(other)).code for other in sorted(header.parent.glob(header.stem + "*"))
                      if other.suffix in (".h", ".cpp")] if header.is_file() else []
        return "\n".join(parts)


def before_skip(body):
    """A test's body up to a GTEST_SKIP() or return that stands on its own at its top level, not
    under an if: what comes after it never runs."""
    depth = 0
    for m in re.finditer(r"[{}]|" + SKIP.pattern, body):
        if m.group(0) == "{":
            depth += 1
        elif m.group(0) == "}":
            depth -= 1
        elif depth == 1:
            start = max(body.rfind(c, 0, m.start()) for c in ";{}") + 1
            if not CONDITIONAL.search(body[start:m.start()]):
                return body[:m.start()]
    return body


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


def exemption(section, row):
    """The reason of a row that names what exempts it instead of a test, None for a row tested:
    a write inside a compared write's transaction, and the engine layer's files (of its own reason,
    or of a transaction always rolled back)."""
    why = row.get("Why", "")
    reason = next((r for r in (INSIDE,) + ENGINE_REASONS if why == r or why.startswith(r + ": ")), None)
    if section != "Need not compare":
        return None
    in_engine = all(f.startswith(ENGINE_HEADERS + "/") for f in NAMED.findall(row["File"]))
    return None if reason == ENGINE_REASONS[0] and not in_engine else reason


def citation_faults(root, page_text, tree=None):
    """What is wrong with each row's "Tested in" cell. A row names whole cases: a test
    `Suite.Name` that the tree holds outside comments and disabled code, not disabled itself, or a
    row of the race table by its full name (StaleRecordEdits "name"); each case it names calls a
    write of the row, its class and the member the row names, in its own code or the helpers and
    fixtures of its test file it uses (row_writes; Tree gives a case's code), and takes the other
    workstation's change from a second connection that it writes through (Case.races); a row
    under "Compared" names two such cases at least. A row whose writes run only inside a compared
    write's transaction names that write as the Compared table's Store column names it, a write
    whose files name the row's other writes; a row of the engine layer (files of platform/db
    alone, its own reason or a transaction always rolled back) names the engine layer's class
    (`db::Name`, declared in platform/db/Name.h)."""
    tree = tree or Tree(root)
    compared = compared_writes(page_text)
    for section, row in list(table_rows(page_text)) + list(reference_rows(page_text)):
        where = "%s: the row %s (%s) under \"%s\"" % (PAGE, row["File"], row.get("Store", ""), section)
        reason = exemption(section, row)
        cell = row.get("Tested in", "")
        writes = row_writes(row, tree.classes)
        cases = 0
        racing = 0
        exempting = 0
        cited = []
        for span in BACKTICKED.findall(cell):
            test = CITED_TEST.match(span)
            if test:
                cases += 1
                if span not in tree.tests:
                    yield "%s names %s as a test, and the tree holds no such test outside comments and disabled code" % (
                        where, span)
                elif span in tree.disabled:
                    yield "%s names %s, a disabled test" % (where, span)
                else:
                    cited.append((span, tree.case(span), None))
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
                    yield '%s names %s "%s", and the race table holds no row of that full name outside comments' % (
                        where, RACE_TABLE_NAME, name)
                else:
                    rel, case = tree.rows[name]
                    cited.append(('%s "%s"' % (RACE_TABLE_NAME, name), case, tree.table_races[rel]))
        for what, case, table_races in cited:
            if not case.calls(writes, tree.kinds):
                yield "%s names %s, which calls none of %s%s" % (
                    where, what, described(writes), " before it skips or returns" if case.skips else "")
            elif case.races(table_races):
                racing += 1
        if reason == ENGINE_REASONS[1] and not all(f.startswith(ENGINE_HEADERS + "/") for f in NAMED.findall(row["File"])):
            yield "%s gives the engine layer for a file outside %s" % (where, ENGINE_HEADERS)
        if reason is None and cases == 0:
            yield "%s names no test in its \"Tested in\" column" % where
        elif reason is None and racing == 0:
            yield "%s names no case that takes another workstation's change from a second connection" % where
        elif reason is None and section == "Compared" and racing < COMPARED_CASES:
            yield "%s names %d case that takes another workstation's change from a second connection, and a compared " \
                  "write has %d at least" % (where, racing, COMPARED_CASES)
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
        line = None if rel in named else first_write(rel, read(path))
        if line:
            print("%s:%d: holds a write statement and %s does not name the file (under \"Compared\" or \"Need not compare\")"
                  % (rel, line, PAGE))
            found = 1
    tree = Tree(root)
    for rel, line, owner in unnamed_writes(root, page_text, tree):
        print("%s:%d: a write of %s, which no row of %s that names the file names in its Store column"
              % (rel, line, described({owner}), PAGE))
        found = 1
    for first, problem in unreasoned(page_text):
        print("%s: the row %s under \"Need not compare\" %s" % (PAGE, first, problem))
        found = 1
    for rel in sorted(named):
        if not (root / rel).is_file():
            print("%s: names %s, which is not in the tree" % (PAGE, rel))
            found = 1
    for fault in citation_faults(root, page_text, tree):
        print(fault)
        found = 1
    return found


if __name__ == "__main__":
    sys.exit(main())
