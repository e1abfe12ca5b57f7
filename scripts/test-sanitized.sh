#!/usr/bin/env bash
# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/
# (or $QUILLMARK_BUILD_DIR), on SQLite and PostgreSQL like scripts/test.sh; arguments go to ctest.
# The first fault a sanitizer finds ends its program, so the test fails. Reports that come from
# other makers' libraries are suppressed by the files in scripts/sanitize/. Not run by CI.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QUILLMARK_BUILD_DIR=${QUILLMARK_BUILD_DIR:-$root/build-sanitize}
"$root/scripts/install-deps.sh"
if [ ! -f "$QUILLMARK_BUILD_DIR/build.ninja" ]; then
  cmake -S "$root" -B "$QUILLMARK_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMARK_SANITIZE=ON
fi
supp=$root/scripts/sanitize
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$supp/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp
exec "$root/scripts/test.sh" "$@"
