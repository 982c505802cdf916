#!/usr/bin/env bash
# Checks that the README's test command passes on a fresh Debian 12 machine:
# builds a minimal bookworm root with debootstrap, clones the committed state
# of this checkout into it and runs scripts/test.sh there, with nothing else
# installed. Run by hand as root (not by CI); it downloads the packages and
# builds everything from nothing, so it takes a while. The test command runs
# twice: cold (nothing built, an empty compiler cache, the packages installed
# first) and then warm, in a second fresh clone beside the first that shares
# its compiler cache; both times are printed.
#
#   scripts/fresh-check.sh [ROOT]
#
# ROOT is a folder that does not exist yet (default: a new folder under
# /var/tmp). It is removed afterwards unless QUMO_FRESH_KEEP=1.
#   QUMO_FRESH_REF     commit or branch to check (default: HEAD)
#   QUMO_FRESH_MIRROR  the Debian archive (default: http://deb.debian.org/debian)
#   QUMO_JOBS          parallel jobs inside the root (default: 4)
# The log is written to ROOT.log beside the root.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
mirror="${QUMO_FRESH_MIRROR:-http://deb.debian.org/debian}"
ref="${QUMO_FRESH_REF:-HEAD}"
jobs="${QUMO_JOBS:-4}"

if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-check: run as root (debootstrap, mount and chroot need it)" >&2
    exit 2
fi

root="${1:-}"
if [ -z "$root" ]; then
    root="$(mktemp -d /var/tmp/qumo-fresh.XXXXXX)"
    rmdir "$root"
fi
if [ -e "$root" ]; then
    echo "fresh-check: $root exists already; give a new folder" >&2
    exit 2
fi
root="$(realpath -m "$root")"
log="$root.log"

commit="$(git -C "$repo" rev-parse --verify "$ref^{commit}")"
if [ "$ref" = HEAD ] && [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
    echo "fresh-check: uncommitted changes are not part of the check" >&2
fi

"$repo/scripts/setup-deps.sh" fresh-check

mounted() { findmnt -rn -o TARGET | grep -q -e "^$root/" -e "^$root\$"; }

cleanup() {
    if [ "${QUMO_FRESH_KEEP:-0}" = 1 ]; then
        echo "fresh-check: root kept in $root"
        return
    fi
    # Never remove a root that still has something mounted in it: that would
    # reach into the host's /dev.
    if mounted; then
        echo "fresh-check: $root still has mounts; not removed" >&2
        return
    fi
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT

started=$SECONDS
phase() { echo "== $(date '+%H:%M:%S') [$((SECONDS - started))s] $*" | tee -a "$log"; }

: >"$log"
phase "debootstrap bookworm into $root from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >>"$log" 2>&1

# A Debian 12 machine as installed also follows the stable and security updates.
security="${mirror%/debian}/debian-security"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"

phase "clone $commit"
git clone --quiet --no-local --no-checkout "$repo" "$root/root/qumo"
git -C "$root/root/qumo" checkout --quiet --detach "$commit"
# The warm run's clone is made here too: the fresh root has no git.
git clone --quiet --no-local --no-checkout "$repo" "$root/root/qumo-warm"
git -C "$root/root/qumo-warm" checkout --quiet --detach "$commit"

# The mounts live in a mount namespace of their own, so they cannot stay
# behind in the host's table, and are taken down explicitly once the run ends.
phase "scripts/test.sh in the root (QUMO_JOBS=$jobs)"
set +e
unshare --mount --propagation private env ROOT="$root" JOBS="$jobs" bash -c '
    set -e
    mount -t proc proc "$ROOT/proc"
    mount -t sysfs sysfs "$ROOT/sys"
    mount --bind /dev "$ROOT/dev"
    mount --bind /dev/pts "$ROOT/dev/pts"
    mount -t tmpfs -o mode=1777 shm "$ROOT/dev/shm"
    set +e
    chroot "$ROOT" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        QUMO_JOBS="$JOBS" bash -c "
            set -e
            start=\$SECONDS
            cd /root/qumo && scripts/test.sh
            cold=\$((SECONDS - start))
            start=\$SECONDS
            cd /root/qumo-warm && scripts/test.sh
            warm=\$((SECONDS - start))
            echo \"== test command: cold \${cold}s, warm \${warm}s (a fresh clone, compiler cache shared)\""
    rc=$?
    umount "$ROOT/dev/shm" "$ROOT/dev/pts" "$ROOT/dev" "$ROOT/sys" "$ROOT/proc"
    exit $rc
' >>"$log" 2>&1
rc=$?
set -e

tail -n 25 "$log"
grep "^== test command:" "$log" || true
if [ $rc -eq 0 ]; then
    phase "passed: commit $commit, $((SECONDS - started))s in all"
else
    phase "FAILED (exit $rc): commit $commit, $((SECONDS - started))s in all; see $log"
fi
exit $rc
