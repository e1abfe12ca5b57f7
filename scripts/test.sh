#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL cluster and a private D-Bus
# session, and runs the whole suite; every database test runs on SQLite and on PostgreSQL.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# What is tested is built warning-free: any warning fails the build.
QUILLMARK_WERROR=ON "$root/scripts/build.sh"
build=${QUILLMARK_BUILD_DIR:-$root/build}

pgdir=$(mktemp -d /tmp/quillmark-pg.XXXXXX)
cleanup() { "$root/scripts/pg-cluster.sh" stop "$pgdir"; rm -rf "$pgdir"; }
trap cleanup EXIT
port=$("$root/scripts/pg-cluster.sh" start "$pgdir" any)
# The system signs in as the site's own role; the cluster's superuser only sets the site up.
"$root/scripts/pg-cluster.sh" role "$pgdir" "$port" "$build/bin"

export QUILLMARK_TEST_PG="127.0.0.1:$port"
export QT_QPA_PLATFORM=offscreen
dbus-run-session -- ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
