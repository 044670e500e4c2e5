# Waits of the end-to-end scripts: each polls for the state it needs until a deadline generous
# enough for a busy machine (20 s at least), longer again for a sanitizer build; and what they
# read of processes. Source it with the program's path as $1.

# How much longer the deadlines are: YAGOPLAN_E2E_TIME_SCALE (a whole number) when set (ctest
# sets it for the sanitizer build), 3 for a program built with AddressSanitizer run by hand,
# else 1.
if [ -n "${YAGOPLAN_E2E_TIME_SCALE:-}" ]; then
  e2e_time_scale=$YAGOPLAN_E2E_TIME_SCALE
elif LC_ALL=C grep -q -a -m 1 __asan_init "$1" 2>/dev/null; then
  e2e_time_scale=3
else
  e2e_time_scale=1
fi

# e2e_deadline SECONDS: the deadline in seconds for a wait of SECONDS (20 at least) in this build.
e2e_deadline() { echo $(($1 < 20 ? 20 * e2e_time_scale : $1 * e2e_time_scale)); }

# poll_until SECONDS COMMAND...: runs COMMAND until it succeeds (status 0), or, with status 1,
# until e2e_deadline SECONDS has passed; COMMAND runs once more after the deadline.
poll_until() {
  local end=$((${EPOCHREALTIME/./} + $(e2e_deadline "$1") * 1000000))
  shift
  while [ "${EPOCHREALTIME/./}" -lt "$end" ]; do
    "$@" && return 0
    sleep 0.02
  done
  "$@"
}

# ---- Processes ----

# process_fields PID: the fields of /proc/PID/stat from the state on (the command's name before
# them may hold spaces); nothing once the process is gone.
process_fields() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  echo "${stat##*) }"
}

# process_state PID: its state letter (R, S, T, Z...); nothing once it is gone.
process_state() { local fields; fields=$(process_fields "$1"); echo "${fields%% *}"; }

# process_start_time PID: when the process started (clock ticks since boot), which tells it from
# a later process of the same pid; nothing once it is gone or a zombie.
process_start_time() {
  local fields
  read -ra fields <<<"$(process_fields "$1")"
  [ "${#fields[@]}" -gt 19 ] && [ "${fields[0]}" != Z ] && echo "${fields[19]}"
  return 0
}

child_ended() { ! kill -0 "$1" 2>/dev/null; }

# stop_child PID: ends a child of this shell (SIGTERM, SIGKILL when it stays) and reaps it.
stop_child() {
  kill -CONT "$1" 2>/dev/null
  kill -TERM "$1" 2>/dev/null
  poll_until 20 child_ended "$1" || kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}
