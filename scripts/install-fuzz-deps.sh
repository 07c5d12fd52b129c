#!/usr/bin/env bash
# Installs what the `fuzz` preset needs beyond scripts/install-deps.sh: clang and its runtime
# libraries (libFuzzer, the sanitizers). The normal builds use g++ and do not need them. Does
# nothing when all are present.
#   scripts/install-fuzz-deps.sh && cmake --preset fuzz && cmake --build --preset fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
wait_s="${KT_APT_LOCK_WAIT:-600}"
"${sudo_cmd[@]}" apt-get -o "DPkg::Lock::Timeout=${wait_s}" update -qq
"${sudo_cmd[@]}" apt-get -o "DPkg::Lock::Timeout=${wait_s}" install -y -qq --no-install-recommends "${missing[@]}"
