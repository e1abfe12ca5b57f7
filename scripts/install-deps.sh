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
  # tests and benchmarks; the program tried on a virtual display (xwd takes its screenshots,
  # openbox gives its windows the × and Alt+F4 a user has)
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  dbus xvfb xdotool x11-apps openbox
  # Chinese text on screen and in print
  fonts-noto-cjk
)
[ $desktop -eq 1 ] && PACKAGES+=(libreoffice-calc)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# "a|b": either package will do; the first is installed when neither is.
missing_packages() {
  missing=()
  for p in "${PACKAGES[@]}"; do
    IFS='|' read -ra choices <<<"$p"
    found=0
    for c in "${choices[@]}"; do
      installed "$c" && found=1 && break
    done
    [ $found -eq 0 ] && missing+=("${choices[0]}")
  done
  return 0
}

# Whether another installation holds one of the package system's locks: /proc/locks names each
# held lock by its file's device and inode.
lock_held() {
  local f inode
  for f in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock; do
    inode=$(stat -c %i "$f" 2>/dev/null) || continue
    grep -q ":$inode " /proc/locks 2>/dev/null && return 0
  done
  return 1
}

missing_packages
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)
# Another installation running (an update, another engineer's run) holds the lock: apt waits
# for it rather than stopping the start.
LOCK_MINUTES=${QUILLMARK_APT_LOCK_MINUTES:-15}
APT=(apt-get -o DPkg::Lock::Timeout=$((LOCK_MINUTES * 60)))
# apt-get update knows no such wait for the lists' lock: the script waits for it itself.
wait_for_lock() {
  local waited=0
  lock_held || return 0
  echo "Another installation holds the package lock: waiting for it to finish (up to $LOCK_MINUTES minutes)..."
  while lock_held && [ $waited -lt $((LOCK_MINUTES * 60)) ]; do
    sleep 2
    waited=$((waited + 2))
  done
  return 0
}
echo "Installing: ${missing[*]}"
status=0
wait_for_lock
"${SUDO[@]}" "${APT[@]}" update -qq || status=$?
wait_for_lock
[ $status -eq 0 ] && { DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" "${APT[@]}" install -y -qq "${missing[@]}" || status=$?; }
# What counts is what is there now: the other installation may have put in what this one could
# not, or apt may have left something out.
missing_packages
if [ ${#missing[@]} -gt 0 ]; then
  echo "Still missing after the installation: ${missing[*]}" >&2
  exit 1
fi
[ $status -ne 0 ] && echo "apt-get ended with status $status, but every package needed is installed."
exit 0
