#!/usr/bin/env bash
# Builds the file readers' fuzzers with clang and runs each for a few seconds
# (about a minute in all) from seeds made of the shipped files. A crash or a
# broken reading fails. Without clang and its fuzzer runtime this is skipped.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${QLX_FUZZ_SECONDS:-10}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, fuzzers skipped"
  exit 0
fi
if ! clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a | grep -q /; then
  echo "fuzz: libFuzzer runtime not found, fuzzers skipped"
  exit 0
fi
build="$root/build-fuzz"
cmake -S "$root/tools/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

# target: seed files (relative to the repository)
declare -A seeds=(
  [progetto]="data/PROJECT/start.qlx"
  [unita]="data/unit.ini"
  [arrayCfg]="data/arraycfg.ini"
  [array705]="data/array705.ini"
  [opzioni]="data/PROJECT/QLX_opt.inf"
  [splIni]="data/SPL.ini"
)
for t in progetto unita arrayCfg array705 opzioni splIni; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  for s in ${seeds[$t]}; do cp "$root/$s" "$corpus/"; done
  echo "fuzz: $t for ${seconds}s"
  (cd "$build" && "./fuzz_$t" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=0 "$corpus" 2>"$build/fuzz_$t.log") || {
    tail -n 60 "$build/fuzz_$t.log"
    echo "fuzz: $t FAILED (crash input saved in $build)"
    exit 1
  }
done
echo "fuzz: all readers survived"
