#!/usr/bin/env bash
# Builds the Debian package vellamor_VERSION_ARCH.deb into dist/ (or the
# folder given as the argument) with dpkg-buildpackage, from a copy of this tree so that the build leaves
# nothing in it. Installs the build tools it needs first (as ./test.sh does).
# The unit tests run during the build unless DEB_BUILD_OPTIONS has nocheck.
# Then: sudo apt install ./dist/vellamor_*.deb
set -euo pipefail
repo=$(cd "$(dirname "$0")" && pwd)
dist=${1:-$repo/dist}
source "$repo/scripts/setup.sh"

install_missing "${build_packages[@]}" "${package_packages[@]}"

version=$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source_dir="$work/vellamor-$version"
mkdir "$source_dir"
# The tree as it stands, edits included, less what debian/source/options
# keeps out of a source package (build folders, packages, npm packages) and git.
tar -C "$repo" --exclude=./.git --exclude=node_modules --exclude='./build*' --exclude=./dist \
    --exclude='./obj-*' -cf - . | tar -C "$source_dir" -xf -

(cd "$source_dir" && dpkg-buildpackage -us -uc -b -jauto)

mkdir -p "$dist"
cp "$work"/vellamor_"$version"_*.deb "$dist/"
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$work"/vellamor_"$version"_*.changes
fi
ls "$dist"/vellamor_"$version"_*.deb
