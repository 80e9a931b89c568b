# Shared by run.sh and test.sh: install the Debian packages that are missing,
# then configure and build. Source it; do not run it.

# Packages the build needs.
build_packages=(g++ cmake make pkg-config libsdl2-dev libncurses-dev libgtest-dev googletest libpng-dev
                hershey-fonts-data libcups2-dev zlib1g-dev fonts-dejavu-core)
# Packages ./package.sh needs to build and check the Debian package.
package_packages=(debhelper dpkg-dev fakeroot lintian)
# The window reads its keys through libX11 beside SDL2, which pulls it in but does not promise it.
build_packages+=(libx11-dev libxext-dev)
# Packages the tests need beyond the build: the end-to-end tools and the install checks.
test_packages=(xvfb xdotool imagemagick x11-utils libxtst-dev tmux man-db groff-base desktop-file-utils
               locales python3-jsonschema cups-daemon cups-client poppler-utils libxml2-utils
               appstream xdg-user-dirs "${package_packages[@]}")
# The record readers' fuzzer is built with clang and its fuzzer runtime.
test_packages+=(clang libclang-rt-14-dev)

# Packages of the web edition's build and its browser test (./run.sh web,
# the e2e tests): Debian's emscripten, Chromium and Firefox, a web server,
# and poppler-utils for reading the browser's PDF sheet back; npm from
# Debian only where the machine has none of its own.
web_packages=(emscripten chromium firefox-esr python3 poppler-utils)
command -v npm >/dev/null || web_packages+=(npm)

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
    local dir=$1; shift
    cmake -S "$repo" -B "$repo/$dir" "$@" >/dev/null || return 1
    cmake --build "$repo/$dir" -j "$(nproc)"
}
