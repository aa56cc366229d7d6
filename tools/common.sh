# Shared by ./run, ./test and the CI script. Expects the working directory to be the project's root.

install_missing_packages() {
    local wanted missing sudo=
    wanted=$(grep -v '^#' tools/packages.txt | sort)
    # shellcheck disable=SC2086
    missing=$(comm -23 <(echo "$wanted") <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u) | xargs)
    [ -n "$missing" ] || return 0

    echo "Installing: $missing"
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build "build/$preset" ${1:+--target "$@"}
}
