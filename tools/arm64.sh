#!/usr/bin/env bash
# Cross-builds the game for 64-bit ARM Linux and runs, under qemu, the tests that need no desktop, whole simulated matches among them.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

export VANTREL_SYSROOT=${XDG_CACHE_HOME:-$HOME/.cache}/vantrel/arm64

# Says how long the stage just ended took, so that a slow one shows in CI's log.
stage_ended() {
    echo "arm64: $1 in $SECONDS s"
    SECONDS=0
}

libraries() {
    sed -n '1,/^\[check\]/p' tools/packages.txt | grep -E '^(lib|nlohmann)' | grep -v webkit
    echo libc6-dev libstdc++-12-dev
}

# Unpacks Debian's arm64 packages into a folder, with an apt state of its own, so the machine's stays as it is.
make_sysroot() {
    local root=$VANTREL_SYSROOT state=$VANTREL_SYSROOT.apt link
    rm -rf "$root" "$state"
    mkdir -p "$root" "$state"/{lists,archives}/partial
    touch "$state/status"
    local apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o APT::Sandbox::User="$(id -un)"
        -o Dir::State="$state" -o Dir::State::status="$state/status" -o Dir::Cache="$state" -o Debug::NoLocking=1)
    "${apt[@]}" update
    "${apt[@]}" install -y --download-only --no-install-recommends $(libraries)
    for package in "$state"/archives/*.deb; do dpkg -x "$package" "$root"; done

    find "$root" -type l -lname '/*' | while read -r link; do ln -sfnr "$root$(readlink "$link")" "$link"; done
    rm -rf "$state"
    libraries >"$root/packages.txt"
}

install_packages check
install_missing qemu-user
SECONDS=0
libraries | cmp -s - "$VANTREL_SYSROOT/packages.txt" || make_sysroot
stage_ended "sysroot ready"

export QEMU_LD_PREFIX=$VANTREL_SYSROOT VANTREL_EMULATOR=qemu-aarch64
build arm64
stage_ended "built"
# A suite whose name begins with "Real" needs this desktop's own web view, keyring or display. The emulator runs a
# spawned program as a fork, so a helper that cannot be started looks to the game as one that started and then died.
run_tests arm64 --exclude-regex '^Real|AHelperThatIsMissing' "$@"
stage_ended "tested"
