#!/usr/bin/env python3
"""Finds C++ functions longer than 80 lines in the system's own sources (every area, a new one too,
the separate programs and the site tools; tests, test helpers and benchmarks aside:
cpp_text.system_sources). A function's length runs
from the first line of its signature to its closing brace; lambdas count to the function they stand
in. Prints each with its length and exits 1 when there is any.

Usage: check-function-length.py [source root] [--limit N] [--all]
  --all  lists the functions of every length, longest first (for planning a split).

It reads the code as text: cpp_text.functions finds the function bodies."""
import os
import signal
import sys

import cpp_text

def functions(text):
    """(name, first line, last line) of each function body."""
    lines = cpp_text.read(text)
    for f in cpp_text.functions(text):
        yield f.name, lines.line(f.start), lines.line(f.end)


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
