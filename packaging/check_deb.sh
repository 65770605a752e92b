#!/bin/bash
# Installs the game's .deb with apt as a user would, starts the game as its menu entry does
# (the entry's Exec line, the installed program) under Xvfb with openbox until its title window
# appears, then removes the package again. Needs root (CI runs it after `make package`).
#
# usage: packaging/check_deb.sh PATH/TO/vandrosk_VERSION_ARCH.deb
set -u
deb=$(realpath "$1")
here=$(dirname "$0")
. "$here/../tools/x/session.sh"
x_require Xvfb openbox xdotool xprop apt-get dpkg-deb

id=$(sed -n 's/^set(VANDROSK_APP_ID "\(.*\)")$/\1/p' "$here/../CMakeLists.txt")
[ -n "$id" ] || { echo "FAIL: no VANDROSK_APP_ID in CMakeLists.txt"; exit 1; }
package=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
echo "== $package $version: depends on $(dpkg-deb -f "$deb" Depends)"

work=$(mktemp -d)
game_pid=""
installed=0
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    x_stop
    if [ "$installed" = 1 ]; then
        echo "== apt-get remove $package"
        DEBIAN_FRONTEND=noninteractive apt-get remove -y --purge "$package" >/dev/null ||
            echo "FAIL: could not remove $package"
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -s "$work/game.log" ] && { echo "game output:"; cat "$work/game.log"; }
    exit 1
}

echo "== apt-get install $deb"
installed=1
DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log"
    fail "apt-get install"
}

entry=/usr/share/applications/$id.desktop
for f in /usr/bin/vandrosk "$entry" /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/icons/hicolor/256x256/apps/$id.png; do
    dpkg -S "$f" >/dev/null 2>&1 || fail "$f is not installed by $package"
done
shown=$(/usr/bin/vandrosk --version) || fail "vandrosk --version"
[ "$shown" = "Vandrosk $version" ] || fail "vandrosk --version says \"$shown\", the package is $version"
echo "installed: $shown"

# The menu entry's command, run with the system's PATH only: the installed game.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$exec_line" ] || fail "the menu entry has no Exec line"

x_start || fail "no display"
x_start_wm || fail "no window manager"
(cd / && exec env PATH=/usr/bin:/bin $exec_line) >"$work/game.log" 2>&1 &
game_pid=$!
title_window() { xdotool search --onlyvisible --name "^Vandrosk $version\$" 2>/dev/null | head -n1; }
x_wait_for 15 sh -c "xdotool search --onlyvisible --name '^Vandrosk $version\$' >/dev/null 2>&1" ||
    fail "the installed game showed no window named \"Vandrosk $version\""
window=$(title_window)
[ "$(readlink -f /proc/$game_pid/exe)" = /usr/bin/vandrosk ] || fail "not the installed game"
# The desktop ties the window to its menu entry by the window's class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
[ "$class" = "$wm_class" ] || fail "the window's class is \"$class\", the menu entry says \"$wm_class\""
echo "PASS: \"$exec_line\" from the menu entry showed the title window (class $class)"
