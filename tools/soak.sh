#!/usr/bin/env bash
# Plays the real two-window journey N times, several side by side beside stress-ng, and prints one line:
# runs=N failed=F crashes=C. A crash is a run in which a process died of a signal or a sanitizer spoke. Whatever a
# failing run left (the test's output, every process's output and log, pictures, sanitizer reports, the kernel's
# lines of that time) stays in a folder of its own under the one whose path is printed; a passing run leaves nothing.
#   tools/soak.sh N [PRESET]     PRESET is release (the default), sanitize or threads
# SOAK_PARALLEL journeys play at once (4 by default); SOAK_STRESS holds stress-ng's options.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

runs=${1:?usage: tools/soak.sh N [PRESET]}
preset=${2:-release}
parallel=${SOAK_PARALLEL:-4}
read -ra stress <<<"${SOAK_STRESS:---cpu $(($(nproc) / 2)) --vm 2 --vm-bytes 5%}"

install_packages check >&2
build "$preset" >&2
folder=$PWD/build/$preset/soak/$(date +%Y%m%d-%H%M%S)
mkdir -p "$folder"
# Its own copy of the programs, which a build meanwhile leaves alone, and which turns a failure's trace into lines.
cp -a "build/$preset/bin" "$folder/bin"
echo "Keeping failures in $folder"

stress-ng "${stress[@]}" --timeout 12h --quiet &
load=$!
trap 'kill "$load"; wait "$load" || true' EXIT

# play RUN: appends "RUN passed|failed|crashed" to the folder's outcomes.
play() {
    local run=$folder/run-$1 status=0 before outcome=passed
    mkdir -p "$run/tmp" "$run/sanitizer"
    before=$(dmesg | wc -l)
    env -u DISPLAY -u WAYLAND_DISPLAY TMPDIR="$run/tmp" VANTREL_KEEP_TEMP=1 VANTREL_PICTURES="$run/pictures" \
        ASAN_OPTIONS="log_path=$run/sanitizer/report:${ASAN_OPTIONS:-}" \
        UBSAN_OPTIONS="print_stacktrace=1:log_path=$run/sanitizer/report" \
        TSAN_OPTIONS="suppressions=$PWD/tools/threads.supp:log_path=$run/sanitizer/report:${TSAN_OPTIONS:-}" \
        LSAN_OPTIONS="suppressions=$PWD/tools/leaks.supp:print_suppressions=0" \
        "$folder/bin/vantrel-tests" --gtest_filter='RealJourney.*' >"$run/test.txt" 2>&1 || status=$?
    dmesg | tail -n "+$((before + 1))" >"$run/dmesg.txt"
    ((status == 0)) || outcome=failed
    if [[ -n $(ls "$run/sanitizer") ]] || grep -qE 'ended by SIG|^Crash: SIG' -r "$run/test.txt" "$run/tmp"; then
        outcome=crashed
    fi
    if [[ $outcome == passed ]]; then rm -rf "$run"; fi
    echo "$1 $outcome" >>"$folder/outcomes"
}

for ((run = 1; run <= runs; ++run)); do
    while (($(jobs -rp | wc -l) > parallel)); do wait -n || true; done
    play "$run" &
done
while (($(jobs -rp | wc -l) > 1)); do wait -n || true; done

failed=$(grep -cv ' passed$' "$folder/outcomes" || true)
crashes=$(grep -c ' crashed$' "$folder/outcomes" || true)
((failed > 0)) || rm -rf "$folder/bin"
echo "runs=$runs failed=$failed crashes=$crashes"
