#!/usr/bin/env bash
# Installs what is missing, builds Orvane and starts it; an optional document
# path is passed on to the program.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/install-deps.sh"
bash "$racine/scripts/build.sh" "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF
exec "$racine/build/src/app/orvane" "$@"
