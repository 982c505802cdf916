#!/usr/bin/env bash
# Builds the program and starts it on the embedded server.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUMO_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
exec "$build/bin/qumoadmin" "$@"
