#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are present. When another
# package manager holds apt's locks, waits for them (up to KT_APT_LOCK_WAIT seconds, default
# 600) instead of failing at once.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev libglm-dev nlohmann-json3-dev libboost1.81-dev libfmt-dev
  libcurl4-openssl-dev libimgui-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-quicksand python3-aiosmtpd openssl
)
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
# dpkg's lock: apt waits for it itself. The package lists' lock (apt-get update) it does not
# wait for, so update is retried while another apt holds it.
apt_opts=(-o "DPkg::Lock::Timeout=${wait_s}")
deadline=$((SECONDS + wait_s))
until out="$("${sudo_cmd[@]}" apt-get "${apt_opts[@]}" update -qq 2>&1)"; do
  if grep -qi "lock" <<<"$out" && [ "$SECONDS" -lt "$deadline" ]; then
    echo "waiting for another package manager to finish..."
    sleep 5
    continue
  fi
  echo "$out" >&2
  exit 1
done
"${sudo_cmd[@]}" apt-get "${apt_opts[@]}" install -y -qq --no-install-recommends "${missing[@]}"
