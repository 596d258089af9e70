#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Usage: test.sh [release|dev|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
scripts/build.sh "$preset"
scripts/format.sh --check
scripts/check-layers.sh
ctest --preset "$preset" --parallel "$(nproc)"
