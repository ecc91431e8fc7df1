#!/usr/bin/env bash
# The ordinary-account run (scripts/test-compte-ordinaire.sh), on a stand-in
# project whose build is a stub: it removes only what it made, keeps the
# run's status, and a clean-up that fails never fails a run that passed.
# As root, as the script itself.
set -uo pipefail
racine="$1"
compte=orvane-essai-t
faute=0
echouer() { echo "FAIL: $*" >&2; faute=1; }

# The test's own account and folder go. A process the account still runs
# (the failing clean-up's row) ends by itself: none is killed here, since a
# process seen in /proc with the account's uid may be another system's (a
# container or chroot beside this one).
oter_compte() {
  local essai
  for essai in $(seq 100); do
    id -u "$compte" >/dev/null 2>&1 || break
    userdel "$compte" 2>/dev/null && break
    sleep 0.2
  done
  rm -rf --one-file-system "/home/$compte"
}
projet="$(mktemp -d /tmp/orvane-script-essai.XXXXXX)"
trap 'oter_compte; rm -rf --one-file-system "$projet"' EXIT
oter_compte

mkdir -p "$projet/scripts"
cp "$racine/scripts/test-compte-ordinaire.sh" "$projet/scripts/"
git -C "$projet" init -q

# $1: the stub build's last line, run as the account in the copy.
lancer() {
  printf '#!/usr/bin/env bash\nmkdir -p "$1" && : > "$1/CTestTestfile.cmake"\n%s\n' "$1" \
    > "$projet/scripts/build.sh"
  git -C "$projet" add -A
  ORVANE_COMPTE_ESSAI="$compte" bash "$projet/scripts/test-compte-ordinaire.sh" >"$projet/sortie" 2>&1
}

echo "== a home folder left by an earlier account of that name, another's =="
mkdir -p "/home/$compte"
echo travail > "/home/$compte/fichier"
chown -R 65534:65534 "/home/$compte"
lancer "true"; statut=$?
[ "$statut" -eq 0 ] || { cat "$projet/sortie"; echouer "a passing run failed ($statut)"; }
[ -f "/home/$compte/fichier" ] || echouer "the folder left there was deleted"
[ "$(stat -c %u "/home/$compte")" = 65534 ] || echouer "the folder left there changed owner"
! id -u "$compte" >/dev/null 2>&1 || echouer "the account made by the run is still there"
oter_compte

echo "== an account already there, with its home =="
useradd --create-home "$compte"
echo travail > "/home/$compte/fichier"
lancer "true"; statut=$?
[ "$statut" -eq 0 ] || { cat "$projet/sortie"; echouer "a passing run failed ($statut)"; }
id -u "$compte" >/dev/null 2>&1 || echouer "an account the run did not make was removed"
[ -f "/home/$compte/fichier" ] || echouer "the account's own home was touched"
oter_compte

echo "== a clean-up that fails: the account still runs a process =="
lancer "setsid sleep 5 </dev/null >/dev/null 2>&1 &"; statut=$?
[ "$statut" -eq 0 ] || { cat "$projet/sortie"; echouer "the clean-up failed a passing run ($statut)"; }
grep -q "could not be removed" "$projet/sortie" || echouer "the failed clean-up was not told"
oter_compte

echo "== a failing run keeps its failure, and leaves nothing =="
lancer "exit 3"; statut=$?
[ "$statut" -ne 0 ] || echouer "a failing run passed"
! id -u "$compte" >/dev/null 2>&1 || echouer "the account made by the run is still there"
[ ! -e "/home/$compte" ] || echouer "a home folder was made at the usual place"

exit "$faute"
