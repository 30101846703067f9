#!/usr/bin/env bash
# Builds the checkout's commit twice, the second time as another machine might (another folder at
# another depth, on another file system where /dev/shm offers one, the clock three days on, another
# user, umask, locale and time zone, fewer CPUs),
# and compares what both made, byte for byte. Prints each artifact's SHA-256 in both builds; for
# one that differs, the parts that differ as diffoscope finds them (its whole report beside the
# builds, in build-reproducible/<kind>/<file>.diffoscope.txt). Exits non-zero if any differs.
#   scripts/check-reproducible.sh           the Debian packages, as scripts/build-packages.sh makes them
#   scripts/check-reproducible.sh windows   the Windows zips, installers and the library's files, as
#                                           scripts/package-windows.sh makes them for both
#                                           architectures (a cold Qt cache adds Qt's builds first)
# Both builds are clones of the commit HEAD: uncommitted changes are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
kind=${1:-deb}
case $kind in deb | windows) ;; *) echo "usage: $0 [deb|windows]" >&2 && exit 2 ;; esac
scripts/install-deps.sh git faketime diffoscope-minimal locales

work=$root/build-reproducible/$kind
rm -rf "$work"
mkdir -p "$work"
commit=$(git rev-parse HEAD)
[ -z "$(git status --porcelain)" ] || echo "Uncommitted changes are left out: building $commit"
# The second build on a file system of another kind, which lists directories in another order.
elsewhere=$work/second
if [ -w /dev/shm ] && [ "$(stat -f -c %T /dev/shm)" != "$(stat -f -c %T "$work")" ]; then
    elsewhere=$(mktemp -d /dev/shm/matrix-reproducible.XXXXXX)
    trap 'rm -rf "$elsewhere"' EXIT
fi
# Qt for Windows stays where it is cached, whatever HOME the second build has.
export XDG_CACHE_HOME=${XDG_CACHE_HOME:-$HOME/.cache}

# Builds the commit in a clone at CHECKOUT and copies what it made to ARTIFACTS.
#   build CHECKOUT ARTIFACTS
build() {
    local checkout=$1 artifacts=$2
    git clone -q --shared --no-checkout "$root" "$checkout"
    git -C "$checkout" checkout -q --detach "$commit"
    mkdir -p "$artifacts"
    if [ "$kind" = deb ]; then
        "$checkout/scripts/build-packages.sh" "$checkout/build-deb"
        cp "$checkout"/build-deb/*.deb "$artifacts/"
    else
        for arch in i686 x86_64; do
            "$checkout/scripts/package-windows.sh" "$arch" -DMATRIX_BUILD_TESTS=OFF
        done
        cp -R "$checkout"/dist/windows/. "$artifacts/"
    fi
}

# The second build's world: a Russian locale made here (no root needed), a time zone ten hours
# east, a home and user of its own and, where user namespaces are allowed, another user id.
mkdir -p "$work/locale" "$work/home"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8"
# A quarter of the CPUs this runs on (at least one), taken from those it may use: CPU 0 may be
# another's.
read -r cpus second_cpus < <(python3 -c 'import os
allowed = sorted(os.sched_getaffinity(0))
chosen = allowed[: max(len(allowed) // 4, 1)]
print(len(chosen), ",".join(map(str, chosen)))')
as_other_user=(unshare --user --map-user=4242 --map-group=4242)
"${as_other_user[@]}" true 2>/dev/null || {
    echo "No user namespaces here: the second build changes the user's name and home only"
    as_other_user=()
}

echo "First build: umask 022, locale C, UTC, $(nproc) CPUs (log: $work/first.log)"
(umask 022 && LC_ALL=C TZ=UTC build "$work/first/matrix" "$work/first-artifacts") \
    >"$work/first.log" 2>&1 || { tail -n 30 "$work/first.log" && exit 1; }

echo "Second build: in $elsewhere, umask 077, ru_RU.UTF-8, Asia/Vladivostok, the clock 3 days on," \
    "$cpus CPUs, user 4242 (log: $work/second.log)"
export -f build
export work root commit kind elsewhere
# shellcheck disable=SC2016 # expanded by the inner shell, from the exported variables
(umask 077 && env LOCPATH="$work/locale" LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 TZ=Asia/Vladivostok \
    HOME="$work/home" USER=reproducer LOGNAME=reproducer \
    "${as_other_user[@]}" faketime -f +3d taskset -c "$second_cpus" \
    bash -c 'set -euo pipefail; build "$elsewhere/in/another/place/matrix" "$work/second-artifacts"') \
    >"$work/second.log" 2>&1 || { tail -n 30 "$work/second.log" && exit 1; }

differ=0
echo "SHA-256 of the first build, of the second, artifact:"
while read -r name; do
    first=$work/first-artifacts/$name second=$work/second-artifacts/$name
    sums=()
    for file in "$first" "$second"; do
        if [ -f "$file" ]; then
            sums+=("$(sha256sum "$file" | cut -d' ' -f1)")
        else
            sums+=("(missing)")
        fi
    done
    if [ "${sums[0]}" = "${sums[1]}" ]; then
        echo "${sums[0]}  ${sums[1]}  $name"
        continue
    fi
    differ=1
    echo "${sums[0]}  ${sums[1]}  $name DIFFERS"
    if [ -f "$first" ] && [ -f "$second" ]; then
        report=$work/${name//\//-}.diffoscope.txt
        timeout 900 diffoscope --text "$report" "$first" "$second" >/dev/null 2>&1 || true
        head -n 40 "$report" | sed 's/^/    /'
        echo "    (the whole report: $report)"
    fi
done < <(cd "$work" && find first-artifacts second-artifacts -type f | cut -d/ -f2- | sort -u)
if [ "$differ" = 0 ]; then
    echo "All identical."
fi
exit "$differ"
