# Sourced by run.sh: start_credential_service BIN [SERVER] starts the site's credential service
# (BIN/qmcred, on this machine only, on the port the site's settings name, checking the site's
# role on the PostgreSQL server SERVER, host[:port], by default this machine's) and sets cred_pid; when
# the port is taken it asks who answers there: this site's own service is used as it is (cred_pid
# empty), anything else stops the start with a plain message.
start_credential_service() {
  local bin=$1 server=${2:-} log i
  log=$(mktemp)
  "$bin/qmcred" --listen 127.0.0.1 ${server:+--server "$server"} >"$log" 2>&1 &
  cred_pid=$!
  # It says when it listens, or ends at once when it can't.
  for ((i = 0; i < 600; ++i)); do
    if grep -q 'listening on port' "$log"; then
      rm -f "$log"
      return 0
    fi
    kill -0 "$cred_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$cred_pid" 2>/dev/null; then
    echo "run.sh: the credential service did not start listening:" >&2
    cat "$log" >&2
    kill "$cred_pid" 2>/dev/null || true
    cred_pid=
    rm -f "$log"
    return 1
  fi
  cred_pid=
  local answer=0
  "$bin/qmcred" --check >/dev/null 2>"$log.check" || answer=$?
  if [ "$answer" -eq 0 ]; then
    rm -f "$log" "$log.check"
    return 0
  fi
  echo "run.sh: the site's credential service can't start:" >&2
  if [ "$answer" -eq 3 ]; then cat "$log" >&2; else cat "$log.check" >&2; fi
  rm -f "$log" "$log.check"
  return 1
}
