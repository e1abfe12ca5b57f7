#!/usr/bin/env python3
"""Finds windows that talk to the database themselves: in the sources of every widget class (a
class that derives, directly or through the project's own classes, from a Qt widget: its header and
source, and any file that defines some of its members), a call of a database member of
db::Connection on a connection (gConn, core::SharedConnection(), connection(), a name the file or
its header declares as a db::Connection reference, pointer or owner, or an `auto` name bound to
any of these, `auto& c = *gConn` and `auto* c = gConn` alike), or a write lock, record write or
raw Qt query. A window's data work sits in the store beside it. Prints each such line
and exits 1 when there is any.

Usage: check-window-sql.py [source root] (default: this checkout)"""

import pathlib
import re
import sys

import cpp_text

# The Qt widget classes the project's windows and controls derive from.
QT_WIDGETS = {
    "QWidget", "QDialog", "QMainWindow", "QFrame", "QScrollArea", "QAbstractScrollArea", "QTabWidget",
    "QStackedWidget", "QTableWidget", "QTableView", "QTreeWidget", "QTreeView", "QListWidget", "QListView",
    "QLineEdit", "QComboBox", "QTextEdit", "QPlainTextEdit", "QLabel", "QPushButton", "QToolButton",
    "QToolBar", "QGroupBox", "QSpinBox", "QDoubleSpinBox", "QDateEdit", "QDateTimeEdit", "QCheckBox",
    "QRadioButton", "QMdiArea", "QMdiSubWindow", "QStatusBar", "QSplitter", "QMenu", "QMenuBar",
    "QHeaderView", "QAbstractItemView", "QCalendarWidget", "QProgressBar", "QSlider", "QTabBar",
}
MEMBERS = (r"query|execute|executeTogether|commitWith|scalar|executeScript|call|begin|beginWith|"
           r"beginSnapshot|commit|rollback|tableExists|columnExists|database")
DECLARED = re.compile(r"\b(?:qm::)?db::Connection\s*(?:>\s*|[&*]\s*)(\w+)")
# The same without "db::", where a using-declaration (or directive) names the class so.
USING = re.compile(r"\busing\s+(?:(?:qm::)?db::Connection|namespace\s+(?:qm::)?db)\s*;")
BARE = re.compile(r"(?<![\w:])Connection\s*(?:>\s*|[&*]\s*)(\w+)")
# A connection every file reaches: one a header declares at namespace level (gConn, gConnWN).
GLOBAL = re.compile(r"\b(?:inline|extern)\b[^;{}()]*?\bdb::Connection\s*(?:>\s*|[&*]\s*)(\w+)\s*[;={]")
# An auto name bound to a connection opened on the spot: "auto c = db::Connection::open(s)".
OPENED = re.compile(r"\bauto\s*(?:const\s*)?(?:&&?|\*)?\s*(\w+)\s*[={(]\s*(?:(?:qm::)?db::)?Connection\s*::\s*open\b")
# The call's arguments, brackets nested two deep.
ARGUMENTS = r"\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\)"
# An auto name bound to a connection: "auto& c = *gConn", "const auto* c = &core::SharedConnection()".
ALIAS = re.compile(r"\bauto\s*(?:const\s*)?(?:&&?|\*)?\s*(\w+)\s*[={(]\s*[*&]?\s*\(?\s*\*?\s*((?:core::)?\w+)\s*(\(\s*\))?")
# A member defined at the start of a line: "void Window::f(", "Window::Window(".
DEFINED = re.compile(r"^(?:[\w:<>,*&]+[ \t]+)*[*&]?(\w+)::~?\w+\s*\(", re.M)
TYPES = re.compile(r"\b(?:db::Transaction|db::RecordWrite|db::requireRow|QSqlQuery)\b")


def code_of(text):
    return cpp_text.read(text).code


def widget_classes(headers):
    bases = {}
    for text in headers.values():
        for name, of in cpp_text.class_bases(text).items():
            bases.setdefault(name, set()).update(of)
    widgets, grown = set(QT_WIDGETS), True
    while grown:
        grown = False
        for name, of in bases.items():
            if name not in widgets and of & widgets:
                widgets.add(name)
                grown = True
    return widgets - QT_WIDGETS


def connection_names(text, header, shared=frozenset()):
    """gConn and the other shared connections, the names declared as connections, and the auto
    names bound to any of them or to a connection opened on the spot."""
    names = {"gConn"} | set(shared) | set(DECLARED.findall(header + text)) | set(OPENED.findall(text))
    if USING.search(header + text):
        names |= set(BARE.findall(header + text))
    grown = True
    while grown:
        grown = False
        for alias, source, called in ALIAS.findall(text):
            bound = source in names or (called and source.split("::")[-1] in ("SharedConnection", "connection"))
            if bound and alias not in names:
                names.add(alias)
                grown = True
    return names


def faults(rel, text, header, shared=frozenset()):
    names = "|".join(sorted(connection_names(text, header, shared)))
    opened = r"(?:\b(?:qm::)?db::|(?<![\w:]))Connection\s*::\s*open\s*" + ARGUMENTS + r"\s*->"
    receiver = (r"(?:\b(?:%s)\s*(?:->|\.)|\b(?:%s)\s*(?:\.|->)\s*get\s*\(\s*\)\s*->|(?<![\w>\]])\(\s*\*\s*(?:%s)\s*\)\s*\.|"
                r"\b(?:core::)?SharedConnection\(\)\s*\.|\bconnection\(\)\s*\.|%s)" % (names, names, names, opened))
    call = re.compile(receiver + r"\s*(?:%s)\s*\(" % MEMBERS)
    for pattern, what in ((call, "calls the connection"), (TYPES, "writes or queries itself")):
        for m in pattern.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            yield "%s:%d: %s: %s" % (rel, line, what, m.group(0).strip())


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    files = {rel: code_of(pathlib.Path(path).read_text(encoding="utf-8", errors="replace"))
             for rel, path in cpp_text.system_sources(root)}
    widgets = widget_classes({rel: t for rel, t in files.items() if rel.endswith(".h")})
    shared = {name for rel, t in files.items() if rel.endswith(".h") for name in GLOBAL.findall(t)}
    found = 0
    for rel, text in files.items():
        header = files.get(rel[:-4] + ".h", "") if rel.endswith(".cpp") else ""
        # The files of a widget class (its inline members too), or one that defines some of its
        # members.
        declared = set(cpp_text.class_bases(header)) | set(cpp_text.class_bases(text))
        if not (declared | set(DEFINED.findall(text))) & widgets:
            continue
        for fault in faults(rel, text, header, shared):
            print(fault)
            found = 1
    return found


if __name__ == "__main__":
    sys.exit(main())
