#!/usr/bin/env bash
# Installs what is missing, configures and builds into ./build (or $QUMO_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUMO_BUILD_DIR:-$root/build}"

"$root/scripts/setup-deps.sh"

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${QUMO_BUILD_TYPE:-Release}" "$@"
fi
jobs="${QUMO_JOBS:-$(nproc)}"
cmake --build "$build" --parallel "$jobs"
