#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game.
# Extra arguments go to the executable (see README.md for its flags); relative paths in them
# are taken from the folder run.sh was started in.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
(
  cd "$root"
  ./scripts/install-deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target sewing
)
# Without a reachable display the game says so and runs headless by itself.
exec "$root/build/release/apps/sewing/sewing" "$@"
