#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures and builds Orvane in DIR.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$racine" -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
