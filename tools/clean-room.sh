#!/bin/bash
# Runs the README's commands, exactly as written, on a Debian 12 that never
# saw the project: a minbase chroot made by debootstrap from this machine's
# own apt sources, with a clone of this checkout's committed HEAD in it.
# Each command is printed with pass or fail, its time and the last line of
# its log; the whole logs stay outside the chroot. Needs root.
#
#   tools/clean-room.sh [--keep | --keep-failed] [--only STEP,...] [--dir DIR] [--logs DIR]
#
#   --keep          leave the chroot (and its folder) behind
#   --keep-failed   leave it behind only if a step failed
#   --only STEPS    run only these steps, in the usual order, on what the
#                   earlier ones would have left (a kept chroot, given with
#                   --dir, keeps everything they did; the clone is moved to
#                   this checkout's HEAD)
#   --dir DIR       the chroot's folder (default: a new one under /var/tmp);
#                   one that holds a chroot already is used as it is, and
#                   kept unless --keep-failed is given
#   --logs DIR      where the logs go (default: build-clean-room/ here)
#
# The steps, in order:
#   play       ./play.sh, under Xvfb until its window shows, then closed
#   ports      tools/setup-debian.sh web windows
#   web        cmake --preset web && cmake --build --preset web
#   windows    cmake --preset windows && cmake --build --preset windows
#   deb        tools/make-deb.sh
#   install    sudo apt-get install ./build-deb/kravalon_*.deb (then purged)
#   prefix     the game under ~/.local without a package
#   test       ./test.sh
#   bench      bench/run.sh 1
#   bench-web  bench/web/run.sh 1
#
# A newcomer starts with git, ca-certificates and sudo (the README's package
# install is written with it). The X server that shows ./play.sh's window
# runs on this machine, outside the chroot, so the chroot holds only what the
# project's own scripts installed.
set -euo pipefail

all_steps="play ports web windows deb install prefix test bench bench-web"
usage() { sed -n '2,/^set -euo/{/^set/d;s/^# \{0,1\}//;p}' "$0" >&2; exit 2; }

here=$(cd "$(dirname "$0")/.." && pwd)
keep=no
steps=$all_steps
dir=""
logs=$here/build-clean-room
while [ $# -gt 0 ]; do
  case $1 in
    --keep) keep=yes ;;
    --keep-failed) keep=failed ;;
    --only) [ $# -ge 2 ] || usage; steps=${2//,/ }; shift ;;
    --dir) [ $# -ge 2 ] || usage; dir=$2; shift ;;
    --logs) [ $# -ge 2 ] || usage; logs=$2; shift ;;
    *) usage ;;
  esac
  shift
done
for s in $steps; do
  case " $all_steps " in *" $s "*) ;; *) echo "clean-room: no step $s ($all_steps)" >&2; exit 2 ;; esac
done
[ "$(id -u)" -eq 0 ] || { echo "clean-room: needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
missing=""
for tool in debootstrap git Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
[ -z "$missing" ] || { echo "clean-room: missing on this machine:$missing (apt-get install debootstrap git xvfb xdotool)" >&2; exit 1; }

sources=/etc/apt/sources.list.d/debian.sources
[ -f "$sources" ] || { echo "clean-room: no $sources to take the mirror from" >&2; exit 1; }
mirror=$(sed -n 's/^URIs: *//p' "$sources" | head -n 1)
ca_bundle=/etc/ssl/certs/ca-certificates.crt
sha=$(git -C "$here" rev-parse HEAD)
branch=$(git -C "$here" symbolic-ref -q --short HEAD || echo clean-room)

reused=no
if [ -z "$dir" ]; then
  dir=$(mktemp -d /var/tmp/kravalon-clean-room.XXXXXX)
elif [ -f "$dir/etc/debian_version" ]; then
  reused=yes
  [ "$keep" != no ] || keep=yes
else
  mkdir -p "$dir"
fi
dir=$(cd "$dir" && pwd)
[ "$dir" != / ] || exit 2
rm -rf "$logs"
mkdir -p "$logs"
summary=$logs/summary.txt
: >"$summary"

# --- tidying up, whatever happens -------------------------------------------

mounted=()
xvfb_pid=""
failed=0
# Everything still running with its root in the chroot was started by this
# script (a test's X server, wineserver, a browser, gpg-agent...).
stop_chroot_processes() {
  local sig p pids
  for sig in TERM KILL; do
    pids=""
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/root" 2>/dev/null)" = "$dir" ] && pids="$pids ${p#/proc/}"
    done
    [ -n "$pids" ] || return 0
    # shellcheck disable=SC2086
    kill -"$sig" $pids 2>/dev/null || true
    sleep 2
  done
}
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
  mounted=()
}
tidy() {
  local rc=$?
  trap - EXIT INT TERM
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  stop_chroot_processes
  unmount_all
  if [ "$keep" = yes ] || { [ "$keep" = failed ] && { [ "$failed" -ne 0 ] || [ "$rc" -ne 0 ]; }; }; then
    echo "The chroot is kept in $dir (tools/clean-room.sh --dir $dir --only STEP runs in it again)."
  elif awk -v d="$dir" '$2 == d || index($2, d "/") == 1 {found = 1} END {exit !found}' /proc/self/mounts; then
    echo "clean-room: something is still mounted under $dir; it is left in place" >&2
  else
    rm -rf --one-file-system "$dir"
  fi
  echo "Logs: $logs"
  exit "$rc"
}
trap tidy EXIT
trap 'exit 130' INT TERM

# --- running things -----------------------------------------------------------

started=$SECONDS
chroot_display=""
clock() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
last_line() { grep -v '^[[:space:]]*$' "$1" 2>/dev/null | tail -n 1 | cut -c1-110 || true; }
# One line per step, on the terminal and in the summary.
report() {
  local result=$1 name=$2 seconds=$3 log=$4
  local line
  line=$(printf '%-6s %-11s %6s  %s' "$result" "$name" "$(clock "$seconds")" "$(last_line "$log")")
  echo "$line"
  echo "$line" >>"$summary"
}

# The newcomer's shell: nothing of this machine's environment but the
# certificate authority its network needs (copied in, below).
in_chroot() {
  chroot "$dir" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive ${chroot_display:+DISPLAY=$chroot_display} \
    NODE_EXTRA_CA_CERTS=/root/.host-ca.crt SSL_CERT_FILE=/root/.host-ca.crt \
    CURL_CA_BUNDLE=/root/.host-ca.crt GIT_SSL_CAINFO=/root/.host-ca.crt \
    REQUESTS_CA_BUNDLE=/root/.host-ca.crt \
    /bin/bash -c "$1"
}

# Sets the harness up; a failure here is the script's, not the project's.
prepare() {
  local name=$1 t0=$SECONDS log=$logs/harness-$1.log
  shift
  if "$@" >"$log" 2>&1 </dev/null; then
    report ok "$name" $((SECONDS - t0)) "$log"
  else
    report FAIL "$name" $((SECONDS - t0)) "$log"
    echo "clean-room: setting up the chroot failed; see $log" >&2
    failed=1
    exit 1
  fi
}

n=0
# Runs one of the README's commands in the checkout inside the chroot.
step() {
  local name=$1 command=$2 t0=$SECONDS log
  n=$((n + 1))
  log=$logs/$(printf '%02d' $n)-$name.log
  echo "\$ $command" >"$log"
  if in_chroot "cd /root/kravalon && $command" >>"$log" 2>&1 </dev/null; then
    report PASS "$name" $((SECONDS - t0)) "$log"
  else
    echo "(exit status $?)" >>"$log"
    report FAIL "$name" $((SECONDS - t0)) "$log"
    failed=1
  fi
}

# ./play.sh until its window shows on an X server of this machine's; then
# the window is closed the way the desktop would end it, and the game must
# end by itself, successfully.
play_step() {
  local t0=$SECONDS log play_pid wid="" rc=0 display shown=""
  n=$((n + 1))
  log=$logs/$(printf '%02d' $n)-play.log
  Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$logs/play-display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$logs/play-display" ] && break; sleep 0.2; done
  display=:$(head -n 1 "$logs/play-display")
  [ "$display" != : ] || { echo "clean-room: Xvfb did not start" >&2; exit 1; }
  echo "\$ ./play.sh    (DISPLAY=$display)" >"$log"
  chroot_display=$display in_chroot "cd /root/kravalon && ./play.sh" >>"$log" 2>&1 </dev/null &
  play_pid=$!
  # apt and the build come first: allow an hour on a busy machine.
  for _ in $(seq 1800); do
    kill -0 "$play_pid" 2>/dev/null || break
    wid=$(DISPLAY=$display xdotool search --onlyvisible --name Kravalon 2>/dev/null | head -n 1 || true)
    [ -z "$wid" ] || break
    sleep 2
  done
  if [ -n "$wid" ]; then
    sleep 1
    DISPLAY=$display import -window root "$logs/play.png" 2>/dev/null || true
    shown=$(clock $((SECONDS - t0)))
    echo "clean-room: the window is up after $shown; closing it" >>"$log"
    # What a window manager's close button sends (the window tests' own helper).
    /usr/bin/python3 -c 'import sys; sys.path.insert(0, sys.argv[1])
from window_test import close_window; close_window(sys.argv[2], int(sys.argv[3]))' \
      "$here/tests" "$display" "$wid" >>"$log" 2>&1 || true
    for _ in $(seq 30); do kill -0 "$play_pid" 2>/dev/null || break; sleep 1; done
    if kill -0 "$play_pid" 2>/dev/null; then
      echo "clean-room: the game did not end when its window was closed" >>"$log"
      stop_chroot_processes
    fi
  else
    echo "clean-room: no window showed" >>"$log"
    stop_chroot_processes
  fi
  wait "$play_pid" || rc=$?
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  if [ -n "$wid" ]; then
    echo "clean-room: the window showed after $shown; closed, the game ended with status $rc" >>"$log"
  else
    echo "(exit status $rc)" >>"$log"
  fi
  if [ -n "$wid" ] && [ "$rc" -eq 0 ]; then
    report PASS play $((SECONDS - t0)) "$log"
  else
    report FAIL play $((SECONDS - t0)) "$log"
    failed=1
  fi
}

# --- the chroot ---------------------------------------------------------------

echo "Clean room in $dir, logs in $logs"
echo "The checkout's HEAD: $sha ($branch)"
[ -z "$(git -C "$here" status --porcelain --untracked-files=no)" ] \
  || echo "Note: uncommitted changes of the checkout are not in the clone."
{ printf '%-6s %-11s %6s  %s\n' result step time "last line of the log"; } | tee -a "$summary"

if [ "$reused" = no ]; then
  prepare debootstrap debootstrap --variant=minbase bookworm "$dir" "$mirror"
  # This machine's sources as they are (updates, security, deb-src), and
  # how it fetches from them.
  configure_apt() {
    cp "$sources" "$dir/etc/apt/sources.list.d/"
    rm -f "$dir/etc/apt/sources.list"
    grep -l '^Acquire::' /etc/apt/apt.conf.d/* 2>/dev/null | xargs -r cp -t "$dir/etc/apt/apt.conf.d/"
  }
  prepare apt-sources configure_apt
fi

mount_in() {
  local type=$1 what=$2 where=$dir$3
  mkdir -p "$where"
  if [ "$type" = bind ]; then mount --bind "$what" "$where"; else mount -t "$type" "$what" "$where"; fi
  mounted+=("$where")
}
mount_all() {
  mount_in proc proc /proc
  mount_in sysfs sysfs /sys
  mount_in bind /dev /dev
  mount_in bind /dev/pts /dev/pts
  mount_in tmpfs tmpfs /dev/shm
  mount_in tmpfs tmpfs /tmp
  chmod 1777 "$dir/tmp"
  cp /etc/resolv.conf "$dir/etc/resolv.conf"
  # Outside /etc/ssl/certs, which the chroot's own ca-certificates rewrites.
  cp "$ca_bundle" "$dir/root/.host-ca.crt"
}
prepare mounts mount_all

if [ "$reused" = no ]; then
  prepare newcomer in_chroot "apt-get update -qq && apt-get install -y -qq git ca-certificates sudo"
  prepare clone git clone -q --no-hardlinks "$here" "$dir/root/kravalon"
fi
clone_head() {
  git -C "$dir/root/kravalon" fetch -q "$here" "$sha"
  git -C "$dir/root/kravalon" checkout -q -B "$branch" "$sha"
}
prepare checkout clone_head

# --- the README -------------------------------------------------------------

for s in $all_steps; do
  case " $steps " in *" $s "*) ;; *) continue ;; esac
  case $s in
    play) play_step ;;
    ports) step ports 'tools/setup-debian.sh web windows' ;;
    web)
      step web 'cmake --preset web && cmake --build --preset web && ls -l build-web/kravalon.html' ;;
    windows)
      step windows 'cmake --preset windows && cmake --build --preset windows && ls -l build-windows/kravalon.exe build-windows/kravalon-1.0-setup.exe build-windows/kravalon-1.0-windows.zip' ;;
    deb) step deb 'tools/make-deb.sh' ;;
    install)
      step install 'sudo apt-get install ./build-deb/kravalon_*.deb && ls -l /usr/games/kravalon && sudo apt-get purge -y kravalon && ! [ -e /usr/games/kravalon ] && echo "installed, then purged"' ;;
    prefix)
      step prefix 'cmake --preset default && cmake --build --preset default --target kravalon && cmake --install build --strip --prefix ~/.local && ls -l ~/.local/games/kravalon' ;;
    test) step test './test.sh' ;;
    bench) step bench 'bench/run.sh 1' ;;
    bench-web) step bench-web 'bench/web/run.sh 1' ;;
  esac
done

total=$((SECONDS - started))
if [ "$failed" -eq 0 ]; then verdict="every step passed"; else verdict="some step FAILED"; fi
line="$verdict in $(clock "$total") (HEAD ${sha:0:7}, $(date -u '+%Y-%m-%d %H:%M UTC'))"
echo "$line" | tee -a "$summary"
[ "$failed" -eq 0 ]
