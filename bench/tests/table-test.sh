#!/usr/bin/env bash
# The benchmark table (bench/table.awk): medians, ratios and goals from figures written by hand.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() { if [ "$2" != "$3" ]; then echo "FAILED: $1: '$2', expected '$3'"; failed=1; else echo "ok: $1"; fi; }

printf '%s\n' '# a comment' $'*\tratio\t2' $'fast\tboth\t0.1' $'lone\tsqlite\t0.3' $'lone\tpostgresql\t0.3' \
  $'one call\tnoratio\t-' $'one call\tboth\t0.1' >"$work/goals.tsv"
# name|figures (engine=seconds, comma-separated)|the row's SQLite, PostgreSQL, ratio, goal and met columns
while IFS='|' read -r name figures expected; do
  : >"$work/figures.tsv"
  IFS=, read -ra parts <<<"$figures"
  for p in "${parts[@]}"; do printf '%s\t10 rows\t%s\t%s\n' "$name" "${p%%=*}" "${p#*=}" >>"$work/figures.tsv"; done
  status=0
  row=$(awk -f "$here/../table.awk" "$work/goals.tsv" "$work/figures.tsv" | sed -n 3p) || status=$?
  check "$name: row" "$row" "| $name | 10 rows | $expected"
  want=0
  case "$expected" in *"| no"*|*"; no"*|*"?"*) want=1 ;; esac
  check "$name: exit status" "$status" "$want"
done <<'ROWS'
median of three|sqlite=0.5,sqlite=0.9,sqlite=0.2,postgresql=0.8|0.500 s | 0.800 s | 1.60 | PG ≤ 2× SQLite | yes |
median of two|sqlite=0.2,sqlite=0.4,postgresql=0.6|0.300 s | 0.600 s | 2.00 | PG ≤ 2× SQLite | yes |
ratio over the goal|sqlite=1,postgresql=2.5|1.000 s | 2.500 s | 2.50 | PG ≤ 2× SQLite | no |
fast|sqlite=0.05,postgresql=0.12|50.0 ms | 0.120 s | 2.40 | PG ≤ 2× SQLite; < 0.1 s on both | no; no |
a goal of another work|sqlite=0.05,postgresql=0.09|50.0 ms | 90.0 ms | 1.80 | PG ≤ 2× SQLite | yes |
lone|sqlite=0.2|0.200 s | - | - | PG ≤ 2× SQLite; < 0.3 s on SQLite; < 0.3 s on PostgreSQL | ?; yes; ? |
no database|-=0.01|10.0 ms | (no database) | - | - | - |
one call|sqlite=0.01,postgresql=0.05|10.0 ms | 50.0 ms | 5.00 | < 0.1 s on both | yes |
server/memory|sqlite=36.4,postgresql=48|36 MB | 48 MB | 1.32 | PG ≤ 2× SQLite | yes |
ROWS

# paired KIND GOAL SIZE, rows "name|figures|expected|status" on stdin: a goal against another work
# of its size, whose two rows take no "*" ratio. Figures work:engine=seconds; the two rows' goal and
# met columns, the exit status.
paired() {
  local name figures expected want parts p w e status rows
  printf '%s\n' $'*\tratio\t2' "$2" >"$work/goals.tsv"
  while IFS='|' read -r name figures expected want; do
    : >"$work/figures.tsv"
    IFS=, read -ra parts <<<"$figures"
    for p in "${parts[@]}"; do
      w=${p%%:*} e=${p#*:}
      printf '%s\t%s\t%s\t%s\n' "$w" "$3" "${e%%=*}" "${e#*=}" >>"$work/figures.tsv"
    done
    status=0
    rows=$(awk -f "$here/../table.awk" "$work/goals.tsv" "$work/figures.tsv" | sed -n '3,4p' |
      sed -E 's/.*\| ([^|]*) \| ([^|]*) \|$/\1 = \2/' | paste -sd ';' -) || status=$?
    check "$1, $name: goals" "$rows" "$expected"
    check "$1, $name: exit status" "$status" "$want"
  done
}

# An "over" goal: a work at most some times another of its size on each engine.
paired over $'checked\tover\t3\tbare' '10 reads' <<'ROWS'
within|checked:sqlite=0.03,checked:postgresql=0.2,bare:sqlite=0.01,bare:postgresql=0.19|≤ 3× bare on both = yes;- = -|0
over on one engine|checked:sqlite=0.04,checked:postgresql=0.2,bare:sqlite=0.01,bare:postgresql=0.19|≤ 3× bare on both = no;- = -|1
no base|checked:sqlite=0.03,checked:postgresql=0.2|≤ 3× bare on both = ?|1
ROWS
# A "plus" goal: a work at most another of its size and some seconds more, on each engine.
paired plus $'waited\tplus\t0.5\tlongest' '10 calls' <<'ROWS'
within|waited:sqlite=1.2,waited:postgresql=0.9,longest:sqlite=0.8,longest:postgresql=0.5|≤ longest + 0.5 s on both = yes;- = -|0
beyond on one engine|waited:sqlite=1.2,waited:postgresql=1.1,longest:sqlite=0.8,longest:postgresql=0.5|≤ longest + 0.5 s on both = no;- = -|1
no base|waited:sqlite=0.2,waited:postgresql=0.3|≤ longest + 0.5 s on both = ?|1
ROWS
exit $failed
