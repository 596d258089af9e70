#!/usr/bin/env bash
# Fails when a folder includes from a layer above its own (see docs/architecture.md).
set -euo pipefail
cd "$(dirname "$0")/../src"
layers=("engine" "platform" "sdk" "core services" "play stations menu progression tutorial shop events" "app")
status=0
for ((i = 0; i < ${#layers[@]} - 1; ++i)); do
  above=$(echo "${layers[*]:i+1}" | tr ' ' '|')
  for folder in ${layers[i]}; do
    if [[ -d $folder ]] && grep -rnE "#include \"($above)/" "$folder"; then status=1; fi
  done
done
((status == 0)) || echo "These includes reach into a higher layer." >&2
exit $status
