#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the project's sources, or over the files named,
# or with --changed over the sources the branch changed against main; --configure only configures
# the folder (a look at what it would make). Its own build folder
# (build-tidy, or $QUILLMARK_TIDY_DIR) is configured without unity batches, so that each source is
# checked as itself, and with the build's precompiled-header lists, which clang reads as plain
# includes. Nothing is compiled there: only the headers the build writes (D-Bus glue, UNO, the moc
# output) are made. Exits non-zero when a check reports anything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLMARK_TIDY_DIR:-$root/build-tidy}

# A moc step waits by default for every library its target links, so making the moc output would
# compile the tree: here it waits for nothing. CMake sets the default at project(), over a value
# given on the command line, so the folder's project include sets it after.
alone=$build/autogen-alone.cmake
if [ ! -f "$build/build.ninja" ] || ! grep -qs '^CMAKE_PROJECT_INCLUDE:.*autogen-alone' "$build/CMakeCache.txt"; then
  mkdir -p "$build"
  echo 'set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)' >"$alone"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_UNITY_BUILD=OFF \
    -DCMAKE_PROJECT_INCLUDE="$alone" >/dev/null
fi
[ "${1:-}" = "--configure" ] && exit 0
command -v clang-tidy >/dev/null || { echo "clang-tidy is missing: scripts/install-deps.sh installs it" >&2; exit 2; }
# The generated headers the sources include: the D-Bus glue and UNO first, then the moc output
# that a test with classes of its own includes at its end (the automoc targets), which may read
# them. Each D-Bus header is written by its own command: through ninja it would wait for every
# library of its target as well.
mapfile -t glue < <(ninja -C "$build" -t targets all |
  sed -n -e 's/^\([^:/][^:]*\(Adaptor\|Proxy\)\.h\): CUSTOM_COMMAND$/\1/p')
for header in "${glue[@]}"; do
  (eval "$(ninja -C "$build" -t commands -s "$header")")
done
mapfile -t mocs < <(ninja -C "$build" -t targets all | sed -n -e 's/^\([a-z0-9_]*_autogen\): phony$/\1/p')
ninja -C "$build" qm_office_uno "${mocs[@]}" >/dev/null
# clang reads the precompiled-header lists as text; GCC's compiled form of them it cannot read.
rm -f "$build"/CMakeFiles/qm_pch_*.dir/cmake_pch.hxx.gch

files=()
if [ "${1:-}" = "--changed" ]; then
  mapfile -t files < <(cd "$root" && git diff --name-only --diff-filter=d main... -- '*.cpp' | grep -v '^build')
elif [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(cd "$root" && git ls-files '*.cpp' | grep -v '^cmake/')
fi
[ ${#files[@]} -eq 0 ] && { echo "nothing to check"; exit 0; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The analyzer of clang 14 knows only a few library functions that take ownership of what they are
# handed (Qt's connect among them): the slot object QTimer::singleShot hands to singleShotImpl and
# QMetaObject::invokeMethod to invokeMethodImpl, and the benchmark RegisterBenchmark hands to
# RegisterBenchmarkInternal, it reports as leaked, inside those headers, where no NOLINT can go.
owned='^[^:]*/(QtCore/qtimer|QtCore/qobjectdefs|benchmark/benchmark)\.h:[0-9]+:[0-9]+: warning: Potential memory leak \[clang-analyzer-cplusplus\.NewDeleteLeaks\]$'
# GCC's warning flags that clang does not know are not faults of the code.
printf '%s\n' "${files[@]}" | (cd "$root" &&
  xargs -P"$(nproc)" -n4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option) \
  2>/dev/null | grep -vE "$owned" | tee "$log" | grep -E 'warning:|error:' || true
if grep -qE '(warning|error): .*\[[a-z-]+(\.[A-Za-z]+)*(,[^]]*)?\]' "$log"; then
  echo "clang-tidy: $(grep -cE '(warning|error): ' "$log") findings" >&2
  exit 1
fi
echo "clang-tidy: clean"
