#!/bin/sh
# Checks what a user installs: validates the launcher, the MIME type of the
# examples' scripts and the AppStream metadata, builds the Debian package from
# a configured release build and checks that it holds the program's files, its
# copyright in Debian's machine-readable format, the worked example and the
# derived dependencies, and that LICENSE, the copyright file and the metadata
# name one licence.
#
#   scripts/check-package.sh [BUILD_DIR]     (build/release by default)
set -eu
cd "$(dirname "$0")/.."
build="${1:-build/release}"

desktop-file-validate data/algebra-workbench.desktop
# The scripts' type: read by the desktop's own tool, which must find its glob.
share="$(mktemp -d)"
trap 'rm -rf "$share"' EXIT
mkdir -p "$share/mime/packages"
cp data/algebra-workbench-script.xml "$share/mime/packages/algebra-workbench.xml"
xmllint --noout "$share/mime/packages/algebra-workbench.xml"
XDG_DATA_HOME="$share" update-mime-database "$share/mime" 2>"$share/errors"
[ ! -s "$share/errors" ] || { cat "$share/errors" >&2; exit 1; }
grep -q '^text/x-algebra-workbench-script:\*\.script$' "$share/mime/globs" ||
    { echo "no *.script glob for text/x-algebra-workbench-script" >&2; exit 1; }
grep -q '^MimeType=text/x-algebra-workbench-script;$' data/algebra-workbench.desktop ||
    { echo "the launcher does not open text/x-algebra-workbench-script" >&2; exit 1; }
rm -rf "$share"
trap - EXIT
# The component's id is the desktop entry's name, without an organisation's
# reverse domain, on purpose; everything else must pass as it stands.
metainfo="$build/data/algebra-workbench.metainfo.xml"
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo"
# A home page is named only when one is configured (-DAW_HOMEPAGE), never a made-up one.
if grep -Eq '<(url|image)[^>]*>[^<]*(\.example|\.invalid|localhost)' "$metainfo"; then
    echo "$metainfo names a placeholder address" >&2; exit 1
fi

rm -f "$build"/algebra-workbench_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
set -- "$build"/algebra-workbench_*.deb
[ -f "$1" ] || { echo "no package built in $build" >&2; exit 1; }
deb="$1"

contents="$(dpkg-deb -c "$deb")"
missing=""
for f in usr/bin/algebra-workbench \
         usr/share/applications/algebra-workbench.desktop \
         usr/share/mime/packages/algebra-workbench.xml \
         usr/share/metainfo/algebra-workbench.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/algebra-workbench.svg \
         usr/share/icons/hicolor/16x16/apps/algebra-workbench.png \
         usr/share/icons/hicolor/48x48/apps/algebra-workbench.png \
         usr/share/icons/hicolor/256x256/apps/algebra-workbench.png \
         usr/share/doc/algebra-workbench/copyright \
         usr/share/doc/algebra-workbench/examples/lesson.script; do
    printf '%s\n' "$contents" | grep -q " \./$f\$" || missing="$missing $f"
done
[ -z "$missing" ] || { echo "$deb lacks:$missing" >&2; exit 1; }

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
doc="$unpacked/usr/share/doc/algebra-workbench"
cmp -s "$doc/examples/lesson.script" docs/lesson.script \
    || { echo "$deb: its examples/lesson.script is not docs/lesson.script" >&2; exit 1; }
# LICENSE is the GPL's own text; the copyright file parses as Debian's format
# and gives the program (Files: *) the licence the metadata names, with every
# licence it names spelt out.
cmp -s LICENSE /usr/share/common-licenses/GPL-3 \
    || { echo "LICENSE is not the text of the GNU GPL, version 3" >&2; exit 1; }
license="$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")"
# Debian's own Python, which python3-debian serves.
/usr/bin/python3 - "$doc/copyright" "$license" <<'EOF'
import sys
from debian.copyright import Copyright

path, license = sys.argv[1], sys.argv[2]
with open(path, encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)
program = copyright.find_files_paragraph("app/main.cpp")
if program is None or program.license.synopsis != license:
    sys.exit(f"{path}: the program's licence is not {license}, which the metadata names")
spelt = {p.license.synopsis for p in copyright.all_license_paragraphs()}
for files in copyright.all_files_paragraphs():
    if not files.license.text and files.license.synopsis not in spelt:
        sys.exit(f"{path}: no text for the licence {files.license.synopsis}")
EOF

# The dependencies come from the executable's libraries, Qt's among them.
depends="$(dpkg-deb -f "$deb" Depends)"
case "$depends" in
    *libqt6widgets6*) ;;
    *) echo "$deb: no Qt in its dependencies: $depends" >&2; exit 1 ;;
esac
echo "package ok: $deb"
echo "  Depends: $depends"
