#!/usr/bin/env bash
# Finds amounts handled as raw doubles in the C++ of every area of the system (platform, schema,
# the parts the areas share in common, core, the areas, the separate programs and the site tools;
# an area still to come is scanned once its folder is there): an amount is added, compared and tested for
# zero only as core::Money (or Quantity, UnitPrice). Prints each suspect line with the rule it
# breaks and exits 1 when there is any.
#
# Usage: check-money.sh [source root] (default: this checkout)
#
# What counts as an amount is a name: an identifier holding one of the words below (debit, total,
# JinE, DJ, ...), or a string naming an amount column ("Debit_fs", "Surplus", ...). The rules:
#   declared  a double, float or qreal (or a container of them) named as an amount;
#   operated  a number read as a double (toDouble(), number(), toNumber(), leadingNumber())
#             that stands beside + - * / < > == != or a compound assignment;
#   read      an amount column or amount name read as a double (number(), toNumber(),
#             leadingNumber(), toDouble() on a value) without core's conversion on the line;
#   literal   an amount name beside an operator and a number with a point or an exponent
#             (debit != 0.0, total + 0.005);
#   rounded   abs, fabs, round, floor, ceil, trunc or qFuzzy* of an amount name.
# The money type's own conversions (core/Money, DecimalDigits, NumberText, Rounding) and tests
# are not checked. Comments are not read. Sumcraft's members answer over D-Bus, whose numbers are
# doubles: their declarations there are allowed by name (dbusMembers below).
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# Parts of identifiers that name amounts, quantities and prices.
words='amount|money|debit|credit|surplus|balance|total|(?<![a-z])sum(?!mar)|price|quantit|jine|danjia|shuliang|yunf|yue|closing|capital'
# Pinyin abbreviations, matched as a whole identifier or as its capitalised ending.
abbreviations='(?:\b|(?<=[a-z_]))(?:JE|JF|DF|DJ|SL|YE|YK|LJZJ|JZ)\b'
name="(?:\\w*(?i:$words)\\w*|\\w*$abbreviations)"
# Amount columns as the SQL and the readers name them.
columns='"(?:Debit_fs|Credit_fs|DebitSum|CreditSum|Surplus|Quantity\w*|[DC]Quantity|DJ|JinE|DanJia|ShuLiang|JE|ZheJiuJE|LJZJ|JZ|Debit|Credit)"'
reads='(?:\.number|toNumber|leadingNumber|\.toDouble|\.toFloat)\s*\('
wrapped='fromDouble|storedAmount|fromText|::parse|Money|Quantity\b|UnitPrice|Fixed<\d+>::'
ops='(?:[-+*/]=?|<(?!<)=?|>(?!>)=?|[=!]=)'

# Sumcraft's members that answer an amount or a quantity over D-Bus.
dbusMembers='JF|DF|GF|XF|MJ|MD|GDB|ZYB'

rules=(
  "declared|\\b(?:long\\s+)?(?:double|float|qreal)\\b\\s*(?:>\\s*)?[&*]?\\s*(?:const\\s+)?$name\\b\\s*[;=,){\\[(]"
  "operated|$reads[^()]*(?:\\([^()]*\\))?[^()]*\\)[\\s)]*$ops(?!>)|(?<![-<>=!])$ops\\s*[\\w.:\\[\\]]*$reads"
  "read|(?:$columns|\\b$name\\b)[^;]*$reads|$reads[^;]*(?:$columns)"
  "literal|\\b$name\\b\\s*(?<!-)$ops\\s*-?(?:\\d+\\.\\d*|\\.\\d+|\\d+[eE][-+]?\\d+)|(?:\\d\\.\\d*|\\.\\d+|\\d[eE][-+]?\\d+)\\s*$ops\\s*\\b$name\\b"
  "rounded|\\b(?:std::)?(?:abs|fabs|round|lround|llround|floor|ceil|trunc|qRound|qFuzzyCompare|qFuzzyIsNull)\\s*\\(\\s*[\\w.:>-]*$name"
)

# Every top folder is an area of the system, a new one as soon as it is there, but those that
# hold none of its code: the build's own folders, the data, docs and scripts, and the benchmarks
# (they measure the system; like its tests, they are not it).
present=()
for dir in */; do
  area=${dir%/}
  case $area in build | build-* | build_* | cmake | data | docs | scripts | bench) continue ;; esac
  [ -e "$area/CMakeCache.txt" ] && continue # a build folder of another name
  present+=("$area")
done
files=$(find "${present[@]}" \( -name '*.h' -o -name '*.cpp' \) | grep -v -E '/(tests|testing)/' |
        grep -v -E '^core/(Money|DecimalDigits|NumberText|Rounding)\.' | sort)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every line as "file:line:text", comments out; a second copy with string literals emptied, for
# the rules about C++ operators (SQL text is no C++ arithmetic).
# shellcheck disable=SC2086
grep -nH '' $files |
  sed -E -e 's#/\*([^*]|\*[^/])*\*/##g' -e 's#^([^:]+:[0-9]+:)(([^/"]|/[^/"]|"([^"\\]|\\.)*")*)//.*$#\1\2#' \
         -e 's#^([^:]+:[0-9]+:)\s*\*.*$#\1#' >"$work/code"
sed -E 's/"([^"\\]|\\.)*"/""/g' "$work/code" >"$work/operators"

found=0
for rule in "${rules[@]}"; do
  label=${rule%%|*} pattern=${rule#*|}
  source=operators
  [ "$label" = read ] && source=code
  hits=$(grep -P -- "^[^:]+:[0-9]+:.*(?:$pattern)" "$work/$source" || true)
  case $label in
    operated) hits=$(grep -P -- "^[^:]+:[0-9]+:.*(?:$columns|\\b$name\\b)" <<<"$hits" || true) ;;
    # core's conversion on the line, or a money value (a member chain from an amount's name)
    # converted for a column or a cell.
    read) hits=$(grep -vP -- "^[^:]+:[0-9]+:.*(?:$wrapped)" <<<"$hits" | grep -vP -- "^[^:]+:[0-9]+:.*\\b$name(?:(?:\\.|->)\\w+)*\\s*(?:\\.|->)\\s*toDouble\\(\\)" || true) ;;
  esac
  hits=$(grep -vP -- "^sumcraft/[^:]+:[0-9]+:\\s*double\\s+(?:$dbusMembers)\\s*\\(" <<<"$hits" || true)
  [ -z "$hits" ] && continue
  while IFS= read -r h; do
    text=${h#*:*:}
    echo "${h%%:"$text"}: $label: $(sed -e 's/^\s*//' <<<"$text")"
    found=1
  done <<<"$hits"
done
exit $found
