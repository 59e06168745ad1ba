#!/bin/sh
# Installs what a fresh Debian 12 machine lacks to build, test and package the
# program, saying first what it will download.
set -eu

# git lists the tracked sources whose format clang-format checks;
# desktop-file-utils and appstream validate the launcher and the metainfo,
# shared-mime-info and libxml2-utils the scripts' MIME type; dpkg-dev and file
# let CPack make the Debian package and derive its dependencies,
# python3-debian reads its copyright file back; Qt's translations make its own
# dialogs and menus Russian; Qt's private headers let the window's tests
# switch accessibility on offscreen; poppler-utils lets the tests read the
# images and text of the sheet's PDF.
PACKAGES="build-essential cmake git qt6-base-dev libgtest-dev libbenchmark-dev fonts-dejavu-core desktop-file-utils appstream dpkg-dev file python3-debian clang-format qt6-translations-l10n qt6-base-private-dev shared-mime-info libxml2-utils poppler-utils"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

as_root=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "$0: installing$missing needs root: run it as root, or install sudo" >&2; exit 1; }
    as_root="sudo"
fi
# The non-interactive front end is passed through sudo too, so that no package
# stops to ask a question.
apt_get() { $as_root env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }

echo "Missing Debian packages:$missing"
apt_get update -qq
# What apt will fetch, with the packages these need, before it fetches it.
apt_get install -y -qq --no-install-recommends --print-uris $missing | awk '
    /^'\''/ { n++; bytes += $3 }
    END { printf "To download: %d packages (these and what they need), %.0f MB; then apt installs them\n", n, bytes / 1e6 }'
apt_get install -y --no-install-recommends $missing
