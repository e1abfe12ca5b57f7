#!/usr/bin/env bash
# A PostgreSQL cluster private to one test run: start <dir> <port> | role <dir> <port> <bin> |
# stop <dir>. With the port "any", start tries ports at random until the server listens on one,
# and prints the port it took. Its superuser is postgres, trusted on local connections as every
# role but one (below); the server logs to <dir>/server.log. "role"
# makes a site's own role, quillmark, as a site's administrator does with <bin>/qmsite: the suite
# signs in as that role, no superuser. Works as root (the server runs as the postgres user) and as
# an ordinary user.
set -euo pipefail
bin=/usr/lib/postgresql/15/bin
cmd=$1 dir=$2

as_pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case "$cmd" in
  start)
    port=$3
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
    as_pg "$bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log"
    # One role of the suite, qmt_password_role, signs in with its password as a site's role does.
    hba="$dir/data/pg_hba.conf"
    as_pg sh -c "{ echo 'host all qmt_password_role 127.0.0.1/32 scram-sha-256'; cat '$hba'; } >'$hba.new' && mv '$hba.new' '$hba'"
    tries=1
    [ "$port" = any ] && tries=10
    for ((try = 1; try <= tries; try++)); do
      p=$port
      # Another program may hold a port picked at random; the next try picks another.
      [ "$port" = any ] && p=$((20000 + RANDOM % 30000))
      if as_pg "$bin/pg_ctl" -D "$dir/data" -w -l "$dir/server.log" \
        -o "-p $p -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" start >/dev/null; then
        [ "$port" = any ] && echo "$p"
        exit 0
      fi
    done
    tail -n 5 "$dir/server.log" >&2
    exit 1
    ;;
  role)
    port=$3 bin=$4
    QUILLMARK_SITE="$dir/site.ini" "$bin/qmsite" role --engine postgresql --server "127.0.0.1:$port" \
      --admin postgres --role quillmark >/dev/null
    ;;
  stop)
    as_pg "$bin/pg_ctl" -D "$dir/data" -m fast stop >/dev/null || true
    ;;
  *) echo "usage: $0 start <dir> <port>|any | role <dir> <port> <bin> | stop <dir>" >&2; exit 2 ;;
esac
