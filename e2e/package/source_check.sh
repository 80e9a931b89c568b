#!/usr/bin/env bash
# The source package and the package's terms, checked from the tree: a used
# tree (npm packages, build folders, packages made) still gives a clean
# source package; debian/copyright carries the Hershey fonts' terms as
# their package states them; the build dependencies cover what the build
# and its checks use.
set -u
repo=$(cd "$(dirname "$0")/../.." && pwd)
command -v dpkg-source >/dev/null || { echo "skipped: dpkg-source missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
version=$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)

# A copy of the tree as a developer has it after the tests and a package build.
tree=$work/vellamor-$version
mkdir "$tree"
tar -C "$repo" --exclude=./.git --exclude=node_modules --exclude='./build*' --exclude=./dist \
    -cf - . | tar -C "$tree" -xf -
for junk in e2e/web/node_modules/puppeteer-core build build-web/site dist obj-x86_64-linux-gnu; do
    mkdir -p "$tree/$junk"
    echo junk >"$tree/$junk/file.js"
done
(cd "$work" && dpkg-source -b "vellamor-$version" >"$work/source.log" 2>&1) ||
    { cat "$work/source.log"; fail "dpkg-source -b"; }
listing=$(tar -tf "$work/vellamor_$version.tar.xz") || fail "no source tarball"
stray=$(grep -E '/(node_modules|build|build-web|dist|obj-[^/]*)/' <<<"$listing")
[ -z "$stray" ] || fail "the source package carries: $(head -3 <<<"$stray")"
grep -q "^vellamor-$version/debian/control$" <<<"$listing" || fail "the source package lacks debian/control"

# The Hershey fonts' terms, line for line as hershey-fonts-data gives them.
theirs=/usr/share/doc/hershey-fonts-data/copyright
if [ -f "$theirs" ]; then
    terms=$(sed -n '/^ This distribution of the Hershey Fonts/,/ASCII numbers\.$/p' "$theirs")
    [ -n "$terms" ] || fail "no licence found in $theirs"
    grep -qF -- "$terms" "$repo/debian/copyright" || fail "debian/copyright lacks the Hershey terms verbatim"
    # grep -F matches line by line; the whole block must stand together.
    python3 - "$repo/debian/copyright" "$theirs" <<'PY' || fail "debian/copyright breaks up the Hershey terms"
import re, sys
ours, theirs = (open(p, encoding="utf-8").read() for p in sys.argv[1:])
m = re.search(r"^ This distribution of the Hershey Fonts.*?ASCII numbers\.$", theirs, re.S | re.M)
sys.exit(0 if m and m.group(0) in ours else 1)
PY
fi

# Build dependencies: the CMake the top file asks for, the X11 library the
# window links, and the print server the printing tests start.
control=$repo/debian/control
needed=$(sed -n 's/^cmake_minimum_required(VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
grep -q "cmake (>= $needed)" "$control" || fail "Build-Depends lacks cmake (>= $needed)"
grep -q "find_package(X11 REQUIRED)" "$repo/backends/sdl/CMakeLists.txt" &&
    { grep -q "libx11-dev" "$control" || fail "Build-Depends lacks libx11-dev"; }
for package in cups-daemon cups-client; do
    grep -q "$package <!nocheck>" "$control" || fail "Build-Depends lacks $package <!nocheck>"
done
echo "ok"
