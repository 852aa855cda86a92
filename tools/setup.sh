# Shared by ./play, ./check and .ci/run, which source it from the project's root.

# install_packages play|check: installs those of tools/packages.txt that are missing.
install_packages() {
    local last='$' wanted installed missing
    [[ $1 == play ]] && last='/^\[check\]/'
    wanted=$(sed -n "1,${last}p" tools/packages.txt | grep '^[a-z]' | sort)

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Vantrel needs your system's equivalents of:" $wanted
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [[ -n $missing ]] || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing:" $missing
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" "$@"
}

# run_tests PRESET [CTEST OPTION...]: needs neither a display nor a sound card.
run_tests() {
    local preset=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY \
        ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error --progress "$@"
}
