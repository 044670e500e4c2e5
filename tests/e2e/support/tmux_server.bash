# Private tmux servers for the end-to-end scripts. Each start gets a socket of its own in a
# folder of the script's own: a server started on a socket that a stopped server is still
# leaving often meets that server and exits at once. tmux_cleanup stops every server and
# removes every socket. Needs waits.bash and a fail function.

e2e_tmux_dir=$(mktemp -d "${TMPDIR:-/tmp}/yagoplan-tmux.XXXXXX")
e2e_tmux_count=0
e2e_socket=""
# "PID START_TIME" of each server started, to tell it from a later process of the same pid.
e2e_tmux_servers=()

tmx() { tmux -S "$e2e_socket" -f /dev/null "$@"; }

# tmux_start SESSION COLUMNS ROWS FOLDER COMMAND: a new server on a fresh socket, with one
# detached session running COMMAND in FOLDER; tmx then talks to that server.
tmux_start() {
  local log pid
  e2e_tmux_count=$((e2e_tmux_count + 1))
  e2e_socket="$e2e_tmux_dir/$e2e_tmux_count"
  log="$e2e_tmux_dir/$e2e_tmux_count.log"
  pid=$(tmx new-session -d -P -F '#{pid}' -x "$2" -y "$3" -s "$1" -c "$4" "$5" </dev/null 2>"$log") ||
    fail "tmux could not start a server on the socket $e2e_socket: $(cat "$log")"
  [[ "$pid" =~ ^[0-9]+$ ]] || fail "tmux started on the socket $e2e_socket but gave no server pid ('$pid')"
  e2e_tmux_servers+=("$pid $(process_start_time "$pid")")
}

tmux_server_gone() { [ "$(process_start_time "$1")" != "$2" ]; }

# tmux_stop: stops the server tmx talks to and waits until it has exited.
tmux_stop() {
  local pid start
  read -r pid start <<<"${e2e_tmux_servers[-1]}"
  tmx kill-server 2>/dev/null
  poll_until 20 tmux_server_gone "$pid" "$start" || fail "the tmux server $pid on $e2e_socket did not exit"
  rm -f "$e2e_socket"
}

tmux_cleanup() {
  local server pid start
  for server in "${e2e_tmux_servers[@]}"; do
    read -r pid start <<<"$server"
    tmux_server_gone "$pid" "$start" && continue
    kill -TERM "$pid" 2>/dev/null
    poll_until 20 tmux_server_gone "$pid" "$start" || echo "tmux server $pid did not exit" >&2
  done
  rm -rf "$e2e_tmux_dir"
}
