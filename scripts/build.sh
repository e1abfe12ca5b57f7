#!/usr/bin/env bash
# Configures and builds Quillmark into ./build (or $QUILLMARK_BUILD_DIR): everything, or the
# targets named (qm_programs: the programs and their data files, without tests and benchmarks).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLMARK_BUILD_DIR:-$root/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${QUILLMARK_BUILD_TYPE:-RelWithDebInfo}
fi
# QUILLMARK_WERROR=ON|OFF sets the build's warnings-as-errors option (the test script sets ON);
# unset, the build folder keeps what it has.
if [ -n "${QUILLMARK_WERROR:-}" ] &&
   ! grep -qx "QM_WARNINGS_AS_ERRORS:BOOL=$QUILLMARK_WERROR" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -DQM_WARNINGS_AS_ERRORS="$QUILLMARK_WERROR"
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" "${targets[@]}" -- -j"$(nproc)"
