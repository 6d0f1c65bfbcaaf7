# Shared by ./play, ./run-tests and CI. Source it; it leaves the working directory alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever tools/packages.txt lists and the machine lacks.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -vE '^(#|$)' "$root/tools/packages.txt")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        # Until a build has been configured, which shows that they are there.
        compgen -G "$root/build/*/build.ninja" >/dev/null ||
            echo "This is not Debian. The build needs your distribution's equivalents of: ${wanted[*]}" >&2
        return 0
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | sort | head -n 1) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2 || true
    # Debian's relatives name some packages differently, and may well have what the build needs.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
        echo "Could not install them. The build needs these Debian 12 packages or their equivalents: ${missing[*]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    # Lets two checkouts share compiled files.
    export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    cmake --build "$root/build/$preset" ${1:+--target} "$@" >&2
}
