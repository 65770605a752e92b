#!/bin/bash
# Runs a command on a private Xvfb display and exits with its status (77 when Xvfb is missing).
# usage: run.sh [--wm] [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARG...]
#   --wm      with the openbox window manager
set -u
. "$(dirname "$0")/session.sh"

wm=0
screen=1280x1024x24
while [ $# -gt 0 ]; do
    case $1 in
        --wm) wm=1; shift ;;
        --screen) screen=$2; shift 2 ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: run.sh [--wm] [--screen WxHxD] COMMAND [ARG...]"; exit 2; }

x_require Xvfb
[ "$wm" = 1 ] && x_require openbox xprop
trap x_stop EXIT
x_start "$screen" || exit 1
[ "$wm" = 1 ] && { x_start_wm || exit 1; }
"$@"
