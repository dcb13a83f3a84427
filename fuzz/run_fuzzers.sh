#!/usr/bin/env bash
# Runs each fuzz target of build-fuzz/ for a while (60 seconds unless told otherwise) on its seed corpus. Any
# finding (a crash, a sanitizer report, a failed check, a hang) fails the run; its input is left in
# build-fuzz/findings/ to be fixed and then kept in fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=build-fuzz
mkdir -p "$build/findings"
for pair in project_file_fuzzer:project_file round_trip_fuzzer:project_file session_fuzzer:session; do
  target=${pair%%:*}
  seeds=fuzz/corpus/${pair##*:}
  # New inputs go to a scratch corpus, so the seeds in the repository stay as they are.
  work="$build/corpus/$target"
  mkdir -p "$work"
  echo "== $target for ${seconds}s"
  "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" "$work" "$seeds"
done
