#!/usr/bin/env bash
# Configures and builds into build/ (or the folder and options given): every target, or
# those named in ZORVENKA_BUILD_TARGETS.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
shift || true
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD_DIR" -G Ninja -DZORVENKA_WERROR=ON "${launcher[@]}" "$@" >/dev/null
targets=()
[ -z "${ZORVENKA_BUILD_TARGETS:-}" ] || read -ra targets <<<"--target $ZORVENKA_BUILD_TARGETS"
cmake --build "$BUILD_DIR" -j "$(nproc)" "${targets[@]}"
