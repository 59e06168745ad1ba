#!/bin/sh
# Checks what a user installs: validates the launcher and the AppStream
# metadata, builds the Debian package from a configured release build and
# checks that it holds the program's files and derived dependencies.
#
#   scripts/check-package.sh [BUILD_DIR]     (build/release by default)
set -eu
cd "$(dirname "$0")/.."
build="${1:-build/release}"

desktop-file-validate data/algebra-workbench.desktop
# The component's id is the desktop entry's name, without an organisation's
# reverse domain, on purpose; everything else must pass as it stands.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$build/data/algebra-workbench.metainfo.xml"

rm -f "$build"/algebra-workbench_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
set -- "$build"/algebra-workbench_*.deb
[ -f "$1" ] || { echo "no package built in $build" >&2; exit 1; }
deb="$1"

contents="$(dpkg-deb -c "$deb")"
missing=""
for f in usr/bin/algebra-workbench \
         usr/share/applications/algebra-workbench.desktop \
         usr/share/metainfo/algebra-workbench.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/algebra-workbench.svg \
         usr/share/icons/hicolor/16x16/apps/algebra-workbench.png \
         usr/share/icons/hicolor/48x48/apps/algebra-workbench.png \
         usr/share/icons/hicolor/256x256/apps/algebra-workbench.png; do
    printf '%s\n' "$contents" | grep -q " \./$f\$" || missing="$missing $f"
done
[ -z "$missing" ] || { echo "$deb lacks:$missing" >&2; exit 1; }

# The dependencies come from the executable's libraries, Qt's among them.
depends="$(dpkg-deb -f "$deb" Depends)"
case "$depends" in
    *libqt6widgets6*) ;;
    *) echo "$deb: no Qt in its dependencies: $depends" >&2; exit 1 ;;
esac
echo "package ok: $deb"
echo "  Depends: $depends"
