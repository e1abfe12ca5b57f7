#!/usr/bin/env bash
# Configures and builds Quillmark into ./build (or $QUILLMARK_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLMARK_BUILD_DIR:-$root/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${QUILLMARK_BUILD_TYPE:-RelWithDebInfo}
fi
cmake --build "$build" -- -j"$(nproc)"
