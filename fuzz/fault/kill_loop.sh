#!/usr/bin/env bash
# Kills the calculate command and the report tool at random moments while they write their
# reports, many times, and checks after every kill that each report is the old one, none,
# or the whole new one, never a part, and that no more than one temporary file of each
# report is left (the next write of the same file removes it). The report tool writes its
# batch on one thread and on two by turns; a last run of it, not killed, must leave every
# report whole and no temporary.
# Usage: fuzz/fault/kill_loop.sh BIN_DIR [KILLS]    e.g. fuzz/fault/kill_loop.sh build/bin 200
set -euo pipefail
bin=$(cd "$1" && pwd)
kills=${2:-200}
here=$(cd "$(dirname "$0")" && pwd)
record="$here/../corpus/records/payment_day_weekend.kvt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

old="an old report"
printf %s "$old" >"$work/old"
"$bin/zorvenka-report" --today 14.05.2008 "$record" >"$work/whole" 2>/dev/null
old_sum=$(sha256sum "$work/old" | cut -d' ' -f1)
whole_sum=$(sha256sum "$work/whole" | cut -d' ' -f1)
declare -A seen=([old]=0 [whole]=0 [none]=0 [part]=0 [temporaries]=0)
faults=0

# Sorts the reports (FOLDER NAME...) into old, whole or part, with one checksum run for all;
# an absent one counts as none.
check_reports() {
    local folder=$1 sum name
    shift
    local -a present=()
    for name in "$@"; do
        if [[ -e $folder/$name ]]; then present+=("$name"); else seen[none]=$((seen[none] + 1)); fi
    done
    ((${#present[@]})) || return 0
    while read -r sum name; do
        if [[ $sum == "$old_sum" ]]; then
            seen[old]=$((seen[old] + 1))
        elif [[ $sum == "$whole_sum" ]]; then
            seen[whole]=$((seen[whole] + 1))
        else
            seen[part]=$((seen[part] + 1))
            echo "part of a report left: $folder/$name ($(stat -c %s "$folder/$name") bytes)"
            faults=$((faults + 1))
        fi
    done < <(cd "$folder" && sha256sum -- "${present[@]}")
}

# One writer was killed: at most its one temporary file may be left in FOLDER.
check_temporaries() {
    local left
    left=$(find "$1" -maxdepth 1 -name '.*.~*' | wc -l)
    seen[temporaries]=$((seen[temporaries] + left))
    if ((left > 1)); then
        echo "$left temporary files in $1 after one kill"
        faults=$((faults + 1))
    fi
}

# After a killed batch: at most one temporary of each report in FOLDER (the last writer's).
check_batch_temporaries() {
    local left doubled
    left=$(find "$1" -maxdepth 1 -name '.*.~*' | wc -l)
    seen[temporaries]=$((seen[temporaries] + left))
    doubled=$(find "$1" -maxdepth 1 -name '.*.~*' -printf '%f\n' | sed 's/\.~[0-9-]*$//' | sort | uniq -d)
    if [[ -n $doubled ]]; then
        echo "more than one temporary file of a report in $1 after a kill:" $doubled
        faults=$((faults + 1))
    fi
}

# Kills PID after a random wait of less than MS milliseconds.
kill_soon() {
    local wait=$((RANDOM % $2))
    sleep "$((wait / 1000)).$(printf %03d $((wait % 1000)))"
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

summary() {
    echo "$1: $kills kills; reports old ${seen[old]}, whole ${seen[whole]}, none ${seen[none]}," \
         "part ${seen[part]}; killed mid-write (temporary left) ${seen[temporaries]}"
    seen=([old]=0 [whole]=0 [none]=0 [part]=0 [temporaries]=0)
}

# The calculate command, rewriting Trenvik.txt over and over until it is killed. The
# temporary a kill leaves stays until the next run's first write removes it.
mkdir "$work/program"
for ((i = 0; i < kills; i++)); do
    printf %s "$old" >"$work/program/Trenvik.txt"
    "$bin/zorvenka-calculate-forever" "$work/program" "$record" 2>/dev/null &
    kill_soon $! 100
    check_reports "$work/program" Trenvik.txt
    check_temporaries "$work/program"
done
summary "calculate command"

# The report tool, writing a folder of reports over old ones: a whole run takes a second or
# two, so the kills fall anywhere in it (writing the temporaries, syncing, renaming). The
# folder is kept from run to run, with what the killed runs left in it.
mkdir "$work/records" "$work/out"
for n in $(seq 1 200); do cp "$record" "$work/records/r$n.kvt"; done
names=()
for n in $(seq 1 200); do names+=("r$n.txt"); done
for ((i = 0; i < kills; i++)); do
    for name in "${names[@]}"; do printf %s "$old" >"$work/out/$name"; done
    "$bin/zorvenka-report" -j $((i % 2 + 1)) --today 14.05.2008 "$work"/records/*.kvt \
        -o "$work/out" >/dev/null 2>&1 &
    kill_soon $! 2000
    check_reports "$work/out" "${names[@]}"
    check_batch_temporaries "$work/out"
done
summary "report tool (200 reports a run)"

# A run to its end puts every report in place and removes what the killed runs left.
"$bin/zorvenka-report" --today 14.05.2008 "$work"/records/*.kvt -o "$work/out" >/dev/null 2>&1
check_reports "$work/out" "${names[@]}"
if ((seen[old] + seen[none] + seen[part] > 0)) || [[ -n $(find "$work/out" -name '.*.~*') ]]; then
    echo "a run after the kills left a report unwritten or a temporary file"
    faults=$((faults + 1))
fi

echo "kill loop: $((2 * kills)) kills, $faults faults"
[[ $faults == 0 ]]
