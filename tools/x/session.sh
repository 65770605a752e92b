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
    local screen=${1:-1280x1024x24} attempt n pid tries
    x_require xdpyinfo
    x_work=$(mktemp -d)
    # A display number picked at random from a wide range, not the first free one: Xvfb's own
    # search for a free number (-displayfd) makes a new server unlink the socket of a running one
    # while it tries that number, and CI runs several displays side by side (the end-to-end tests
    # beside the Clang tests' and the package check's). A number whose lock is held is refused by
    # Xvfb itself, and another is tried; the display is opened once before it is used.
    for attempt in 1 2 3 4 5 6 7 8; do
        n=$((100 + (RANDOM * 32768 + RANDOM + $$) % 9000))
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "$screen" -nolisten tcp >"$x_work/xvfb.log" 2>&1 &
        pid=$!
        tries=100
        while ((tries-- > 0)) && kill -0 "$pid" 2>/dev/null; do
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                x_pids="$pid $x_pids"
                export DISPLAY=":$n"
                unset WAYLAND_DISPLAY
                export QT_QPA_PLATFORM=xcb
                return 0
            fi
            sleep 0.1
        done
        echo "display :$n could not be started (attempt $attempt): $(cat "$x_work/xvfb.log")"
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    echo "no X display could be started"
    return 1
}

x_start_wm() {
    local attempt pid
    # openbox has been seen, on a loaded CI machine with several displays running, to fail at
    # once to open a display that had just answered; a second start finds it.
    for attempt in 1 2 3; do
        openbox --sm-disable >"$x_work/openbox.log" 2>&1 &
        pid=$!
        if x_wait_for 10 sh -c "kill -0 $pid 2>/dev/null && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'"; then
            x_pids="$pid $x_pids"
            return 0
        fi
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
        echo "openbox did not take the display $DISPLAY (attempt $attempt): $(cat "$x_work/openbox.log")"
        sleep 0.5
    done
    return 1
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
