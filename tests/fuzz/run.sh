#!/bin/bash
# run.sh BUILD_FOLDER [TARGET...]
#
# Runs each fuzz target (all of them unless named) for FUZZ_SECONDS (300), FUZZ_JOBS (4) at a time, from
# its seeds in corpus/TARGET and what earlier runs found, then prints what each did. A crash, a hang or a
# sanitizer's report fails the run and leaves the input in BUILD_FOLDER/fuzz-findings/TARGET.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
build=$(readlink -f "${1:?the build folder of the fuzz targets}")
shift
seconds=${FUZZ_SECONDS:-300}
jobs=${FUZZ_JOBS:-4}
targets=("$@")
# Reports name the lines of code when a symbolizer is installed.
ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer-19 || command -v llvm-symbolizer || true)
export ASAN_SYMBOLIZER_PATH
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(ls "$here/corpus")

run_target() {
    local name=$1
    local found=$build/fuzz-corpus/$name findings=$build/fuzz-findings/$name
    mkdir -p "$found" "$findings"
    # -timeout is for one input, -rss_limit_mb for the whole process.
    "$build/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$found" "$here/corpus/$name" >"$build/fuzz-$name.log" 2>&1
}

for name in "${targets[@]}"; do
    [ -x "$build/fuzz_$name" ] || { echo "There is no fuzz_$name in $build." >&2; exit 2; }
done
for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    echo "fuzz_$name: ${seconds} s"
    run_target "$name" &
done
wait || true

failed=0
printf '\n%-20s %12s %8s %8s %8s %8s  %s\n' target executions cov ft corpus "peak MB" outcome
for name in "${targets[@]}"; do
    log=$build/fuzz-$name.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    progress=$(grep -E "^#[0-9]+.*cov: " "$log" | tail -1 || true)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$progress")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$progress")
    units=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$progress")
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    outcome=clean
    if grep -qE '^==[0-9]+== ?ERROR|^SUMMARY: |runtime error:|Test unit written to' "$log"; then
        outcome="FAILED: $(grep -m1 -E 'ERROR: |runtime error:' "$log" | cut -c1-100); see $log"
        failed=1
    fi
    printf '%-20s %12s %8s %8s %8s %8s  %s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "${units:-?}" "${rss:-?}" \
        "$outcome"
done
exit "$failed"
