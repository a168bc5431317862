#!/usr/bin/env bash
# Formats the C++ sources. With --check it changes nothing, and fails when it would.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find app bench device engine game tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format "${mode[@]}"
