# A private X display for running the real game: Xvfb on a free display number, optionally the
# openbox window manager (frames, focus and close buttons are its business). Sourced by the
# end-to-end tests, the screenshot maker and the installed-package check.
#
#   x_require Xvfb openbox xdotool   # exits 77 (a skipped test) when one is missing
#   x_start [WIDTHxHEIGHTxDEPTH]    # exports DISPLAY; QT_QPA_PLATFORM=xcb
#   x_start_wm                      # openbox on it
#   x_stop                          # ends what x_start and x_start_wm started (call from a trap)
#   x_wait_for SECONDS COMMAND...   # polls COMMAND every 0.1 s until it succeeds

x_pids=""
x_work=""

x_require() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

x_wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

x_start() {
    local screen=${1:-1280x1024x24} attempt pid
    x_work=$(mktemp -d)
    # Xvfb picks a free display number and tells it on a pipe. A server of another test that is
    # still shutting down can unlink the socket of a new server that took its number a moment
    # later, leaving a display nobody can open; so the display is opened once before it is used,
    # and a dead one is replaced by a fresh server.
    for attempt in 1 2 3; do
        rm -f "$x_work/display"
        exec 3>"$x_work/display"
        Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp >"$x_work/xvfb.log" 2>&1 &
        pid=$!
        exec 3>&-
        if ! x_wait_for 10 test -s "$x_work/display"; then
            echo "Xvfb did not start: $(cat "$x_work/xvfb.log")"
            kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
            continue
        fi
        export DISPLAY=":$(head -n1 "$x_work/display")"
        if ! command -v xprop >/dev/null 2>&1 || x_wait_for 5 sh -c 'xprop -root >/dev/null 2>&1'; then
            x_pids="$pid $x_pids"
            unset WAYLAND_DISPLAY
            export QT_QPA_PLATFORM=xcb
            return 0
        fi
        echo "display $DISPLAY could not be opened (attempt $attempt); starting another"
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    echo "no X display could be started: $(cat "$x_work/xvfb.log")"
    return 1
}

x_start_wm() {
    openbox --sm-disable >"$x_work/openbox.log" 2>&1 &
    x_pids="$! $x_pids"
    x_wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' || {
        echo "openbox did not take the display: $(cat "$x_work/openbox.log")"
        return 1
    }
}

x_stop() {
    local pid
    for pid in $x_pids; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    x_pids=""
    [ -n "$x_work" ] && rm -rf "$x_work"
    x_work=""
}
