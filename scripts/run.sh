#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo site on first run (embedded engine, in the
# user's data folder or $QUILLMARK_DATA; with QUILLMARK_ENGINE=postgresql on the server named by
# QUILLMARK_SERVER, host[:port]), starts the site's credential service and Quillmark. The first
# run prints the demo user's code and password. On PostgreSQL the site is set up by the server's
# superuser (QUILLMARK_ADMIN_PASSWORD) and served as the site's own role (QUILLMARK_DB_PASSWORD);
# a workstation whose server is another machine starts Quillmark alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${QUILLMARK_BUILD_DIR:-$root/build}/bin
export QUILLMARK_SITE=${QUILLMARK_SITE:-$bin/site.ini}

if [ "${QUILLMARK_RUN_STAGE:-}" != launch ]; then
  # The desktop office: report templates are edited and filled in its windows.
  "$root/scripts/install-deps.sh" --desktop
  # The programs only; the test command builds the tests and benchmarks.
  "$root/scripts/build.sh" qm_programs
  # A new site's settings name its engine and a credential port that needs no privileges; qmsite
  # adds the site's own scrambler key when it creates the site.
  "$root/scripts/new-site.sh" "$QUILLMARK_SITE"
  # Brenvio serves Quillmark on the session bus, and Sumcraft fills the demo's reports there;
  # without a session the rest runs in one of its own.
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    QUILLMARK_RUN_STAGE=launch exec dbus-run-session -- "$0" "$@"
  fi
fi

"$bin/qmsite" workstation ${QUILLMARK_SERVER:+"$QUILLMARK_SERVER"} >/dev/null

# A workstation of a PostgreSQL site on another machine only starts Quillmark: the site is set up,
# and its credential service runs, on the server.
engine=${QUILLMARK_ENGINE:-$(sed -n 's/^engine=//p' "$QUILLMARK_SITE" | head -n 1)}
host=${QUILLMARK_SERVER:-localhost}
case "$host" in \[*\]:*) host=${host%:*} ;; *:*:*) ;; *:*) host=${host%:*} ;; esac
case "$engine:$host" in
  postgres*:localhost | postgres*:127.* | postgres*:::1 | postgres*:\[::1\] | sqlite:* | :*) ;;
  postgres*:*) exec "$bin/quillmark" "$@" ;;
esac

server=()
[ -n "${QUILLMARK_SERVER:-}" ] && server=(--server "$QUILLMARK_SERVER")
"$bin/qmsite" demo "${server[@]}"

# The credential service of the site, on this machine only; when its port is taken, the site's
# own service may be running already, and anything else there stops the start.
. "$root/scripts/credential-service.sh"
cred_pid=
cleanup() { [ -n "$cred_pid" ] && kill "$cred_pid" 2>/dev/null || true; }
trap cleanup EXIT
start_credential_service "$bin" "${QUILLMARK_SERVER:-}" || exit 1
"$bin/quillmark" "$@"
