#!/usr/bin/env bash
# Installs every Debian package that Quillmark needs to build, run and test; with --desktop also
# the desktop LibreOffice, whose windows the report templates are edited and filled in (it takes
# the place of the office without windows, which serves everything else as well).
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail
desktop=0
[ "${1:-}" = --desktop ] && desktop=1

PACKAGES=(
  # toolchain, and Python for the source checks the suite runs
  g++ cmake ninja-build ccache pkg-config git python3
  # the format the suite checks (qm_format) and the checks of scripts/tidy.sh
  clang-format clang-tidy
  # Qt 6, its SQL drivers, its PDF view (print previews) and its Chinese translations (qtbase_zh_CN.qm)
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libgl-dev qt6-pdf-dev qt6-translations-l10n
  # databases: embedded SQLite (also linked for SQL functions) and the PostgreSQL server
  libsqlite3-dev postgresql-15 postgresql-client-15 libpq-dev
  # spreadsheets through LibreOffice UNO (either office will do), its Chinese language pack (the
  # office's windows and dialogs speak Chinese); pdfunite joins the pages of a printout printed to PDF
  "libreoffice-calc-nogui|libreoffice-calc" libreoffice-l10n-zh-cn libreoffice-dev libreoffice-dev-common poppler-utils
  # pinyin initials, archives, hashing
  libicu-dev libarchive-dev libsodium-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  dbus xvfb xdotool
  # Chinese text on screen and in print
  fonts-noto-cjk
)
[ $desktop -eq 1 ] && PACKAGES+=(libreoffice-calc)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# "a|b": either package will do; the first is installed when neither is.
missing=()
for p in "${PACKAGES[@]}"; do
  IFS='|' read -ra choices <<<"$p"
  found=0
  for c in "${choices[@]}"; do
    installed "$c" && found=1 && break
  done
  [ $found -eq 0 ] && missing+=("${choices[0]}")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq "${missing[@]}"
