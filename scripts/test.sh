#!/usr/bin/env bash
# Sets everything up, builds and runs every test: the whole program, then the whole program
# and every test again, the window's included, under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, then the Qt-free libraries once more with clang and the fuzz
# targets, each of which runs for ZORVENKA_FUZZ_SECONDS (30) over its kept corpus. A fuzz
# finding fails the run and stays in build-fuzz/fuzz-findings/. After the first build,
# clang-tidy checks the sources changed since main (scripts/tidy.sh). Then the README's two
# commands are proved on a fresh Debian 12 root (scripts/check_fresh.sh; ZORVENKA_SKIP_FRESH=1
# skips it off CI).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
bash scripts/check_package.sh build
# Installs the package just checked in a clean root.
bash scripts/check_fresh.sh build
# clang-tidy's bugprone and performance checks over the sources changed since main.
bash scripts/tidy.sh build main
# The Qt-free build is sanitized below too (build-fuzz, clang), so this one takes the window.
# tests/lsan.supp names the leaks of other libraries that the window's tests reach.
bash scripts/build.sh build-sanitize -DZORVENKA_WITH_QT=ON -DZORVENKA_SANITIZE=ON -DZORVENKA_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
lsan_options="suppressions=$PWD/tests/lsan.supp"
(cd build-sanitize && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="$lsan_options" ctest --output-on-failure -j "$(nproc)")
bash scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZORVENKA_FUZZ=ON \
  -DZORVENKA_WITH_QT=OFF -DZORVENKA_BENCH=OFF
(cd build-fuzz && UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$(nproc)" -E '^fuzz\.')
(cd build-fuzz && ctest --output-on-failure -j "$(nproc)" -R '^fuzz\.')
