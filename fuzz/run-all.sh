#!/usr/bin/env bash
# Builds the fuzz tree (clang, every library instrumented) and runs every fuzz target for
# SECONDS, PARALLEL targets at a time, then prints one line per target: executions, coverage
# and findings. Work corpora, logs and findings stay under build/fuzz/run/.
#
#   fuzz/run-all.sh SECONDS [PARALLEL]      (PARALLEL defaults to 3; JOBS sets the build's -j)
set -euo pipefail

if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [PARALLEL]" >&2
  exit 2
fi
seconds=$1
parallel=${2:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
run="$build/run"

launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DGAME_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF \
  "${launcher[@]}" > /dev/null
targets=()
for source in "$root"/fuzz/*/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build "$build" -j"${JOBS:-8}" --target "${targets[@]}" > /dev/null

# One target: fresh findings folder, the shipped seeds plus what earlier runs found.
run_one() {
  local target=$1 seconds=$2 root=$3 run=$4 bin=$5
  local source seeds
  source=$(ls "$root"/fuzz/*/"$target".cpp)
  seeds="$(dirname "$source")/${target%_fuzz}_corpus"
  mkdir -p "$run/$target/corpus" "$run/$target/findings"
  rm -f "$run/$target/findings/"*
  local inputs=("$run/$target/corpus")
  if [[ -d $seeds ]]; then inputs+=("$seeds"); fi
  # One input running five minutes is a finding; a loaded machine can stall a process for two.
  "$bin/$target" -max_total_time="$seconds" -timeout=300 -print_final_stats=1 \
    -artifact_prefix="$run/$target/findings/" "${inputs[@]}" > "$run/$target/log" 2>&1 || true
}
export -f run_one
mkdir -p "$run"
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$root" "$run" "$build/fuzz"

status=0
for target in "${targets[@]}"; do
  log="$run/$target/log"
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  # Crashes, leaks, hangs and memory exhaustion; slow-unit files are only notes.
  findings=$(find "$run/$target/findings" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' \) | wc -l)
  printf '%-32s executions=%-10s coverage=%-6s findings=%s\n' "$target" "${executions:-0}" "${coverage:-0}" "$findings"
  if [[ $findings -ne 0 ]]; then status=1; fi
done
exit $status
