#!/bin/sh
# Installs the Debian packages that building and testing need, when any is missing.
set -eu

PACKAGES="g++ make cmake ninja-build pkg-config \
libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev \
fonts-dejavu-core fonts-liberation fonts-wqy-microhei \
libplist-dev libsqlite3-dev zlib1g-dev nlohmann-json3-dev \
libcurl4-openssl-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev \
libespeak-ng-dev espeak-ng-data \
libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool clang libclang-rt-14-dev \
libcairo2-dev libpango1.0-dev sox libsox-fmt-mp3 ffmpeg"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are missing and installing them needs root:$missing" >&2
    exit 1
fi
echo "Installing:$missing"
$as_root apt-get update
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y --no-install-recommends $missing
