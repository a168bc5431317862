#!/usr/bin/env bash
# usage: scripts/soak.sh [--short]
# Ill-treats the game: 20 hours of the monkey, 500 kills, 1000 damaged files, 500 battles in a row and 90 minutes of
# play in the real window. CI runs --short.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

hours=20 kills=500 damages=1000 battles=500 window_minutes=90
[[ ${1:-} == --short ]] && hours=0.5 kills=24 damages=24 battles=0 window_minutes=8

scripts/install-packages.sh --tests
PRESET=release scripts/build.sh play_tests playtest tarnwick
PRESET=asan scripts/build.sh playtest

tools/soak/soak.py --playtest build-asan/playtest monkey "$hours"
tools/soak/soak.py --playtest build/playtest kills "$kills"
tools/soak/soak.py --playtest build-asan/playtest damage "$damages"
xvfb-run --auto-servernum --server-args='-screen 0 1280x1200x24' \
    tools/soak/soak.py --playtest build/playtest --window build/tarnwick window "$window_minutes"
# The ordinary tests run this one with a few dozen battles.
((battles == 0)) || TARNWICK_BATTLES=$battles build/play_tests --gtest_filter='EnduranceTest.NothingPilesUp*'
