"""Reads C++ text for the checks as the compiler's first steps do: comments, string literals (raw
ones with their delimiters too, and any encoding prefix), character literals and numbers (with
digit separators, 10'000, 0x1'FF) are told apart, so that a check reads the code between them and
the text of the strings, each at the line it stands on.

    text = cpp_text.read(source)
    text.code       the source with comments and the inside of every literal blanked: each blanked
                    character becomes a space and every newline stays, so offsets and lines are the
                    source's; the quotes and prefixes of the literals stay in place
    text.literals   (offset, content) of each string literal, raw or not, in order
    text.line(o)    the line (from 1) of offset o

    cpp_text.functions(text)   each function body of a source, as a Function (below)
    cpp_text.class_bases(code) the bases each class of the code names, by name
    cpp_text.member_access(code)  whether each member function a class declares is public

Which folders hold the system's sources is here too: every top folder of the checkout is an area
of the system, a new one as soon as it is there, but those that hold none of its code (the build's
own folders, cmake, data, docs and scripts, and the benchmarks); below them the tests and test
helpers are not the system either."""

import bisect
import os
import re

# A number as the preprocessor reads one: a digit (or a point and a digit) and everything that can
# follow it, a digit separator before a digit or letter and the sign of an exponent included.
NUMBER = re.compile(r"\.?\d(?:[eEpP][-+]|'(?=\w)|[\w.])*")
IDENTIFIER = re.compile(r"[\w$]+")
# A run of text that opens nothing: no comment, literal, number or name starts in it.
PLAIN = re.compile(r"[^\w$/\"'.]+|\.(?!\d)|/(?![/*])")
RAW_PREFIXES = ("R", "LR", "uR", "UR", "u8R")
RAW_OPENING = re.compile(r'"([^()\\\s"]{0,16})\(')
# A line comment runs on over a backslash at the end of its line.
LINE_COMMENT = re.compile(r"//(?:[^\n\\]|\\.|\\\n)*", re.S)
PREPROCESSOR = re.compile(r"^[ \t]*#(?:[^\n\\]|\\.|\\\n)*", re.M | re.S)

NOT_THE_SYSTEM = {"cmake", "data", "docs", "scripts", "bench"}
NOT_THE_SYSTEM_BELOW = {"tests", "testing"}


class Text:
    def __init__(self, text, code, literals):
        self.text = text
        self.code = code
        self.literals = literals
        self._newlines = [m.start() for m in re.finditer("\n", text)]

    def line(self, offset):
        return bisect.bisect_left(self._newlines, offset) + 1

    def without_preprocessor(self):
        """The code with its preprocessor lines (and their continuations) blanked too."""
        return PREPROCESSOR.sub(lambda m: _blank(m.group(0)), self.code)


def _blank(part):
    return re.sub(r"[^\n]", " ", part)


def _quoted_end(text, start, quote):
    """The offset after the literal whose opening quote is at `start`, and whether it was closed:
    a literal left open ends at its line's end, as the compiler reports it."""
    i, n = start + 1, len(text)
    while i < n:
        c = text[i]
        if c == "\\":
            i += 2
        elif c == quote:
            return i + 1, True
        elif c == "\n":
            return i, False
        else:
            i += 1
    return n, False


def _raw(text, i, out, literals):
    """The raw string literal whose quote is at `i` (its prefix read), or None when none opens
    there; the offset after it."""
    opening = RAW_OPENING.match(text, i)
    if not opening:
        return None
    body = opening.end()
    close = text.find(")" + opening.group(1) + '"', body)
    if close < 0:
        literals.append((body, text[body:]))
        out.append('"' + _blank(text[i + 1:]))
        return len(text)
    end = close + len(opening.group(1)) + 2
    literals.append((body, text[body:close]))
    out.append('"' + _blank(text[i + 1:end - 1]) + '"')
    return end


def read(text):
    out, literals, i, n = [], [], 0, len(text)
    while i < n:
        plain = PLAIN.match(text, i)
        if plain:
            out.append(plain.group(0))
            i = plain.end()
            continue
        c = text[i]
        if text.startswith("//", i):
            j = LINE_COMMENT.match(text, i).end()
            out.append(_blank(text[i:j]))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(_blank(text[i:j]))
            i = j
        elif c.isdigit() or (c == "." and text[i + 1:i + 2].isdigit()):
            j = NUMBER.match(text, i).end()
            out.append(text[i:j])
            i = j
        elif c == "_" or c == "$" or c.isalpha():
            j = IDENTIFIER.match(text, i).end()
            word = text[i:j]
            out.append(word)
            i = j
            if word in RAW_PREFIXES and text.startswith('"', i):
                i = _raw(text, i, out, literals) or i
        elif c == '"' or c == "'":
            j, closed = _quoted_end(text, i, c)
            inner_end = j - 1 if closed else j
            if c == '"':
                literals.append((i + 1, text[i + 1:inner_end]))
            out.append(c + _blank(text[i + 1:inner_end]) + (c if closed else ""))
            i = j
        else:
            out.append(c)
            i += 1
    return Text(text, "".join(out), literals)


def system_sources(root, suffixes=(".h", ".cpp"), tests=False):
    """(path relative to root with forward slashes, full path) of each source of the system, and
    of its tests and test helpers too when `tests`."""
    root = os.path.normpath(str(root))
    for top in sorted(os.listdir(root)):
        folder = os.path.join(root, top)
        if not os.path.isdir(folder) or top.startswith(".") or not is_system_folder(root, top):
            continue
        for current, dirs, names in os.walk(folder):
            dirs[:] = sorted(d for d in dirs if tests or d not in NOT_THE_SYSTEM_BELOW)
            for name in sorted(names):
                if name.endswith(tuple(suffixes)):
                    full = os.path.join(current, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/"), full


def is_system_folder(root, top):
    """Whether the top folder `top` holds the system's code: not a build folder (build, build-x, or
    any folder CMake has configured) and none of the folders that hold none of it."""
    if top in NOT_THE_SYSTEM or top == "build" or top.startswith(("build-", "build_")):
        return False
    return not os.path.exists(os.path.join(root, top, "CMakeCache.txt"))


ACCESS = r"(public|private|protected|signals|Q_SIGNALS|(public|private|protected) slots)"


class Function:
    """A function body at namespace or class level (lambdas count to the function they stand in):
    `name` as its header spells it (`Class::member`, `member`, `f`), `classes` the classes whose
    bodies it stands in, `local` whether it is of its file alone (in an unnamed namespace, or
    static outside a class), `start` the first character of its header, `body` its opening brace
    and `end` its closing one."""

    def __init__(self, name, classes, local, start, body, end):
        self.name, self.classes, self.local = name, classes, local
        self.start, self.body, self.end = start, body, end

    def owner(self):
        """(class, member) when it is a member (the class the innermost it stands in, or the one
        its name qualifies it with), (name, None) when it is a free function."""
        parts = [p for p in re.split(r"\s*::\s*", self.name) if p]
        if len(parts) > 1:
            return parts[-2], parts[-1]
        if self.classes:
            return self.classes[-1], parts[-1] if parts else self.name
        return (parts[-1] if parts else self.name), None


def _kind_of(header, before_brace):
    """What a brace opens at namespace or class level, from the text before it."""
    h = re.sub(r"\s+", " ", header).strip()
    if re.match(r"^(inline )?namespace\b", h) or h.startswith('extern "'):
        return "scope"
    if re.match(r"^(template ?<.*> ?)?(class|struct|union)\b[^(]*$", h):
        return "class"
    if re.match(r"^(template ?<.*> ?)?enum\b", h) or "(" not in h:
        return "other"
    constructor = re.search(r"\)\s*(noexcept\s*)?:(?!:)", h)
    if constructor and re.match(r"[\w>]", before_brace):
        return "member-init"  # a brace initialiser in a constructor's list: the header goes on
    flat = h
    for _ in range(3):
        flat = re.sub(r"\([^()]*\)", "", flat)
    if not constructor and re.search(r"(?<![=!<>+\-*/%&|^])=(?!=)", flat) and not re.search(r"\]\s*\(.*\)[^()]*$", h):
        return "other"  # an initialiser, unless it is a lambda
    return "function"


def _name_of(header):
    h = re.sub(r"\s+", " ", header).strip()
    depth = 0
    for k, ch in enumerate(h):  # a constructor's initialiser list is not its name
        depth += ch in "(<[" and 1 or ch in ")>]" and -1 or 0
        if ch == ":" and depth == 0 and h[k - 1:k] != ":" and h[k + 1:k + 2] != ":":
            h = h[:k]
            break
    lambda_ = re.search(r"(\w+)\s*=\s*\[", h)  # a lambda at namespace level is named by its variable
    if lambda_:
        return lambda_.group(1)
    m = re.search(r"([~\w:]+(?:operator\s*\S+)?)\s*\(", h)
    return m.group(1) if m else h[-60:]


def _class_name(header):
    m = re.match(r"^\s*(?:template\s*<.*>\s*)?(?:class|struct|union)\b([^:{]*)", re.sub(r"\s+", " ", header))
    names = [n for n in re.findall(r"\w+", m.group(1) if m else "") if n != "final"]
    return names[-1] if names else ""


def functions(text):
    """Each Function of the source text: comments, literals and preprocessor lines are blanked,
    then each brace block at namespace or class level whose header holds a parameter list is a
    function body."""
    s = read(text).without_preprocessor()
    stack = []  # (kind, header start, header, class name or whether the namespace is unnamed)
    header_start = 0  # where the text before the next brace at scope level starts
    found = []
    for i, ch in enumerate(s):
        at_scope = not stack or stack[-1][0] in ("scope", "class")
        if ch == "{":
            if not at_scope:
                stack.append(("inner", 0, "", None))
                continue
            header = re.sub(r"^\s*" + ACCESS + r"\s*:(?!:)", "", s[header_start:i])
            kind = _kind_of(header, s[:i].rstrip()[-1:])
            detail = _class_name(header) if kind == "class" else \
                re.fullmatch(r"\s*(inline\s+)?namespace\s*", header) is not None if kind == "scope" else i
            stack.append((kind, header_start, header, detail))
            if kind in ("scope", "class"):
                header_start = i + 1
        elif ch == "}" and stack:
            kind, start, header, detail = stack.pop()
            if kind == "function":
                classes = [d for k, _, _, d in stack if k == "class"]
                local = any(k == "scope" and d for k, _, _, d in stack) or \
                    (not classes and re.match(r"\s*(?:\[\[[^\]]*\]\]\s*)?(?:static|inline static)\b", header) is not None)
                first = start + len(s[start:]) - len(s[start:].lstrip())
                found.append(Function(_name_of(header), classes, local, first, detail, i))
            if kind != "member-init" and (not stack or stack[-1][0] in ("scope", "class")):
                header_start = i + 1
        elif ch == ";" and at_scope:
            header_start = i + 1
        elif ch == ":" and stack and stack[-1][0] in ("scope", "class"):
            if re.search(r"(^|\s)" + ACCESS + r"$", s[header_start:i].strip()) and s[i + 1:i + 2] != ":":
                header_start = i + 1
    return found


CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(?:\w+\s+)?(?!final\b)(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{")
BASE = re.compile(r"(?:public|protected|private)?\s*(?:virtual\s+)?((?:\w+::)*\w+)(?:<[^>]*>)?")
CLASS_BODY = re.compile(r"\b(class|struct)\s+(?:\w+\s+)?(?!final\b)(\w+)\s*(?:final\s*)?(?::[^{;()]*)?\{")
ACCESS_LABEL = re.compile(r"\b(public|private|protected|signals|Q_SIGNALS)\b(?:\s+(?:slots|Q_SLOTS))?\s*:(?!:)")


def class_bases(code):
    """{class: the names of its bases, without their namespaces} of each class of the code (its
    comments and literals blanked) that names a base."""
    bases = {}
    for name, base_list in CLASS_HEAD.findall(code):
        bases.setdefault(name, set()).update(m.group(1).split("::")[-1] for m in BASE.finditer(base_list) if m.group(1))
    return bases


def member_access(code):
    """{(class, member): "public", "protected" or "private"} of each member function the classes
    of the code (its comments and literals blanked) declare."""
    access = {}
    for m in CLASS_BODY.finditer(code):
        current = "private" if m.group(1) == "class" else "public"
        depth, statement, i = 0, m.end(), m.end()
        while i < len(code) and depth >= 0:
            ch = code[i]
            if ch == "{":
                if depth == 0:
                    _declares(code[statement:i], m.group(2), current, access)
                depth += 1
            elif ch == "}":
                depth -= 1
                if depth == 0:
                    statement = i + 1
            elif depth == 0 and ch == ";":
                _declares(code[statement:i], m.group(2), current, access)
                statement = i + 1
            elif depth == 0 and ch == ":":
                label = ACCESS_LABEL.search(code, statement, i + 1)
                if label and label.end() == i + 1:
                    current = "public" if label.group(1) in ("signals", "Q_SIGNALS") else label.group(1)
                    statement = i + 1
            i += 1
    return access


def _declares(statement, cls, current, access):
    declared = re.search(r"(?<!operator)(?<![\w:<])(~?\w+)\s*\(", statement)
    if declared:
        access.setdefault((cls, declared.group(1)), current)
