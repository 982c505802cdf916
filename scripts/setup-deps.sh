#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent: when
# everything is present it does not touch apt at all.
#   scripts/setup-deps.sh              what the build and the tests need
#   scripts/setup-deps.sh fresh-check  what scripts/fresh-check.sh needs
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config mold
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev liblua5.4-dev
    fp-compiler fp-units-base fp-units-fcl
    clang libclang-rt-14-dev
    qt6-pdf-dev poppler-utils fonts-dejavu-core fonts-liberation2 libzip-dev libxlsxwriter-dev python3-openpyxl python3-dateutil python3-stdnum python3-phonenumbers libtext-soundex-perl python3-jellyfish python3-jwt python3-pefile binutils-mingw-w64-x86-64 libxml2-utils iso-codes
    zlib1g-dev libcurl4-openssl-dev python3 python3-aiosmtpd python3-pyftpdlib python3-openssl openssl openssh-server nlohmann-json3-dev libssl-dev libsqlite3-dev
    libzint-dev zbar-tools unzip qpdf libshp-dev python3-dbf python3-dbfread python3-icalendar
    qt6-websockets-dev postgresql libqt6sql6-psql libpq-dev
    xvfb xdotool
    imagemagick ghostscript qt6-image-formats-plugins
)
if [ "${1:-}" = fresh-check ]; then
    packages=(debootstrap)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
