#!/usr/bin/env bash
# Builds the designer (installing what is missing) and starts it from the build tree.
set -euo pipefail
cd "$(dirname "$0")"
./setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target qlx qlxcontrols qlx_data
exec ./build/bin/qlx "$@"
