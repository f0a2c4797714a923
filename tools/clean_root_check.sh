#!/usr/bin/env bash
# Checks that ./test and ./play work from a fresh clone on a minimal Debian 12: makes one with
# debootstrap, clones this repository into it, and there, in a chroot, runs ./test, ./play with no
# display (the bot plays the first chapter) and ./play in a virtual display. Last it times a clean
# build of the game, as ./play makes it, with no compiler cache.
#
#   sudo tools/clean_root_check.sh [COMMIT] [FOLDER]
#
# It needs root (for debootstrap, mounts and chroot) and debootstrap itself, which ./test installs
# from packages.txt. It takes a while, since the root's packages download and everything is built
# from nothing. COMMIT is HEAD by default. The root goes into FOLDER, a new
# one under /var/tmp by default, and is removed at the end unless KEEP_ROOT=1. Each step's output
# is in FOLDER.log/. CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL are passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh

((EUID == 0)) || fail "Run this as root: it makes a Debian root with debootstrap and enters it."
command -v debootstrap >/dev/null || fail "It needs debootstrap: apt-get install debootstrap"

commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
root=${2:-$(mktemp -d /var/tmp/brassline-root.XXXXXX)}
logs=$root.log
mkdir -p "$root" "$logs"
repository=$PWD

unmount() {
    local point
    for point in dev/pts dev/shm dev proc sys; do
        if mountpoint -q "$root/$point"; then umount "$root/$point" || umount -l "$root/$point"; fi
    done
    # Never into the machine's own /dev or /proc, should one still be mounted there.
    if grep -q " $root/" /proc/mounts; then
        echo "Something is still mounted in $root: it stays." >&2
    elif [[ ${KEEP_ROOT:-0} != 1 ]]; then
        rm -rf --one-file-system "$root"
    fi
}
trap unmount EXIT

declare -a timings
# step NAME COMMAND...: runs it with its output in the logs, and notes how long it took.
step() {
    local name=$1 started status=0
    shift
    echo "== $name" >&2
    started=$SECONDS
    "$@" >"$logs/$name.log" 2>&1 || status=$?
    timings+=("$(printf '%-22s %4d s  exit %d' "$name" $((SECONDS - started)) "$status")")
    if ((status != 0)); then
        tail -n 30 "$logs/$name.log" >&2
        printf '%s\n' "${timings[@]}" >&2
        fail "$name failed: see $logs/$name.log"
    fi
}

# Runs a script inside the root, in the clone, with a plain environment.
inside() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-8}" \
        CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-8}" \
        CCACHE_DISABLE=1 \
        /bin/bash -euo pipefail -c "cd /root/brassline && $1"
}

make_root() {
    debootstrap --variant=minbase bookworm "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --bind /dev "$root/dev"
    mount -t devpts devpts "$root/dev/pts"
    mount -t tmpfs tmpfs "$root/dev/shm"
}

clone() {
    git clone --quiet --no-checkout "$repository" "$root/root/brassline"
    git -C "$root/root/brassline" checkout --quiet --detach "$commit"
}

# The game in a window of its own display, until it has started; then a signal ends it in order.
play_in_a_window() {
    inside '
        folder=$(mktemp -d)
        Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$folder/display" 2>/dev/null &
        server=$!
        for _ in $(seq 600); do [[ -s $folder/display ]] && break; sleep 0.1; done
        export DISPLAY=:$(cat "$folder/display") SDL_AUDIODRIVER=dummy
        ./play --data-dir "$folder/player" &
        play=$!
        for _ in $(seq 1200); do
            grep -q "Started in" "$folder/player/game.log" 2>/dev/null && break
            sleep 0.1
        done
        # The game is the only child of ./play by now.
        kill -TERM $(cat /proc/$play/task/$play/children)
        status=0
        wait "$play" || status=$?
        kill "$server"
        cat "$folder/player/game.log"
        grep -q "Shutting down" "$folder/player/game.log"
        exit "$status"'
}

clean_build() {
    inside 'rm -rf build-clean && time (source tools/common.sh && build build-clean brassline)'
}

step debootstrap make_root
step clone clone
step packages inside 'source tools/common.sh && install_packages'
step test inside './test'
step play_no_display inside './play'
step play_in_a_window play_in_a_window
step clean_build clean_build
cp "$root/root/brassline/build-clean/.ninja_log" "$logs/clean_build.ninja_log"

echo "Commit $commit in a minimal Debian 12: every step passed." >&2
printf '%s\n' "${timings[@]}" >&2
grep -E '^(real|user|sys)' "$logs/clean_build.log" >&2
