#!/usr/bin/env bash
# Installs the packages that are missing, then builds. Usage: build.sh PRESET [TARGET...]
# On every core, or on as many as PANMELODY_JOBS says.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

missing=()
for package in $(sed 's/#.*//' scripts/packages.txt); do
  dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --parallel "${PANMELODY_JOBS:-$(nproc)}" ${1:+--target "$@"}
