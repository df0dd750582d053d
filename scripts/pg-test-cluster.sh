#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests.
#   scripts/pg-test-cluster.sh start DIR   initdb in DIR (made if missing) and start
#                                          the server on a Unix socket in DIR only
#   scripts/pg-test-cluster.sh stop DIR    stop it and remove DIR
# The server runs as an unprivileged user: the caller when it is not root,
# else the "postgres" system user of the Debian package (made if missing).
# It listens on no TCP port; the socket folder DIR is the host of the tests'
# URIs (postgresql:///DATABASE?host=DIR), and the socket trusts every local
# user (nothing but the socket reaches the server). Start prints the server's
# log and fails when the server does not answer within the timeout.
set -euo pipefail
action=${1:-}
dir=${2:-}
if [ -z "$action" ] || [ -z "$dir" ]; then
  echo "usage: $0 start|stop DIR" >&2
  exit 2
fi
bindir=${PG_BINDIR:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
  echo "pg-test-cluster: no PostgreSQL server found (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
timeout_s=${PG_START_TIMEOUT:-60}

as_server() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

case "$action" in
  start)
    if [ "$(id -u)" -eq 0 ] && ! id postgres >/dev/null 2>&1; then
      useradd --system --home-dir /var/lib/postgresql --shell /usr/sbin/nologin postgres
    fi
    # A cluster left by an interrupted run is stopped and made afresh.
    if [ -f "$dir/data/postmaster.pid" ]; then
      as_server "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    if [ "$(id -u)" -eq 0 ]; then
      chown postgres "$dir"
      # The server's user must reach the folder through every parent.
      p=$dir
      while [ "$p" != / ]; do
        p=$(dirname "$p")
        chmod o+x "$p" 2>/dev/null || true
      done
    fi
    chmod 0711 "$dir"
    as_server "$bindir/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || {
      cat "$dir/initdb.log" >&2
      exit 1
    }
    # No TCP port; the socket in DIR, open to every local user.
    as_server "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t "$timeout_s" \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c unix_socket_permissions=0777 -c max_connections=200 -c fsync=off -c full_page_writes=off -c synchronous_commit=off" \
      start >/dev/null || {
      echo "pg-test-cluster: the server did not start" >&2
      cat "$dir/server.log" >&2 || true
      exit 1
    }
    for _ in $(seq "$timeout_s"); do
      if "$bindir/pg_isready" -q -h "$dir" -U postgres; then
        exit 0
      fi
      sleep 1
    done
    echo "pg-test-cluster: the server does not answer on $dir" >&2
    cat "$dir/server.log" >&2 || true
    exit 1
    ;;
  stop)
    if [ -f "$dir/data/postmaster.pid" ]; then
      as_server "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null || true
    fi
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
