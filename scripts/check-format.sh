#!/usr/bin/env bash
# Fails when a C++ source of the tree is not formatted as .clang-format says, and lists the files.
# clang-format comes with scripts/install-deps.sh.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing: run scripts/install-deps.sh" >&2
  exit 1
fi
bad=$(git ls-files -z '*.cpp' '*.h' |
      xargs -0 -P "$(nproc)" -n 20 clang-format --dry-run 2>&1 |
      sed -n 's/^\(.*\):[0-9]*:[0-9]*: \(warning\|error\): code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "These files are not formatted as .clang-format says (clang-format -i them):" >&2
  echo "$bad" >&2
  exit 1
fi
