#!/usr/bin/env bash
# Runs one fuzzer for a bounded time over its seed corpus and the corpus it grew in
# earlier runs. Usage: run-fuzzer.sh FUZZER SEED_DIR. DAXUM_FUZZ_SECONDS sets the
# time (default 20). Exits 77 (skipped) where the fuzzer was not built.
set -euo pipefail
fuzzer=$1
seeds=$2
if [ ! -x "$fuzzer" ]; then
  echo "$fuzzer was not built (it needs clang with libFuzzer)"
  exit 77
fi
name=$(basename "$fuzzer")
work=$(dirname "$fuzzer")
mkdir -p "$work/corpus/$name" "$work/artifacts"
# Qt's process-wide objects live until exit; leaks are not what these look for.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
# A finding exits 1: libFuzzer's own default, 77, is the test's "skipped".
exec "$fuzzer" -max_total_time="${DAXUM_FUZZ_SECONDS:-20}" -timeout=20 -rss_limit_mb=4096 -error_exitcode=1 \
  -print_final_stats=1 -artifact_prefix="$work/artifacts/$name-" "$work/corpus/$name" "$seeds"
