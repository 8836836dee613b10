#!/usr/bin/env bash
# Proves the README's promise on a fresh Debian 12. In a throw-away copy of a clean
# `debootstrap --variant=minbase bookworm` root, the committed tree (`git archive HEAD`) is
# set up exactly as the README's commands do (scripts/setup.sh), both programs are built
# with the commands' build script, the window started and the report tool run. In a second
# copy the package of this checkout's first build (BUILD_DIR, default build; made by
# scripts/check_package.sh) is installed with nothing else first, its window started from
# the desktop entry, its tool run on the same record, and then it is purged without a trace.
#
# The base root is made once a machine (remade when a week old or broken) in
# ZORVENKA_FRESH_CACHE (default /var/cache/zorvenka-fresh) and never written to again: each
# copy is an overlay on it. Downloaded packages and the compiler cache are shared into the
# copies, so a warm run downloads and compiles little. Needs root, debootstrap and the
# Debian mirror of this machine's apt sources. Where it cannot run it says why; it then
# fails, unless ZORVENKA_SKIP_FRESH=1 (never honoured when CI=true).
# Artefacts (logs, the windows' screenshots) go to ZORVENKA_FRESH_OUT (default BUILD_DIR/fresh).
# Usage: check_fresh.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
cache=${ZORVENKA_FRESH_CACHE:-/var/cache/zorvenka-fresh}
build_dir=$(realpath -m "${1:-build}")
out=$(realpath -m "${ZORVENKA_FRESH_OUT:-$build_dir/fresh}")
base=$cache/bookworm-minbase
runs=$cache/runs
record=fuzz/corpus/records/annuity.kvt
today=15.03.2007

cannot_run() {
  echo "fresh-machine check cannot run: $1" >&2
  if [ "${CI:-}" = true ]; then exit 1; fi
  if [ "${ZORVENKA_SKIP_FRESH:-}" = 1 ]; then echo "fresh-machine check skipped (ZORVENKA_SKIP_FRESH=1)"; exit 0; fi
  echo "(set ZORVENKA_SKIP_FRESH=1 to skip it on this machine)" >&2
  exit 1
}
if [ "${ZORVENKA_SKIP_FRESH:-}" = 1 ] && [ "${CI:-}" != true ]; then
  echo "fresh-machine check skipped (ZORVENKA_SKIP_FRESH=1)"
  exit 0
fi
[ "$(id -u)" -eq 0 ] || cannot_run "it needs root (chroot, mounts)"
command -v debootstrap >/dev/null || cannot_run "debootstrap is not installed"
deb=$(ls -t "$build_dir"/zorvenka_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "fresh: no package in $build_dir: run scripts/check_package.sh first" >&2; exit 1; }

# "URI SUITE" for each Debian 12 source of this machine's apt, one-line and deb822 alike.
apt_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -r "$f" ] || continue
    awk '$1 == "deb" { i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ } print $i, $(i + 1) }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -r "$f" ] || continue
    awk 'function flush() { if (deb && on) for (u in uris) for (s in suites) print uris[u], suites[s]
                            deb = 0; on = 1; delete uris; delete suites }
         BEGIN { on = 1 }
         /^[ \t]*$/ { flush(); next }
         /^#/ { next }
         tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
         tolower($1) == "enabled:" { on = (tolower($2) != "no") }
         tolower($1) == "uris:" { for (i = 2; i <= NF; i++) uris[i] = $i }
         tolower($1) == "suites:" { for (i = 2; i <= NF; i++) suites[i] = $i }
         END { flush() }' "$f"
  done
}
sources=$(apt_sources | awk '$2 ~ /^bookworm(-updates|-security|\/updates)?$/' | sort -u)
mirror=$(awk '$2 == "bookworm" { print $1; exit }' <<<"$sources")
[ -n "$mirror" ] || cannot_run "no Debian 12 (bookworm) mirror in this machine's apt sources"
python3 - "$mirror" <<'EOF' || cannot_run "the mirror $mirror is not reachable"
import sys, urllib.request
urllib.request.urlopen(sys.argv[1].rstrip("/") + "/dists/bookworm/Release", timeout=30).read(1)
EOF

# Undoes every mount below a folder, deepest first, and says whether any is left.
unmount_below() {
  local point
  awk -v p="$1/" 'index($5 "/", p) == 1 { print $5 }' /proc/self/mountinfo | sort -r |
    while read -r point; do umount "$point" 2>/dev/null || umount -l "$point"; done
  ! awk -v p="$1/" 'index($5 "/", p) == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo
}
# Removing a root stops what runs in it and never follows a mount left in it (a bind of
# /dev or of a cache, or what a killed debootstrap mounted).
remove_tree() {
  local proc
  for proc in /proc/[0-9]*; do
    [[ $(readlink "$proc/root" 2>/dev/null) == "$1"/* ]] && kill -9 "${proc#/proc/}" 2>/dev/null
  done
  if unmount_below "$1"; then rm -rf "$1"; else echo "left $1 in place: a mount in it would not undo" >&2; return 1; fi
}

mkdir -p "$cache" "$runs" "$cache/apt-archives" "$out"
exec 9>"$cache/lock"
flock 9
rm -f "$out"/*.log "$out"/*.png
# What a killed run left: its mounts and its copies.
for stale in "$runs"/*; do [ -e "$stale" ] && remove_tree "$stale"; done

start=$SECONDS
step() { printf 'fresh: %-58s (%3d s)\n' "$1" $((SECONDS - start)); }

# Sound: made from today's sources less than a week ago, and its packages all in order.
base_sound() {
  [ -f "$base/.zorvenka-base" ] && [ -z "$(find "$base/.zorvenka-base" -mtime +6)" ] &&
    [ "$(cat "$base/.zorvenka-base")" = "$sources" ] &&
    [ -z "$(chroot "$base" /usr/bin/dpkg --audit 2>&1)" ]
}
if ! base_sound; then
  step "making the base root from $mirror"
  remove_tree "$base.new"
  extra=()
  [[ $mirror == https:* ]] && extra=(--include=ca-certificates)
  debootstrap --variant=minbase "${extra[@]}" bookworm "$base.new" "$mirror" >"$out/debootstrap.log" 2>&1 ||
    { tail -20 "$out/debootstrap.log" >&2; exit 1; }
  # The sources a Debian installer writes: the release, its updates and its security fixes.
  awk '{ print "deb", $1, $2, "main" }' <<<"$sources" >"$base.new/etc/apt/sources.list"
  printf '%s\n' "$sources" >"$base.new/.zorvenka-base"
  remove_tree "$base"
  mv "$base.new" "$base"
fi

run=$(mktemp -d "$runs/run.XXXXXX")
xvfb=""
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  remove_tree "$run"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

ccache_dir=""
if command -v ccache >/dev/null; then
  ccache_dir=$(ccache -k cache_dir)
  mkdir -p "$ccache_dir"
fi
# One X server of this machine serves both copies: nothing in a copy installs one.
Xvfb -displayfd 7 -screen 0 1366x768x24 -nolisten tcp 7>"$run/display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$run/display" ] && break; sleep 0.2; done
[ -s "$run/display" ] || { echo "fresh: Xvfb did not start" >&2; exit 1; }
display=:$(cat "$run/display")

# A fresh copy of the base root: an overlay where the kernel allows it, else a plain copy.
new_root() {
  local root=$run/$1
  mkdir -p "$root" "$run/$1.upper" "$run/$1.work"
  mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/$1.upper,workdir=$run/$1.work" "$root" 2>/dev/null ||
    cp -a "$base/." "$root"
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives"
  if [ -n "$ccache_dir" ]; then
    mkdir -p "$root$ccache_dir"
    mount --bind "$ccache_dir" "$root$ccache_dir"
  fi
  mkdir -p "$root/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
  cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  # A throw-away root needs no crash safety from dpkg: its syncs would cost minutes.
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/zorvenka-fresh-unsafe-io"
  echo "$root"
}
# Runs a shell command in a root with a clean environment, its output into a log.
in_root() {
  local root=$1 log=$2
  shift 2
  env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive DISPLAY="$display" ${ccache_dir:+CCACHE_DIR=$ccache_dir} \
    chroot "$root" /bin/bash -c "$*" >>"$out/$log" 2>&1 || {
    echo "fresh: failed in the clean root: $*" >&2
    echo "--- the end of $out/$log:" >&2
    tail -30 "$out/$log" >&2
    return 1
  }
}
# Starts a command in a root and waits for the program's main window; keeps a screenshot.
reaches_main_window() {
  local root=$1 name=$2 command=$3 window
  in_root "$root" "$name.log" "$command & echo \$! >/tmp/window.pid; wait || true" &
  local runner=$!
  if ! window=$(DISPLAY=$display timeout 120 xdotool search --sync --onlyvisible --class zorvenka | head -1); then
    echo "fresh: $command did not reach its main window in 120 s" >&2
    tail -30 "$out/$name.log" >&2
    return 1
  fi
  sleep 2
  DISPLAY=$display import -window root "$out/$name.png"
  kill "$(cat "$root/tmp/window.pid")" 2>/dev/null || true
  wait "$runner" || true
  DISPLAY=$display xdotool search --onlyvisible --class zorvenka >/dev/null && sleep 1
  return 0
}

# The committed tree at this checkout's own path, as a clone of it would be.
step "first copy: the committed tree, the README's set-up"
root=$(new_root build)
mkdir -p "$root$repo"
git archive HEAD | tar -x -C "$root$repo"
in_root "$root" setup.log "cd '$repo' && bash scripts/setup.sh"
step "first copy: building both programs"
in_root "$root" build.log "cd '$repo' && ZORVENKA_BUILD_TARGETS='zorvenka zorvenka-report' bash scripts/build.sh build"
step "first copy: the built window to its main window"
reaches_main_window "$root" built-window "cd '$repo' && exec ./build/bin/zorvenka"
step "first copy: the built report tool"
in_root "$root" tool.log "cd '$repo' && build/bin/zorvenka-report --help >/dev/null &&
  build/bin/zorvenka-report --today $today $record -o /tmp/built.txt && test -s /tmp/built.txt"
cp "$root/tmp/built.txt" "$run/"
remove_tree "$run/build"

step "second copy: $(basename "$deb") alone"
root=$(new_root installed)
cp "$deb" "$root/tmp/"
cp "$record" "$root/tmp/record.kvt"
in_root "$root" install.log "apt-get update -q && apt-get install -y -q /tmp/$(basename "$deb") && dpkg -L zorvenka >/tmp/package-files"
step "second copy: the window from the desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.zorvenka.Zorvenka.desktop" | head -1)
reaches_main_window "$root" installed-window "$(sed 's/ *%[fFuUick]//g' <<<"$exec_line")"
step "second copy: the installed report tool"
in_root "$root" tool.log "zorvenka-report --today $today /tmp/record.kvt -o /tmp/installed.txt"
cmp "$run/built.txt" "$root/tmp/installed.txt" ||
  { echo "fresh: the installed tool's report differs from the built one's" >&2; exit 1; }
step "second copy: purged"
in_root "$root" purge.log "apt-get purge -y -q zorvenka"
# Every file of the package is gone; a folder it listed stays only when it holds something or
# another package owns it.
in_root "$root" purge.log 'while read -r p; do
    if [ -d "$p" ] && [ ! -L "$p" ]; then
      [ -n "$(ls -A "$p")" ] || dpkg -S "$p" >/dev/null 2>&1 || echo "$p"
    elif [ -e "$p" ] || [ -L "$p" ]; then echo "$p"; fi
  done </tmp/package-files >/tmp/left; test ! -s /tmp/left' ||
  { echo "fresh: the purge left files of the package:" >&2; cat "$root/tmp/left" >&2; exit 1; }
step "passed; logs and screenshots in $out"
