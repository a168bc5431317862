#!/usr/bin/env bash
# usage: [PRESET=release|asan] scripts/test.sh [ctest option...]
# Builds everything and runs the tests; `-R Physics` picks some.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-packages.sh --tests
scripts/build.sh
ctest --preset "${PRESET:-release}" --parallel "$(nproc)" "$@"
