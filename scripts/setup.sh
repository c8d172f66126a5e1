#!/usr/bin/env bash
# Installs whatever is missing to build the game. With --tests, also what the tests and tools need.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build ccache mold pkg-config ca-certificates
    libglm-dev libfmt-dev nlohmann-json3-dev libutfcpp-dev libstb-dev
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0
    libbullet-dev libfreetype-dev libtinygltf-dev libmeshoptimizer-dev libopenal-dev
    libcurl4-openssl-dev libsecret-1-dev fonts-lato
)
modules=(@expo-google-fonts/nunito@0.4.2 @expo-google-fonts/lilita-one@0.4.1)

if [[ ${1:-} == --tests ]]; then
    packages+=(
        libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
        libx11-dev xvfb xauth dbus gnome-keyring clang-format nodejs
    )
    # The check of the models runs it under node.
    modules+=(gltf-validator@2.0.0-dev.3.10)
fi
# npm may come with node rather than as a package of its own. To play, only the fonts come through it, and the
# game does without them.
optional=()
if ! command -v npm >/dev/null; then
    if [[ ${1:-} == --tests ]]; then packages+=(npm); else optional+=(npm); fi
fi

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. If the build fails, install your system's equivalents of:"
        echo "  ${packages[*]} ${optional[*]}"
        return
    fi

    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

install_modules() {
    local missing=() module
    for module in "${modules[@]}"; do
        grep -qs "\"version\": \"${module##*@}\"" ".deps/node_modules/${module%@*}/package.json" || missing+=("$module")
    done
    ((${#missing[@]})) || return 0

    echo "Fetching ${missing[*]}"
    mkdir -p .deps
    npm install --prefix .deps --save-exact --ignore-scripts --no-audit --no-fund --loglevel=error "${missing[@]}" ||
        echo "That failed. The game will use Lato in place of its own fonts."
}

install_packages "${packages[@]}"
if command -v apt-get >/dev/null && ((${#optional[@]})); then
    install_packages "${optional[@]}" || echo "npm could not be installed."
fi
install_modules
