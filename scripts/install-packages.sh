#!/usr/bin/env bash
# Installs those of the Debian 12 packages below that are missing. With --tests, also what tests and CI need to run.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri
    libfreetype-dev fonts-lato fonts-wqy-microhei
    libglm-dev libbullet-dev nlohmann-json3-dev libfmt-dev libssl-dev libcurl4-openssl-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libxfixes-dev
    xfonts-base # the X fonts of the message box that shows a start error
)
if [[ ${1:-} == --tests ]]; then
    packages+=(xvfb xauth xdotool x11-utils openssl clang-format python3)
fi

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; you need the equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null || true)
    [[ " $status" == *" installed "* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
