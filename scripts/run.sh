#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo site on the embedded engine on first run
# (in the user's data folder) and starts Quillmark.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
bin=${QUILLMARK_BUILD_DIR:-$root/build}/bin
"$bin/qmsite" demo
if [ -x "$bin/quillmark" ]; then
  exec "$bin/quillmark" "$@"
fi
echo "The main window is not built yet; the site above is ready for it."
