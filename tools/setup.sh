# Shared by the project's scripts. All but install_missing expect to run in its root.

# install_missing PACKAGE...
install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Vantrel needs your system's equivalents of: $*"
        return
    fi
    local installed missing as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    missing=$(comm -23 <(printf '%s\n' "$@" | sort -u) <(echo "$installed"))
    [[ -n $missing ]] || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing needs root, and there is no sudo. As root, run: apt-get install" $missing >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing:" $missing
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# install_packages play|check: those of tools/packages.txt.
install_packages() {
    local last='$'
    [[ $1 == play ]] && last='/^\[check\]/'
    install_missing $(sed -n "1,${last}p" tools/packages.txt | grep '^[a-z]')
}

# build PRESET [TARGET...]: on all cores, or as many jobs as CMAKE_BUILD_PARALLEL_LEVEL says.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" ${CMAKE_BUILD_PARALLEL_LEVEL:+-j "$CMAKE_BUILD_PARALLEL_LEVEL"} "$@"
}

# run_tests PRESET [CTEST OPTION...]: needs neither a display nor a sound card; CTEST_PARALLEL_LEVEL limits the jobs.
# Under the threads preset, ThreadSanitizer passes over what tools/threads.supp lists.
run_tests() {
    local preset=$1
    shift
    local tsan=${TSAN_OPTIONS:-}
    [[ $preset == threads ]] && tsan="suppressions=$PWD/tools/threads.supp $tsan"
    TSAN_OPTIONS=$tsan env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "build/$preset" \
        --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure --no-tests=error --progress "$@"
}
