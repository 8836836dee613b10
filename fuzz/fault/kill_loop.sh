#!/usr/bin/env bash
# Kills the calculate command and the report tool at random moments while they write their
# reports, many times, and checks after every kill that each report is the old one, none,
# or the whole new one, never a part.
# Usage: fuzz/fault/kill_loop.sh BIN_DIR [KILLS]    e.g. fuzz/fault/kill_loop.sh build/bin 200
set -euo pipefail
bin=$(cd "$1" && pwd)
kills=${2:-200}
here=$(cd "$(dirname "$0")" && pwd)
record="$here/../corpus/records/payment_day_weekend.kvt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

old="an old report"
"$bin/zorvenka-report" --today 14.05.2008 "$record" >"$work/whole" 2>/dev/null
faults=0

check() {
    if [[ ! -e $1 ]] || cmp -s "$1" "$work/whole" || [[ $(cat "$1") == "$old" ]]; then
        return 0
    fi
    echo "part of a report left: $1 ($(stat -c %s "$1") bytes)"
    faults=$((faults + 1))
}

kill_soon() {
    sleep "0.0$((RANDOM % 10))$((RANDOM % 10))"
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The calculate command, rewriting Trenvik.txt over and over until it is killed.
mkdir "$work/program"
for ((i = 0; i < kills; i++)); do
    printf %s "$old" >"$work/program/Trenvik.txt"
    "$bin/zorvenka-calculate-forever" "$work/program" "$record" 2>/dev/null &
    kill_soon $!
    check "$work/program/Trenvik.txt"
done

# The report tool, writing a folder of reports over old ones.
mkdir "$work/records"
for n in $(seq 1 200); do cp "$record" "$work/records/r$n.kvt"; done
for ((i = 0; i < kills; i++)); do
    rm -rf "$work/out"
    mkdir "$work/out"
    for n in $(seq 1 200); do printf %s "$old" >"$work/out/r$n.txt"; done
    "$bin/zorvenka-report" --today 14.05.2008 "$work"/records/*.kvt -o "$work/out" 2>/dev/null &
    kill_soon $!
    for f in "$work"/out/*.txt; do check "$f"; done
done

echo "kill loop: $((2 * kills)) kills, $faults reports left in part"
[[ $faults == 0 ]]
