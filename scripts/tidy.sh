#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy: the bugprone and performance groups) over the C++ sources a
# change touches: those that differ from the merge base with BASE (default: main), or every
# source with --all. Needs a build folder's compile_commands.json (default: build).
# Usage: tidy.sh [--all] [BUILD_DIR] [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
all=0
if [ "${1:-}" = "--all" ]; then all=1; shift; fi
BUILD_DIR="${1:-build}"
BASE="${2:-main}"
if ((all)); then
  mapfile -t files < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
else
  base=$(git merge-base HEAD "$BASE" 2>/dev/null || true)
  [ -n "$base" ] || { echo "tidy: no merge base with $BASE; nothing checked"; exit 0; }
  mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
fi
# Only sources the build compiles (the Qt ones are absent from a Qt-free build).
checked=()
for f in "${files[@]}"; do
  grep -q "\"file\": \"$PWD/$f\"" "$BUILD_DIR/compile_commands.json" && checked+=("$f")
done
((${#checked[@]})) || { echo "tidy: no changed sources"; exit 0; }
echo "tidy: ${#checked[@]} sources"
printf '%s\n' "${checked[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$BUILD_DIR" --quiet \
  --extra-arg=-Wno-unknown-warning-option
