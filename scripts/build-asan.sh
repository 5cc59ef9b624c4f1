#!/usr/bin/env bash
# Configures and builds the program and its test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (-O1, no benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1" \
  -DVKT_SANITIZE=ON "${launcher[@]}" >/dev/null
nice -n 10 cmake --build build-asan "$@"
