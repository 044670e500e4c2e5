# Wine for the Windows tests, sourced by the scripts that need it: a prefix of its own under
# the build folder, quiet, no Mono or Gecko prompts; the prefix's server is started and stopped
# by the caller (wine_start / wine_stop), never any other.
#   source scripts/windows/wine.bash BUILD_DIR
wine_build=$(cd "$1" && pwd)
export WINEPREFIX=$wine_build/wine-prefix
export WINEARCH=win64
# Quiet unless the caller asks for Wine's own messages (YAGOPLAN_WINEDEBUG=err+all to look into
# a fault).
export WINEDEBUG=${YAGOPLAN_WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The program's messages in French, the tests' language, even where no locale is set and the
# prefix's interface language (en-US) would choose English.
export LANGUAGE=fr
if [ -x /usr/lib/wine/wine64 ]; then
  export WINELOADER=/usr/lib/wine/wine64
  wine_program=/usr/lib/wine/wine64
  wineserver_program=/usr/lib/wine/wineserver64
else
  wine_program=$(command -v wine64 || command -v wine)
  wineserver_program=$(command -v wineserver)
fi

# wine_server_gone: waits (two minutes at most) until no server of the prefix runs; a new one
# would refuse to start beside one that is still going away.
wine_server_gone() { timeout 120 "$wineserver_program" --wait 2>/dev/null; }

# Creates the prefix once (a minute or two); tries again after a failed start-up.
wine_prepare_prefix() {
  [ -e "$WINEPREFIX/.ready" ] && return 0
  local try
  for try in 1 2 3; do
    rm -rf "$WINEPREFIX"
    if DISPLAY= timeout 600 nice -n 19 "$wine_program" wineboot --init >"$wine_build/wine-prefix.log" 2>&1 &&
      timeout 120 "$wineserver_program" --wait && [ -d "$WINEPREFIX/drive_c/windows/system32" ]; then
      touch "$WINEPREFIX/.ready"
      return 0
    fi
    echo "wine: the prefix could not be made (try $try), trying again" >&2
    "$wineserver_program" --kill 2>/dev/null
    wine_server_gone
  done
  tail -20 "$wine_build/wine-prefix.log" >&2
  return 1
}

# A persistent server for the prefix, so that each program does not pay for its start-up; a
# server that would not start is Wine's own start, tried once more.
wine_start() {
  wine_prepare_prefix || return 1
  local try status
  for try in 1 2; do
    wine_server_gone || { echo "wine: a server of the prefix $WINEPREFIX did not end" >&2; return 1; }
    "$wineserver_program" --persistent </dev/null >"$wine_build/wineserver.log" 2>&1 && return 0
    status=$?
    echo "wine: Wine's start: the server of the prefix $WINEPREFIX would not start (status $status, try $try):" \
      "$(cat "$wine_build/wineserver.log")" >&2
  done
  return 1
}

wine_stop() {
  "$wineserver_program" --kill 2>/dev/null
  wine_server_gone
  return 0
}
