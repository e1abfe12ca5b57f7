#!/usr/bin/env bash
# Installs every Debian package that Quillmark needs to build, run and test.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build ccache pkg-config git
  # Qt 6, its SQL drivers and its Chinese translations (qtbase_zh_CN.qm)
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libgl-dev qt6-translations-l10n
  # databases: embedded SQLite (also linked for SQL functions) and the PostgreSQL server
  libsqlite3-dev postgresql-15 postgresql-client-15 libpq-dev
  # spreadsheets through LibreOffice UNO; pdfunite joins the pages of a printout printed to PDF
  libreoffice-calc-nogui libreoffice-dev libreoffice-dev-common poppler-utils
  # pinyin initials, archives, hashing
  libicu-dev libarchive-dev libsodium-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  dbus xvfb xdotool
  # Chinese text on screen and in print
  fonts-noto-cjk
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq "${missing[@]}"
