#!/usr/bin/env bash
# Run by scripts/check-packages.sh as root in a fresh Debian 12 root, in a folder holding the three
# packages and velmora_example.c: installs the packages with apt-get, starts /usr/bin/matrix
# (offscreen) and checks it stays up, asks its version and starts it with no display, reads
# `man matrix` in English and Russian, builds the C example against the library with pkg-config
# and runs it, then removes the packages and checks they leave nothing behind. Prints what it sees; exits non-zero at the first step that fails.
set -euo pipefail
export QT_QPA_PLATFORM=offscreen
step() { printf '\n== %s\n' "$*"; }

# Every path of the machine outside the places that change by themselves, sorted.
snapshot() {
    find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
        -o -path "$PWD" -o -path /root -o -path /var/lib/apt -o -path /var/lib/dpkg \
        -o -path /var/cache -o -path /var/log \) -prune -o -print | sort
}

step "tools for the checks (not needed by the packages): man-db, gcc, pkg-config"
apt-get update -q >/dev/null
apt-get install -y -q --no-install-recommends man-db gcc libc6-dev pkg-config >/dev/null
snapshot >/tmp/before

step "apt-get install ./libvelmora1_*.deb ./libvelmora-dev_*.deb ./matrix_*.deb"
apt-get install -y ./libvelmora1_*.deb ./libvelmora-dev_*.deb ./matrix_*.deb | grep -E '^(Setting up|Processing triggers)'
dpkg-query -W -f='${Package} ${Version} ${Status}\n' libvelmora1 libvelmora-dev matrix
ldconfig -p | grep libVelmora

step "/usr/bin/matrix, offscreen, for 5 seconds"
status=0
timeout 5 /usr/bin/matrix || status=$?
[ "$status" -eq 124 ] || { echo "matrix ended with status $status within 5 seconds"; exit 1; }
echo "still running after 5 seconds (stopped by timeout)"

step "matrix --version, and matrix with no display"
/usr/bin/matrix --version
status=0
env -u QT_QPA_PLATFORM /usr/bin/matrix || status=$?
[ "$status" -eq 1 ] || { echo "matrix with no display ended with status $status, not 1"; exit 1; }

step "man matrix"
man matrix | head -12
step "man -L ru matrix"
man -L ru matrix | head -12

step "cc velmora_example.c \$(pkg-config --cflags --libs velmora)"
echo "pkg-config: $(pkg-config --cflags --libs velmora)"
# shellcheck disable=SC2046
cc -o velmora_example velmora_example.c $(pkg-config --cflags --libs velmora)
ldd velmora_example | grep libVelmora
./velmora_example

step "apt-get purge --autoremove libvelmora1 libvelmora-dev matrix"
owned=$(dpkg -L libvelmora1 libvelmora-dev matrix | sort -u)
apt-get purge -y -q --autoremove libvelmora1 libvelmora-dev matrix >/dev/null
# A path of theirs that still stands must belong to a package still installed (/usr/share/man, say).
left=$(while read -r path; do
    if [ -e "$path" ] || [ -L "$path" ]; then dpkg -S "$path" >/dev/null 2>&1 || echo "$path"; fi
done <<<"$owned")
[ -z "$left" ] || { echo "left behind by the packages:"; echo "$left"; exit 1; }
if ldconfig -p | grep libVelmora; then echo "the loader's cache still lists libVelmora"; exit 1; fi
if man -w matrix 2>/dev/null; then echo "man still finds matrix(1)"; exit 1; fi
echo "none of their $(wc -l <<<"$owned") paths is left, and neither the loader nor man finds them"
# The packages have no maintainer scripts; what scripts of the dependencies apt-get pulled in
# leave (systemd's machine id, say) is shown, and must not be ours.
snapshot >/tmp/after
added=$(comm -13 /tmp/before /tmp/after)
removed=$(comm -23 /tmp/before /tmp/after)
echo "paths the dependencies' scripts left: $(echo ${added:-none})"
echo "paths gone since before the install: $(echo ${removed:-none})"
if grep -Ei 'velmora|matrix' <<<"$added"; then echo "those include ours"; exit 1; fi
echo "nothing of the packages left behind"
