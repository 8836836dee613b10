#!/usr/bin/env bash
# Runs a fuzz target over its kept corpus for a bounded time: TARGET CORPUS SECONDS [FINDINGS].
# ZORVENKA_FUZZ_SECONDS, when set, overrides SECONDS. New inputs go to a scratch folder, so
# the kept corpus stays as it is; an input that crashes, hangs or runs out of memory fails
# the run and stays in FINDINGS (default: the working folder).
set -euo pipefail
target=$1 corpus=$2 seconds=${ZORVENKA_FUZZ_SECONDS:-$3} findings=${4:-.}
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
name=$(basename "$target")
if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" "$scratch" "$corpus"; then
    echo "$name found a fault; its input:" >&2
    ls -1 "$findings/$name-"* >&2 2>/dev/null || true
    echo "once mended, copy the input into $corpus so every later run tries it" >&2
    exit 1
fi
