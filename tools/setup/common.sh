# shellcheck shell=bash
# What ./play and ./check share. Source it with $root set to the top of the project.
: "${root:?}"

# listed_packages play|check
listed_packages() {
    local last='/^\[check\]/d'
    [ "$1" = check ] || last='/^\[check\]/,$d'
    sed -e "$last" -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/packages.txt"
}

# install_packages play|check: installs what is missing, and does nothing when nothing is.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: building with what is installed. packages.txt lists what is needed." >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(listed_packages "$1"); do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == ?i* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "There is no sudo: install these as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    # One unreachable third-party source fails the update, and need not stop the installation.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

# One job a core, as far as the memory goes: a compiler takes up to 1 GB. JOBS overrides it.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    local folder=$root/build/$preset
    # A build folder that was moved or copied along with the project still names the old sources.
    if [ ! -f "$folder/build.ninja" ] ||
        [ ! "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$folder/CMakeCache.txt")" -ef "$root" ]; then
        cmake -S "$root" --preset "$preset" --fresh --log-level=WARNING
    fi
    cmake --build "$folder" --parallel "$(job_count)" ${1:+--target} "$@"
}
