#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and those named as arguments, when they are
# missing. Names are real package names (not virtual ones such as libqt6svg6-dev), since dpkg-query
# knows only those: a virtual name would never count as installed and every run would call apt-get.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config
      qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
      googletest libgtest-dev libgmock-dev libbenchmark-dev libceres-dev
      xvfb xauth openbox x11-utils xdotool fonts-dejavu-core "$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
