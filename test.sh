#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Usage: test.sh [release|dev|sanitize]
# PANMELODY_JOBS=N keeps the build, the tests and the lab's own workers to N at once (by default, one a core).
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
scripts/build.sh "$preset"
scripts/format.sh --check
scripts/check-layers.sh
ctest --preset "$preset" --parallel "${PANMELODY_JOBS:-$(nproc)}"
