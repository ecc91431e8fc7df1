#!/usr/bin/env bash
# Installs the Debian packages Orvane needs to build, run and test; only what
# is missing, with sudo when not root.
set -euo pipefail
paquets=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools
         libgl-dev libgtest-dev libgmock-dev libbenchmark-dev)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
