#!/usr/bin/env bash
# Builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "${BASH_SOURCE[0]}")/..

PRESET=release "$root/scripts/build.sh" tarnwick
exec "$root/build/tarnwick" "$@"
