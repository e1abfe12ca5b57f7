#!/usr/bin/env bash
# The run script's own parts: a new site records the engine it is made on, and the programs'
# target builds no test or benchmark. Argument: the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() { if [ "$2" != "$3" ]; then echo "FAILED: $1: '$2', expected '$3'"; failed=1; else echo "ok: $1"; fi; }

for row in "sqlite:" "postgresql:postgresql" "postgresql:pg" "sqlite:sqlite"; do
  expected=${row%%:*} given=${row#*:}
  rm -f "$work/site.ini"
  QUILLMARK_ENGINE=$given "$root/scripts/new-site.sh" "$work/site.ini"
  check "engine '$given'" "$(sed -n 's/^engine=//p' "$work/site.ini")" "$expected"
done
check "the site is private" "$(stat -c %a "$work/site.ini")" "600"
QUILLMARK_ENGINE=postgresql "$root/scripts/new-site.sh" "$work/site.ini"
check "an existing site keeps its engine" "$(sed -n 's/^engine=//p' "$work/site.ini")" "sqlite"
if QUILLMARK_ENGINE=oracle "$root/scripts/new-site.sh" "$work/other.ini" 2>/dev/null; then
  check "an unknown engine" "accepted" "refused"
fi

tests=$(ninja -C "$build" -t inputs qm_programs | grep -E '(^|/)(tests|bench)/' || true)
check "the programs' target builds no test or benchmark" "$tests" ""
exit $failed
