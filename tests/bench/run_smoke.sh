#!/usr/bin/env bash
# Runs each benchmark once, briefly, to prove it still builds and runs: a benchmark that crashes, exits with an
# error or reports an error of its own (a project file that does not read back, a print-out that fails) fails
# the run. The timings it prints are not judged; that is for a quiet machine.
#     tests/bench/run_smoke.sh build-bench bench_project_file bench_reports
set -euo pipefail
cd "$(dirname "$0")/../.."

build=$1
shift
for bench in "$@"; do
  echo "== $bench"
  output="$build/$bench.smoke.txt"
  "$build/$bench" --benchmark_min_time=0.01 --benchmark_repetitions=1 2>&1 | tee "$output"
  if grep -q "ERROR OCCURRED" "$output"; then
    echo "$bench: a benchmark reported an error" >&2
    exit 1
  fi
done
