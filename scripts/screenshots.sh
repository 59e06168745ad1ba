#!/bin/sh
# Takes the README's screenshots of the window on virtual displays with a
# window manager: 1366 × 768 at 100 % and 1920 × 1080 at 150 %, after a plot
# and a system whose solutions go to the results; and 1366 × 768 with the
# pointer's readout snapped to a root of the plot. Needs xvfb, openbox,
# xdotool and imagemagick; run after a build.
set -eu
cd "$(dirname "$0")/.."
exe="$(pwd)/build/release/app/algebra-workbench"
[ -x "$exe" ] || { echo "build the program first: $exe" >&2; exit 2; }

if [ "${1:-}" != "--on-display" ]; then
    xvfb-run -a -s "-screen 0 1366x768x24" "$0" --on-display docs/screen-1366x768.png 1
    xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --on-display docs/screen-1920x1080-150.png 1.5
    xvfb-run -a -s "-screen 0 1366x768x24" "$0" --on-display docs/readout-1366x768.png 1 readout
    # The README's and the metadata's picture of the window is the first.
    cp docs/screen-1366x768.png docs/screenshot.png
    exit 0
fi

out="$2"
# Settings and kept lessons of their own: the window opens at its first size,
# with no lesson to offer back.
private="$(mktemp -d)"
trap 'rm -rf "$private"' EXIT
export XDG_CONFIG_HOME="$private/config" XDG_DATA_HOME="$private/data"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
QT_SCALE_FACTOR="$3" "$exe" >/dev/null 2>&1 &
app=$!
sleep 2
keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
answer() { xdotool type --delay 60 -- "$1"; keys Return; }
# ввод коэффицентов: a = 1, b = -5, c = 4; then квадратичная функция.
keys F10 Right Right Right Right Right Right Return
answer 1; answer -5; answer 4
keys F10 Right Right Return
sleep 1
keys Return
sleep 2
if [ "${4:-}" = readout ]; then
    # The crosshair from the canvas's middle, on the x axis, 150 pixels right
    # to the root 4.0, with the pointer away from the canvas.
    xdotool mousemove 1360 760
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do xdotool key shift+Right; done
    sleep 1
    import -window root png:"$out"
    kill "$app" "$wm"
    exit 0
fi
# система суммы квадратов и произведения чисел with 13 and 6, through its messages.
keys F10 End Left Left Left Left Left Return
answer 13; answer 6
keys Return Return Return Return Return
sleep 1
import -window root png:"$out"
kill "$app" "$wm"
