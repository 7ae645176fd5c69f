#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test headless.
#   ./test.sh             the normal build in build/
#   ./test.sh --sanitize  address, undefined-behaviour and float-to-integer
#                         checks, stopping at the first report, in build-san/
# Both builds treat a compiler warning as an error.
set -euo pipefail
cd "$(dirname "$0")"
./setup-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
if [[ "${1:-}" == "--sanitize" ]]; then
  # Leak reports are left out: Qt's platform plugins keep caches alive to
  # the end of the process on purpose.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DQLX_SANITIZE=ON -DQLX_BUILD_BENCH=OFF -DQLX_WERROR=ON >/dev/null
  cmake --build build-san -j"$jobs"
  cd build-san && ctest --output-on-failure -j"$jobs"
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQLX_WERROR=ON >/dev/null
  cmake --build build -j"$jobs"
  cd build && ctest --output-on-failure -j"$jobs"
  # The file readers' fuzzers, a minute in all (skipped without clang).
  cd .. && tools/fuzz/run.sh
fi
