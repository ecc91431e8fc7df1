#!/usr/bin/env bash
# Installs the Debian packages Orvane needs to build, run and test; only what
# is missing, with sudo when not root. Also generates the comma-decimal locale
# fr_FR.UTF-8 that the number tests run under.
set -euo pipefail
paquets=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools
         qt6-image-formats-plugins
         libgl-dev libgtest-dev libgmock-dev libbenchmark-dev locales
         # Qt's private GUI headers (and the libraries their CMake target
         # names, libxkbcommon-dev among them): one test queues keys through
         # the window system's own queue, which has no public interface
         qt6-base-private-dev
         # a fixed-pitch font, so that the summary's columns line up
         fonts-dejavu-core
         # the fonts of a usual desktop, under which "Courier New" resolves
         # to a font not reported as fixed pitch: the tests meet that case
         fonts-noto-mono fonts-urw-base35
         # French buttons and labels in Qt's own dialogs
         qt6-translations-l10n
         # the ordinary-account run copies the files under version control
         git)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#manquants[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
if ! locale -a 2>/dev/null | grep -qix 'fr_FR.utf8'; then
  $sudo localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
fi
