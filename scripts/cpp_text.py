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
