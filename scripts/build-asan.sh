#!/usr/bin/env bash
# Configures and builds the program and its test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (-O1, no benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
source scripts/launcher.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1" \
  -DVKT_SANITIZE=ON "${launcher[@]}" >/dev/null
nice -n 10 cmake --build build-asan "$@"
