#!/usr/bin/env bash
# Builds the benchmarks in a Release build of their own (build-bench/, or $QUILLMARK_BENCH_BUILD_DIR),
# runs each on SQLite and on a private PostgreSQL cluster, each program on a private D-Bus session,
# and prints one table of their figures against the goals in bench/goals.tsv (see bench/README.md).
# Options: -q/--quick (a tenth of the book years, one run each), -r/--runs N (repetitions of the
# Google benchmarks, whose median is the figure; 5 by default), and the names of the benchmarks to
# run (autovoucher, books, closing, document_control, ...; all by default). Exits 1 when a goal is
# missed, 2 when a benchmark fails. QUILLMARK_BUILD_JOBS limits the parallel compilations. The goals
# are held on two cores, as CI's machine has: the benchmarks, their PostgreSQL server and their
# bus run on two of the CPUs the script may use (its last two), QUILLMARK_BENCH_CPUS names others
# as taskset takes them (2,3), "all" leaves them on every CPU.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLMARK_BENCH_BUILD_DIR:-$root/build-bench}
runs=5
only=()
while [ $# -gt 0 ]; do
  case "$1" in
    -q|--quick) export QUILLMARK_BENCH_QUICK=1; runs=1 ;;
    -r|--runs) runs=$2; shift ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) only+=("$1") ;;
  esac
  shift
done
case "$runs" in ''|*[!0-9]*|0) echo "the runs must be a whole number from 1: $runs" >&2; exit 2 ;; esac

"$root/scripts/install-deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target qm_benchmarks qmsite -- -j"${QUILLMARK_BUILD_JOBS:-$(nproc)}"

# The benchmarks by name: the program without its qm_ prefix and _bench suffix.
declare -A program=()
for p in "$build"/bench/*_bench; do
  name=$(basename "$p" _bench)
  program[${name#qm_}]=$p
done
names=("${only[@]}")
[ ${#names[@]} -eq 0 ] && mapfile -t names < <(printf '%s\n' "${!program[@]}" | sort)
for name in "${names[@]}"; do
  [ -n "${program[$name]:-}" ] || { echo "no benchmark $name; there are: ${!program[*]}" >&2; exit 2; }
done

# The CPUs the benchmarks run on: the last two this script may run on, unless told.
cpus=${QUILLMARK_BENCH_CPUS:-}
if [ -z "$cpus" ]; then
  allowed=()
  IFS=, read -ra ranges < <(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
  for range in "${ranges[@]}"; do
    for ((cpu = ${range%-*}; cpu <= ${range#*-}; cpu++)); do allowed+=("$cpu"); done
  done
  cpus=$(printf '%s\n' "${allowed[@]}" | tail -n 2 | paste -sd,)
fi
pinned=()
[ "$cpus" = all ] || pinned=(taskset -c "$cpus")
echo "benchmarks on CPUs $cpus; the machine's load at the start: $(uptime)"

work=$(mktemp -d /tmp/quillmark-bench.XXXXXX)
pgdir=$(mktemp -d /tmp/quillmark-pg.XXXXXX)   # its own: the server's user must reach it
cleanup() { "$root/scripts/pg-cluster.sh" stop "$pgdir"; rm -rf "$pgdir" "$work"; }
trap cleanup EXIT
port=$("${pinned[@]}" "$root/scripts/pg-cluster.sh" start "$pgdir" any)
# The benchmarks sign in as the site's own role, as the system does.
"$root/scripts/pg-cluster.sh" role "$pgdir" "$port" "$build/bin"

export QUILLMARK_TEST_PG="127.0.0.1:$port" QT_QPA_PLATFORM=offscreen QUILLMARK_APPDIR=$build/bin
export QUILLMARK_BENCH_FIGURES=$work/figures.tsv
: >"$QUILLMARK_BENCH_FIGURES"
logs=$build/bench-logs
mkdir -p "$logs"
failed=0
for name in "${names[@]}"; do
  args=()
  # The books and closing benchmarks time by hand and take their own medians. The others' repetitions
  # run in a random order, so that the engines take turns as the machine's speed drifts.
  case "$name" in
    books|closing) ;;
    *) args=(--benchmark_repetitions="$runs" --benchmark_enable_random_interleaving=true
             --benchmark_display_aggregates_only=true) ;;
  esac
  started=$SECONDS
  if "${pinned[@]}" dbus-run-session -- "${program[$name]}" "${args[@]}" >"$logs/$name.log" 2>&1; then
    echo "$name: $((SECONDS - started)) s, output in $logs/$name.log"
  else
    echo "$name: FAILED after $((SECONDS - started)) s, see $logs/$name.log"
    failed=1
  fi
done
cp "$QUILLMARK_BENCH_FIGURES" "$logs/figures.tsv"
echo "the machine's load at the end: $(uptime)"
echo
missed=0
awk -f "$root/bench/table.awk" "$root/bench/goals.tsv" "$QUILLMARK_BENCH_FIGURES" || missed=1
[ $failed -eq 0 ] || exit 2
exit $missed
