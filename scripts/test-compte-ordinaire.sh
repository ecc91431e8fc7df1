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
compte="${ORVANE_COMPTE_ESSAI:-orvane-essai}"
cree=0
copie=""
maison=""

# Whatever ends the run (a failed build or test, a signal), the machine is
# left as found: the folders the run made go, and so does the account if this
# run made it. Only what the run made is removed, and the run's own status is
# kept: a clean-up that fails is told, never turns a pass into a failure.
nettoyer() {
  local statut=$?
  trap - EXIT
  local d
  for d in "$copie" "$maison"; do
    if [ -n "$d" ] && ! rm -rf --one-file-system "$d"; then
      echo "warning: $d could not be removed" >&2
    fi
  done
  # Not --remove: a home folder at the account's usual place is not the run's.
  if [ "$cree" -eq 1 ] && ! userdel "$compte"; then
    echo "warning: the account $compte could not be removed" >&2
  fi
  exit "$statut"
}
trap nettoyer EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The account's home for the run is a folder the run makes, whether the
# account is made here or was already there: a folder left at the usual
# place by an earlier account of that name is neither used nor deleted.
maison="$(mktemp -d /tmp/orvane-maison.XXXXXX)"
if ! id -u "$compte" >/dev/null 2>&1; then
  useradd --no-create-home --home-dir "$maison" --shell /bin/bash "$compte"
  cree=1
fi
chown "$compte": "$maison"
chmod 0700 "$maison"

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
