#!/usr/bin/env bash
# Runs a command as root in a throwaway minimal Debian 12 root, as a fresh machine would run it:
# the files named are copied into the root's /work first, the command runs there with a bare
# environment (HOME, PATH and apt's non-interactive front end; no locale), and the root is deleted
# afterwards.
# The first run makes the base root with debootstrap (minbase, from this machine's Debian mirror;
# a few minutes) and keeps it as a tarball in build-clean-root/; later runs unpack that.
# Needs root for debootstrap, chroot and the bind mounts: runs itself through scripts/as-root.sh
# otherwise.
#   scripts/in-clean-root.sh [FILE...] -- COMMAND [ARGUMENT...]
# e.g. scripts/in-clean-root.sh build-deb/*.deb -- bash -c 'apt-get update && apt-get install -y ./*.deb'
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || exec "$root/scripts/as-root.sh" "$0" "$@"

files=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    files+=("$(realpath "$1")")
    shift
done
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { echo "usage: scripts/in-clean-root.sh [FILE...] -- COMMAND [ARGUMENT...]" >&2; exit 2; }

cache=$root/build-clean-root
base=$cache/bookworm-minbase.tar
if [ ! -f "$base" ]; then
    "$root/scripts/install-deps.sh" debootstrap
    # The mirror apt uses here, in either format of its sources.
    mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
    mirror=${mirror:-http://deb.debian.org/debian}
    echo "Making the base root from $mirror (debootstrap; log in $cache/debootstrap.log)"
    mkdir -p "$cache"
    staging=$(mktemp -d "$cache/base.XXXX")
    if ! debootstrap --variant=minbase bookworm "$staging" "$mirror" >"$cache/debootstrap.log" 2>&1; then
        rm -rf --one-file-system "$staging"
        echo "debootstrap failed; see $cache/debootstrap.log"
        exit 1
    fi
    tar -C "$staging" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf --one-file-system "$staging"
fi

clean=$(mktemp -d /tmp/clean-root.XXXX)
mounted=()
cleanup() {
    local index
    for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do umount -l "${mounted[index]}" || true; done
    # --one-file-system: whatever is still mounted in the root is left alone, never deleted.
    rm -rf --one-file-system "$clean"
}
trap cleanup EXIT
tar -C "$clean" -xf "$base"
cp /etc/resolv.conf "$clean/etc/resolv.conf"
mkdir -p "$clean/work"
[ ${#files[@]} -eq 0 ] || cp -r "${files[@]}" "$clean/work/"
for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$clean/$fs"
    mounted+=("$clean/$fs")
done
# No locale and no Qt platform, as a fresh machine's shell has none: what needs one sets it.
chroot "$clean" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive bash -c 'cd /work && "$@"' bash "$@"
