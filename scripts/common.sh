# What the scripts share. Sourcing this file sets $root to the top of the repository.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages SECTION...: installs what is missing from those sections of packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: if the build fails, install the equivalents of scripts/packages.txt." >&2
        return
    fi
    local line section='' missing=()
    while read -r line; do
        case $line in
            '' | '#'*) ;;
            '['*']') section=${line:1:-1} ;;
            *)
                [[ " $* " == *" $section "* ]] || continue
                [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$line" 2>/dev/null) == *ii* ]] || missing+=("$line")
                ;;
        esac
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "sudo is missing: install those packages as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_in DIRECTORY [CMAKE_OPTION...]: configures and builds there.
build_in() {
    local directory=$root/$1
    shift
    cmake -S "$root" -B "$directory" -G Ninja --log-level=WARNING "$@"
    cmake --build "$directory" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# build_sanitized: builds the tests into build-sanitize/, under AddressSanitizer and UndefinedBehaviorSanitizer and
# with the standard library's assertions.
build_sanitized() {
    # A second compiler also gives the warnings a second opinion.
    build_in build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DLANTERNFALL_SANITIZE=ON \
        -DLANTERNFALL_TESTS=ON
    export UBSAN_OPTIONS=print_stacktrace=1
}
