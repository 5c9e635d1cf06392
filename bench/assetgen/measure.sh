#!/usr/bin/env bash
# How long the art step takes on a clean output folder, on all cores and on two (CI's machine
# may have only two), and how much it writes. The goal: under 40 s on two cores.
#   bench/assetgen/measure.sh [build/bin/assetgen]
set -euo pipefail
tool=${1:-build/bin/assetgen}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

run() {
    rm -rf "$out"/*
    local start end
    start=$(date +%s.%N)
    "$@" --out "$out"
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}

echo "all cores: $(run "$tool") s"
if command -v taskset >/dev/null; then
    echo "two cores: $(run taskset -c 0,1 "$tool") s"
fi
echo "written:   $(du -sh "$out" | cut -f1) in $(find "$out" -type f | wc -l) files"
echo "  towns:   $(du -shc "$out"/world "$out"/res_world_* "$out"/tables/res_world_* | tail -1 | cut -f1)"
echo "  PNGs:    $(find "$out" -name '*.png' | wc -l), of which opaque RGB: $(
    for f in $(find "$out" -name '*.png'); do od -An -tu1 -j25 -N1 "$f"; done | grep -c ' 2$' || true)"
