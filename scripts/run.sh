#!/usr/bin/env bash
# Builds, installs the program folder into ~/.local/share/tallowmere and starts it from there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
prefix="$HOME/.local/share/tallowmere"
cmake --install "$root/build" --prefix "$prefix" >/dev/null
exec "$prefix/tallowmere"
