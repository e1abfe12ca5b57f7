#!/usr/bin/env bash
# new-site.sh FILE: writes the settings of a new site into FILE unless it exists: the engine
# named by QUILLMARK_ENGINE (sqlite, the default, or postgresql) and the credential port named by
# QUILLMARK_CREDENTIAL_PORT (21002 by default, which needs no privileges; a second site on the
# same machine names another); qmsite adds the site's own scrambler key. Later starts read the
# engine and the port from the file.
set -euo pipefail
site=$1
[ -f "$site" ] && exit 0
case "${QUILLMARK_ENGINE:-sqlite}" in
  sqlite) engine=sqlite ;;
  postgresql|postgres|pg) engine=postgresql ;;
  *) echo "new-site.sh: QUILLMARK_ENGINE is sqlite or postgresql, not '$QUILLMARK_ENGINE'" >&2; exit 2 ;;
esac
port=${QUILLMARK_CREDENTIAL_PORT:-21002}
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1024 ] || [ "$port" -gt 65535 ]; then
  echo "new-site.sh: QUILLMARK_CREDENTIAL_PORT is a port from 1024 to 65535, not '$port'" >&2; exit 2
fi
umask 077
mkdir -p "$(dirname "$site")"
printf '[database]\nengine=%s\n\n[credential]\nport=%s\n' "$engine" "$port" >"$site"
