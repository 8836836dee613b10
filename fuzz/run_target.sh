#!/usr/bin/env bash
# Runs a fuzz target over its kept corpus for a bounded time: TARGET CORPUS SECONDS.
# New inputs go to a scratch folder; a crash leaves its input in the working folder.
set -euo pipefail
target=$1 corpus=$2 seconds=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 "$scratch" "$corpus"
