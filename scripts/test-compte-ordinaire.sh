#!/usr/bin/env bash
# Run as root after scripts/test.sh: builds Orvane once more and runs its tests
# as an ordinary account, made for the purpose when missing. Root reads and
# writes whatever the file modes say, so tests that pass as root can still
# fail for an engineer; this run shows it. As an ordinary account it does
# nothing: scripts/test.sh has just run the tests as that account.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
if [ "$(id -u)" -ne 0 ]; then
  echo "the tests already ran as the ordinary account $(id -un)"
  exit 0
fi
compte=orvane-essai
id -u "$compte" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$compte"
maison="$(getent passwd "$compte" | cut -d: -f6)"

# A copy of the sources the account owns, in a folder it can reach whatever
# the mode of the clone's own folders (/root is closed to others).
copie="$(mktemp -d /tmp/orvane-compte.XXXXXX)"
trap 'rm -rf --one-file-system "$copie"' EXIT
tar -C "$racine" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$copie" -xf -
chown -R "$compte": "$copie"
chmod 0755 "$copie"

jobs="$(nproc 2>/dev/null || echo 2)"
echo "== build and tests as the ordinary account $compte (uid $(id -u "$compte")) =="
runuser -u "$compte" -- /usr/bin/env -i HOME="$maison" PATH="$PATH" LANG=C.UTF-8 \
  QT_QPA_PLATFORM=offscreen /bin/bash -c '
    set -euo pipefail
    cd "$1"
    bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_BUILD_BENCH=OFF
    ctest --test-dir build --output-on-failure -j "$2"' _ "$copie" "$jobs"
