#!/bin/sh
# Runs a program on a class folder mounted as a school's share would be:
#   sh mounted.sh bindfs <program> [arguments]   a FUSE mount of a local folder (bindfs)
#   sh mounted.sh sshfs <program> [arguments]    an SFTP mount (sshfs) of a folder served by an
#                                               sshd of its own, on a loopback port, with keys
#                                               made for the run
# The mounted folder is the program's last argument. Exits 77 (skipped) where the mount cannot
# be made here: bindfs, sshfs or sshd missing, no /dev/fuse, no right to mount.
set -u
kind=$1
shift
skip() {
    echo "skipped: $*" >&2
    exit 77
}
[ -c /dev/fuse ] || skip "no /dev/fuse"
command -v fusermount3 >/dev/null 2>&1 || command -v fusermount >/dev/null 2>&1 || skip "no fusermount"
unmount() { fusermount3 -u "$1" 2>/dev/null || fusermount -u "$1" 2>/dev/null || umount "$1" 2>/dev/null; }

work=$(mktemp -d)
mkdir "$work/served" "$work/classe"
sshd_pid=
cleanup() {
    unmount "$work/classe"
    [ -z "$sshd_pid" ] || kill "$sshd_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

case $kind in
bindfs)
    command -v bindfs >/dev/null 2>&1 || skip "no bindfs"
    bindfs "$work/served" "$work/classe" || skip "bindfs cannot mount here"
    ;;
sshfs)
    command -v sshfs >/dev/null 2>&1 || skip "no sshfs"
    sshd=$(command -v sshd || echo /usr/sbin/sshd)
    [ -x "$sshd" ] || skip "no sshd"
    [ -d /run/sshd ] || mkdir -p /run/sshd 2>/dev/null || skip "no /run/sshd for sshd"
    ssh-keygen -q -t ed25519 -N '' -f "$work/host_key" || skip "no ssh-keygen"
    ssh-keygen -q -t ed25519 -N '' -f "$work/user_key"
    cp "$work/user_key.pub" "$work/authorized_keys"
    # A port of its own, away from any sshd of the computer.
    port=$((20000 + $$ % 20000))
    cat >"$work/sshd_config" <<EOF
Port $port
ListenAddress 127.0.0.1
HostKey $work/host_key
AuthorizedKeysFile $work/authorized_keys
PidFile $work/sshd.pid
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
Subsystem sftp internal-sftp
EOF
    "$sshd" -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
    sshd_pid=$!
    mounted=
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        if sshfs -p "$port" -o IdentityFile="$work/user_key" -o StrictHostKeyChecking=no \
            -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR -o BatchMode=yes \
            "$(id -un)@127.0.0.1:$work/served" "$work/classe" 2>"$work/sshfs.log"; then
            mounted=yes
            break
        fi
        sleep 0.2
    done
    [ -n "$mounted" ] || skip "sshfs cannot mount here: $(cat "$work/sshfs.log" "$work/sshd.log")"
    ;;
*)
    echo "usage: sh mounted.sh bindfs|sshfs <program> [arguments]" >&2
    exit 2
    ;;
esac

"$@" "$work/classe/"
