#!/usr/bin/env bash
# new-site.sh FILE: writes the settings of a new site into FILE unless it exists: the engine
# named by QUILLMARK_ENGINE (sqlite, the default, or postgresql) and a credential port that needs no
# privileges; qmsite adds the site's own scrambler key. Later starts read the engine from the file.
set -euo pipefail
site=$1
[ -f "$site" ] && exit 0
case "${QUILLMARK_ENGINE:-sqlite}" in
  sqlite) engine=sqlite ;;
  postgresql|postgres|pg) engine=postgresql ;;
  *) echo "new-site.sh: QUILLMARK_ENGINE is sqlite or postgresql, not '$QUILLMARK_ENGINE'" >&2; exit 2 ;;
esac
umask 077
mkdir -p "$(dirname "$site")"
printf '[database]\nengine=%s\n\n[credential]\nport=21002\n' "$engine" >"$site"
