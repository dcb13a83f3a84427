#!/usr/bin/env bash
# Runs each fuzz target of build-fuzz/ for a while (60 seconds unless told otherwise) on its seed corpus. Any
# finding (a crash, a sanitizer report, a failed check, a hang) fails the run; its input is left in
# build-fuzz/findings/ to be fixed and then kept in fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=build-fuzz
mkdir -p "$build/findings"
# target:corpus. The shell output target reads project files too, no larger than it runs (see fuzz_checks.h).
pairs="project_file_fuzzer:project_file round_trip_fuzzer:project_file session_fuzzer:session
  shell_output_fuzzer:project_file command_line_fuzzer:command_line"
for pair in $pairs; do
  target=${pair%%:*}
  seeds=fuzz/corpus/${pair##*:}
  options=()
  case $target in
    shell_output_fuzzer) options+=(-max_len=24576) ;;
  esac
  # The words of a target's input (command words, reports, options) help it past the parser.
  if [[ -f fuzz/$target.dict ]]; then options+=(-dict="fuzz/$target.dict"); fi
  # New inputs go to a scratch corpus, so the seeds in the repository stay as they are.
  work="$build/corpus/$target"
  mkdir -p "$work"
  echo "== $target for ${seconds}s"
  "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${options[@]}" -artifact_prefix="$build/findings/$target-" "$work" "$seeds"
done
