#!/usr/bin/env python3
"""Finds C++ functions longer than 80 lines in the system's own sources (every area, a new one too,
the separate programs and the site tools; tests, test helpers and benchmarks aside:
cpp_text.system_sources). A function's length runs
from the first line of its signature to its closing brace; lambdas count to the function they stand
in. Prints each with its length and exits 1 when there is any.

Usage: check-function-length.py [source root] [--limit N] [--all]
  --all  lists the functions of every length, longest first (for planning a split).

It reads the code as text: comments, strings and preprocessor lines are blanked, then each brace
block at namespace or class level whose header holds a parameter list is a function body."""
import os
import re
import signal
import sys

import cpp_text

ACCESS = r'(public|private|protected|signals|Q_SIGNALS|(public|private|protected) slots)'


def blank(text):
    """The text with comments, literals and preprocessor lines blanked; newlines stay."""
    return cpp_text.read(text).without_preprocessor()


def kind_of(header, before_brace):
    """What a brace opens at namespace or class level, from the text before it."""
    h = re.sub(r'\s+', ' ', header).strip()
    if re.match(r'^(inline )?namespace\b', h) or h.startswith('extern "'):
        return 'scope'
    if re.match(r'^(template ?<.*> ?)?(class|struct|union)\b[^(]*$', h):
        return 'scope'
    if re.match(r'^(template ?<.*> ?)?enum\b', h) or '(' not in h:
        return 'other'
    constructor = re.search(r'\)\s*(noexcept\s*)?:(?!:)', h)
    if constructor and re.match(r'[\w>]', before_brace):
        return 'member-init'  # a brace initialiser in a constructor's list: the header goes on
    flat = h
    for _ in range(3):
        flat = re.sub(r'\([^()]*\)', '', flat)
    if not constructor and re.search(r'(?<![=!<>+\-*/%&|^])=(?!=)', flat) and not re.search(r'\]\s*\(.*\)[^()]*$', h):
        return 'other'  # an initialiser, unless it is a lambda
    return 'function'


def name_of(header):
    h = re.sub(r'\s+', ' ', header).strip()
    depth = 0
    for k, ch in enumerate(h):  # a constructor's initialiser list is not its name
        depth += ch in '(<[' and 1 or ch in ')>]' and -1 or 0
        if ch == ':' and depth == 0 and h[k - 1:k] != ':' and h[k + 1:k + 2] != ':':
            h = h[:k]
            break
    m = re.search(r'([~\w:]+(?:operator\s*\S+)?)\s*\(', h)
    return m.group(1) if m else h[-60:]


def functions(text):
    """(name, first line, last line) of each function body."""
    s = blank(text)
    line_starts = [0] + [m.end() for m in re.finditer('\n', s)]

    def line(pos):
        lo, hi = 0, len(line_starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if line_starts[mid] <= pos:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    stack = []          # (kind, header start, header)
    header_start = 0    # where the text before the next brace at scope level starts
    for i, ch in enumerate(s):
        at_scope = not stack or stack[-1][0] == 'scope'
        if ch == '{':
            if not at_scope:
                stack.append(('inner', 0, ''))
                continue
            header = re.sub(r'^\s*' + ACCESS + r'\s*:(?!:)', '', s[header_start:i])
            kind = kind_of(header, s[:i].rstrip()[-1:])
            stack.append((kind, header_start, header))
            if kind == 'scope':
                header_start = i + 1
        elif ch == '}' and stack:
            kind, start, header = stack.pop()
            if kind == 'function':
                first = start + len(s[start:]) - len(s[start:].lstrip())
                yield name_of(header), line(first), line(i)
            if kind != 'member-init' and (not stack or stack[-1][0] == 'scope'):
                header_start = i + 1
        elif ch == ';' and at_scope:
            header_start = i + 1
        elif ch == ':' and stack and stack[-1][0] == 'scope':
            if re.search(r'(^|\s)' + ACCESS + r'$', s[header_start:i].strip()) and s[i + 1:i + 2] != ':':
                header_start = i + 1


def main(argv):
    root, limit, every = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'), 80, False
    args = iter(argv)
    for a in args:
        if a == '--limit':
            limit = int(next(args))
        elif a == '--all':
            every = True
        else:
            root = a
    root = os.path.normpath(root)
    paths = [path for _, path in cpp_text.system_sources(root)]
    if not paths:
        print(f'no sources under {root}', file=sys.stderr)
        return 2
    found = []
    for path in paths:
        with open(path, encoding='utf-8') as f:
            for name, first, last in functions(f.read()):
                if every or last - first + 1 > limit:
                    found.append((last - first + 1, os.path.relpath(path, root), first, name))
    for length, path, first, name in sorted(found, key=lambda f: (-f[0], f[1], f[2])):
        print(f'{path}:{first}: {name}: {length} lines')
    if every:
        return 0
    if found:
        print(f'{len(found)} functions over {limit} lines', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # a reader that stops early (| head) ends the listing
    sys.exit(main(sys.argv[1:]))
