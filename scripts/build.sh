#!/usr/bin/env bash
# usage: [PRESET=release|asan|tsan] scripts/build.sh [target...]
# Installs what is missing and builds: into build/, or into build-asan/ or build-tsan/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=${PRESET:-release}
scripts/install-packages.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --target "${@:-all}"
