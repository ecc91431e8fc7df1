#!/usr/bin/env bash
# Makes the README's picture of the main window: the program opens an example,
# calculates it and saves its window offscreen as docs/fenetre-principale.png.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/install-deps.sh"
bash "$racine/scripts/build.sh" "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF
mkdir -p "$racine/docs"
QT_QPA_PLATFORM=offscreen "$racine/build/src/app/orvane-capture" \
  "$racine/examples/${1:-PontPleinCintre.OVR}" "$racine/docs/fenetre-principale.png"
echo "$racine/docs/fenetre-principale.png"
