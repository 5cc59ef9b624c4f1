#!/usr/bin/env bash
# Builds and runs the benchmarks under bench/ on the workload of 1,000,000 records, which is
# written once into $VKT_BENCH_DATA (default /tmp/vkt-bench-data) and reused.
# Usage: scripts/bench.sh [1 2 3 4 5 6 7]   (default: all)
set -uo pipefail
cd "$(dirname "$0")/.."
export VKT_BENCH_DATA="${VKT_BENCH_DATA:-/tmp/vkt-bench-data}"
# The recorder's clock knows no time zone; UTC keeps every stamp as written.
export TZ=UTC
export QT_QPA_PLATFORM=offscreen
benches=(bench_1_read bench_2_decode bench_3_window bench_4_export bench_5_grid bench_6_chart
         bench_7_download)
if [ $# -gt 0 ]; then
  chosen=()
  for n in "$@"; do chosen+=("${benches[$((n - 1))]}"); done
  benches=("${chosen[@]}")
fi
bash scripts/build.sh --target bench_workload bench_2_floor vkt-cli vkt-sim "${benches[@]}" || exit 1
if [ ! -f "$VKT_BENCH_DATA/card/00000050.vkt" ] || [ ! -f "$VKT_BENCH_DATA/bench.pvkt" ]; then
  nice -n 10 build/bench_workload || exit 1
fi
status=0
for b in "${benches[@]}"; do
  echo
  nice -n 10 "build/$b" || status=1
done
exit $status
