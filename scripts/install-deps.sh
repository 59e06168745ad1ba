#!/bin/sh
# Installs what a fresh Debian 12 machine lacks to build and test the program.
set -eu

# clang-format checks the sources' format; desktop-file-utils and appstream
# validate the launcher and the metainfo; dpkg-dev derives the Debian package's
# dependencies; Qt's translations make its own dialogs and menus Russian.
PACKAGES="build-essential cmake qt6-base-dev libgtest-dev libbenchmark-dev fonts-dejavu-core desktop-file-utils appstream dpkg-dev clang-format qt6-translations-l10n"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
