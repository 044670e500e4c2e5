# Private tmux servers for the end-to-end scripts. Each start gets a socket of its own in a
# folder of the script's own: a server started on a socket that a stopped server is still
# leaving often meets that server and exits at once. Stopping a server waits until it and the
# processes of its pane have ended; tmux_cleanup stops every server and removes every socket.
# Needs waits.bash and a fail function.

e2e_tmux_dir=$(mktemp -d "${TMPDIR:-/tmp}/yagoplan-tmux.XXXXXX")
e2e_tmux_count=0
e2e_socket=""
# "PID START_TIME PANE_PID" of each server started: the start time tells the server from a
# later process of the same pid; the pane's process leads the session of the pane's processes.
e2e_tmux_servers=()

tmx() { tmux -S "$e2e_socket" -f /dev/null "$@"; }

# tmux_start SESSION COLUMNS ROWS FOLDER COMMAND: a new server on a fresh socket, with one
# detached session running COMMAND in FOLDER; tmx then talks to that server.
tmux_start() {
  local log started pid pane
  e2e_tmux_count=$((e2e_tmux_count + 1))
  e2e_socket="$e2e_tmux_dir/$e2e_tmux_count"
  log="$e2e_tmux_dir/$e2e_tmux_count.log"
  started=$(tmx new-session -d -P -F '#{pid} #{pane_pid}' -x "$2" -y "$3" -s "$1" -c "$4" "$5" </dev/null 2>"$log") ||
    fail "tmux could not start a server on the socket $e2e_socket: $(cat "$log")"
  read -r pid pane <<<"$started"
  [[ "$pid $pane" =~ ^[0-9]+\ [0-9]+$ ]] ||
    fail "tmux started on the socket $e2e_socket but told no server and pane ('$started')"
  e2e_tmux_servers+=("$pid $(process_start_time "$pid") $pane")
}

tmux_server_gone() { [ "$(process_start_time "$1")" != "$2" ]; }
# session_ended SID: no process of that session is left but zombies.
session_ended() { ! ps -o stat= -s "$1" | grep -q -v '^Z'; }

# tmux_end SERVER: ends one server of e2e_tmux_servers and waits for it and its pane's session.
tmux_end() {
  local pid start pane
  read -r pid start pane <<<"$1"
  if ! tmux_server_gone "$pid" "$start"; then
    kill -TERM "$pid" 2>/dev/null
    poll_until 20 tmux_server_gone "$pid" "$start" || { echo "the tmux server $pid did not exit" >&2; return 1; }
  fi
  poll_until 20 session_ended "$pane" ||
    { echo "the processes of the pane $pane did not end: $(ps -o pid=,args= -s "$pane")" >&2; return 1; }
}

# tmux_stop: stops the server tmx talks to; fails unless it and its pane's processes end.
tmux_stop() {
  tmux_end "${e2e_tmux_servers[-1]}" 2>"$e2e_tmux_dir/stop.log" || fail "$(cat "$e2e_tmux_dir/stop.log")"
  rm -f "$e2e_socket"
}

tmux_cleanup() {
  local server
  for server in "${e2e_tmux_servers[@]}"; do
    tmux_end "$server"
  done
  rm -rf "$e2e_tmux_dir"
}
