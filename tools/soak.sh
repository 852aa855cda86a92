#!/usr/bin/env bash
# Plays the real two-window journey N times, several side by side beside stress-ng, and prints one line:
# runs=R failed=F crashes=C, where R counts the runs that told how they ended. A crash is a run in which the test runner
# or a program died of a signal, a sanitizer spoke, or the kernel reported a fault of one of its processes. Whatever a
# failing run left (the test's output, every process's output and log, pictures, sanitizer reports, the kernel's
# lines of that time) stays in a folder of its own under the one whose path is printed; a passing run leaves nothing.
# The status is 0 only when every run passed.
#   tools/soak.sh N [PRESET]     PRESET is release (the default), sanitize or threads
# SOAK_PARALLEL journeys play at once (4 by default); SOAK_STRESS holds stress-ng's options.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

runs=${1:?usage: tools/soak.sh N [PRESET]}
preset=${2:-release}
parallel=${SOAK_PARALLEL:-4}
read -ra stress <<<"${SOAK_STRESS:---cpu $(($(nproc) / 2)) --vm 2 --vm-bytes 5%}"

if ! dmesg >/dev/null 2>&1; then
    echo "tools/soak.sh: the kernel's log is closed to this user (kernel.dmesg_restrict), and a soak that cannot read" \
        "the kernel's word on a crash could pass one by. Run it as root, or after: sudo sysctl kernel.dmesg_restrict=0" >&2
    exit 1
fi

install_packages check >&2
build "$preset" >&2
folder=$PWD/build/$preset/soak/$(date +%Y%m%d-%H%M%S)
mkdir -p "$folder/windows"
touch "$folder/outcomes"
# Its own copy of the programs, which a build meanwhile leaves alone, and which turns a failure's trace into lines.
cp -a "build/$preset/bin" "$folder/bin"
echo "Keeping failures in $folder"

stress-ng "${stress[@]}" --timeout 12h --quiet &
load=$!
trap 'kill "$load"; wait "$load" || true' EXIT

# The kernel's lines that tell of a process's fault or forced end.
kernel_faults='segfault at|general protection|traps: |trap invalid opcode|Out of memory: Killed process|oom-kill:'

# play RUN: appends "RUN passed|failed|crashed" to the folder's outcomes, and leaves in windows/RUN the numbers of the
# kernel's log lines around the run, then the IDs of its processes.
play() {
    local run=$folder/run-$1 status=0 before outcome=passed runner
    mkdir -p "$run/tmp" "$run/sanitizer"
    before=$(dmesg | wc -l)
    env -u DISPLAY -u WAYLAND_DISPLAY TMPDIR="$run/tmp" VANTREL_KEEP_TEMP=1 VANTREL_PICTURES="$run/pictures" \
        ASAN_OPTIONS="log_path=$run/sanitizer/report:${ASAN_OPTIONS:-}" \
        UBSAN_OPTIONS="print_stacktrace=1:log_path=$run/sanitizer/report" \
        TSAN_OPTIONS="suppressions=$PWD/tools/threads.supp:log_path=$run/sanitizer/report:${TSAN_OPTIONS:-}" \
        LSAN_OPTIONS="suppressions=$PWD/tools/leaks.supp:print_suppressions=0" \
        "$folder/bin/vantrel-tests" --gtest_filter='RealJourney.*' >"$run/test.txt" 2>&1 &
    runner=$!
    wait "$runner" || status=$?
    dmesg | tail -n "+$((before + 1))" >"$run/dmesg.txt"
    {
        echo "$before $((before + $(wc -l <"$run/dmesg.txt")))"
        echo "$runner"
        grep -rhoE '^[^:]* \(process [0-9]+\)' --include=command "$run/tmp" | grep -oE '[0-9]+\)$' | tr -d ')' || true
    } >"$folder/windows/$1"

    ((status == 0)) || outcome=failed
    if ((status > 128)) || [[ -n $(ls "$run/sanitizer") ]] ||
        grep -qE 'ended by SIG|^Crash: SIG' -r "$run/test.txt" "$run/tmp"; then
        outcome=crashed
    fi
    if [[ $outcome == passed ]]; then rm -rf "$run"; fi
    echo "$1 $outcome" >>"$folder/outcomes"
}

# kernel_crashes RUN: prints the kernel's fault lines of the run's time that name one of its processes, or a task
# (a thread, say) of no other run's.
kernel_crashes() {
    local window=$folder/windows/$1 first last
    read -r first last <"$window"
    dmesg | sed -n "$((first + 1)),${last}p" | grep -E "$kernel_faults" | while read -r line; do
        local task
        task=$(grep -oE '\[[0-9]+\]|process [0-9]+' <<<"$line" | grep -oE '[0-9]+' | tail -n 1)
        if [[ -z $task ]] || grep -qx "$task" <(tail -n +2 "$window") ||
            ! grep -qx "$task" <(tail -q -n +2 "$folder"/windows/* 2>/dev/null); then
            echo "$line"
        fi
    done
}

for ((run = 1; run <= runs; ++run)); do
    while (($(jobs -rp | wc -l) > parallel)); do wait -n || true; done
    play "$run" &
done
while (($(jobs -rp | wc -l) > 1)); do wait -n || true; done

# Only now are all processes known, so a thread's fault can be told from another run's.
for window in "$folder"/windows/*; do
    run=$(basename "$window")
    faults=$(kernel_crashes "$run")
    [[ -n $faults ]] || continue
    mkdir -p "$folder/run-$run"
    echo "$faults" >"$folder/run-$run/kernel-faults.txt"
    sed -i "s/^$run [a-z]*$/$run crashed/" "$folder/outcomes"
done

counted=$(wc -l <"$folder/outcomes")
failed=$(grep -cv ' passed$' "$folder/outcomes" || true)
crashes=$(grep -c ' crashed$' "$folder/outcomes" || true)
((failed > 0)) || rm -rf "$folder/bin"
echo "runs=$counted failed=$failed crashes=$crashes"
((counted == runs && failed == 0))
