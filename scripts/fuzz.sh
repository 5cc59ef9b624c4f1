#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each one for a bounded time.
#   bash scripts/fuzz.sh            # every target, 60 s each
#   bash scripts/fuzz.sh 5          # every target, 5 s each (what ./test runs)
#   bash scripts/fuzz.sh 600 fuzz_xmlstore
#   bash scripts/fuzz.sh 0          # build only
# The seed corpus of a target is fuzz/corpus/<target>/ (kept in the repository); what a run adds
# goes to build-fuzz/corpus/<target>/, a crash or hang to build-fuzz/artifacts/. Exits non-zero
# when a target finds anything.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
bash scripts/deps.sh
source scripts/launcher.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Fuzz \
  -DCMAKE_CXX_FLAGS_FUZZ="-O1 -g1" -DVKT_FUZZ=ON -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
nice -n 10 cmake --build build-fuzz
((seconds > 0)) || exit 0

targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp QT_QPA_PLATFORM=offscreen
mkdir -p build-fuzz/artifacts
failed=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "fuzz/corpus/$t"
  echo "== $t (${seconds}s)"
  # -malloc_limit_mb catches runaway allocations, -timeout hangs; a single input never needs more.
  if ! nice -n 10 "build-fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -malloc_limit_mb=512 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/artifacts/$t-" \
      "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1; then
    failed+=("$t")
    tail -n 60 "build-fuzz/$t.log"
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "build-fuzz/$t.log" | tr '\n' ' '
  echo
done
if ((${#failed[@]})); then
  echo "Fuzz targets that found a fault: ${failed[*]} (inputs in build-fuzz/artifacts/)"
  exit 1
fi
