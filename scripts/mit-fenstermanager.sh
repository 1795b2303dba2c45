#!/usr/bin/env bash
# Runs a command on a screen of its own with a window manager: a virtual X server and openbox, so that a
# window test sees frames, stacking and placement as they are on a desktop (offscreen there are none).
# Usage: scripts/mit-fenstermanager.sh WIDTHxHEIGHT command [args...]
set -euo pipefail
groesse=$1; shift
for p in Xvfb openbox; do
  command -v "$p" >/dev/null || { echo "$p is not installed (scripts/deps.sh installs it)"; exit 1; }
done
fd_datei=$(mktemp)
exec 3>"$fd_datei"
# -noreset: the server does not reset when its last client leaves, which a window manager starting at
# that moment would find as a display it cannot open.
Xvfb -displayfd 3 -screen 0 "${groesse}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
wm_log=$(mktemp)
trap 'kill $wm $xvfb 2>/dev/null || true; rm -f "$fd_datei" "$wm_log"' EXIT
wm=""
# Each waits for the thing itself; the bound only catches a server or window manager that never comes up.
for _ in $(seq 600); do [ -s "$fd_datei" ] && break; sleep 0.1; done
[ -s "$fd_datei" ] || { echo "Xvfb did not come up"; exit 1; }
export DISPLAY=":$(head -n1 "$fd_datei")"
# The window manager owns the screen once it has set its check window on the root. One that ended before
# (the display not to be opened yet) is started again.
bereit=""
for _ in 1 2 3; do
  openbox >>"$wm_log" 2>&1 &
  wm=$!
  for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { bereit=1; break; }
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$bereit" ] && break
done
[ -n "$bereit" ] || { echo "openbox did not take the screen:"; cat "$wm_log"; exit 1; }
# Under a sanitizer build the leak check sees the system's X and D-Bus libraries as well.
export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/fenstermanager-lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=xcb "$@"
