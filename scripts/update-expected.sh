#!/bin/sh
# Writes the expected transcripts of the replay sessions named on the command
# line from what the program prints now; read the diff before committing it.
#
#   scripts/update-expected.sh graphs/quartic_roots shell/screen ...
#   scripts/update-expected.sh tests/replay/sessions/graphs/*.script
#
# A session is named by its path under tests/replay/sessions without the
# extension, or by the path of its .script or .expected file. The program is
# built first in build/release (or in $AW_BUILD_DIR).
set -eu
cd "$(dirname "$0")/.."
[ "$#" -gt 0 ] || { echo "usage: $0 SESSION..." >&2; exit 64; }

sessions=tests/replay/sessions
build="${AW_BUILD_DIR:-build/release}"
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target algebra-workbench -j 3 >/dev/null
exe="$build/app/algebra-workbench"
export QT_QPA_PLATFORM=offscreen

for name in "$@"; do
    name="${name#"$sessions"/}"
    name="${name%.script}"
    name="${name%.expected}"
    script="$sessions/$name.script"
    [ -f "$script" ] || { echo "no session $script" >&2; exit 1; }
    # A script that starts with "# exit N" ends with status N on purpose.
    want=0
    first="$(head -n 1 "$script")"
    case "$first" in "# exit "*) want="${first#"# exit "}" ;; esac
    status=0
    "$exe" --replay "$script" >"$sessions/$name.expected" 2>/dev/null || status=$?
    [ "$status" = "$want" ] || echo "$name: exit status $status, not $want" >&2
    echo "wrote $sessions/$name.expected"
done
