#!/usr/bin/env bash
# Configures and builds Quillmark into ./build (or $QUILLMARK_BUILD_DIR): everything, or the
# targets named (qm_programs: the programs and their data files, without tests and benchmarks).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLMARK_BUILD_DIR:-$root/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${QUILLMARK_BUILD_TYPE:-RelWithDebInfo}
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" "${targets[@]}" -- -j"$(nproc)"
