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
cree=0
copie=""

# Whatever ends the run (a failed build or test, a signal), the machine is
# left as found: the copy goes, and so does the account if this run made it.
# The run's own status is kept; a clean-up that fails fails a run that passed.
nettoyer() {
  local statut=$?
  trap - EXIT
  if [ -n "$copie" ]; then
    rm -rf --one-file-system "$copie" || statut=$((statut ? statut : 1))
  fi
  if [ "$cree" -eq 1 ] && ! userdel --remove "$compte"; then
    echo "the account $compte could not be removed" >&2
    statut=$((statut ? statut : 1))
  fi
  exit "$statut"
}
trap nettoyer EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

if ! id -u "$compte" >/dev/null 2>&1; then
  useradd --create-home --shell /bin/bash "$compte"
  cree=1
fi
maison="$(getent passwd "$compte" | cut -d: -f6)"

# A copy of the files under version control, as the working tree holds them,
# in a folder the account owns and no other account can enter (root still
# can); the clone's own folders may be closed to others (/root is).
copie="$(mktemp -d /tmp/orvane-compte.XXXXXX)"
git -c safe.directory="$racine" -C "$racine" ls-files -z \
  | (cd "$racine" && while IFS= read -r -d '' f; do
       # a file deleted in the working tree is not copied
       if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi
     done) \
  | tar -C "$racine" --null --no-recursion -T - -cf - | tar -C "$copie" -xf -
chown -R "$compte": "$copie"
chmod 0700 "$copie"

jobs="$(nproc 2>/dev/null || echo 2)"
echo "== build and tests as the ordinary account $compte (uid $(id -u "$compte")) =="
runuser -u "$compte" -- /usr/bin/env -i HOME="$maison" PATH="$PATH" LANG=C.UTF-8 \
  QT_QPA_PLATFORM=offscreen /bin/bash -c '
    set -euo pipefail
    cd "$1"
    bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_BUILD_BENCH=OFF
    ctest --test-dir build --output-on-failure -j "$2"' _ "$copie" "$jobs"
