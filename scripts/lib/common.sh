# shellcheck shell=bash
# Shell functions shared by scripts/install-deps, scripts/build-windows and scripts/test-windows.
# Source it from bash: . "$repo/scripts/lib/common.sh"

# The Qt release that Debian 12 ships and that the Windows build is made from.
qt_version=6.4.2

# Runs a command as root: directly when the script already is, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "Run this script as root or install sudo: it needs to run as root: $*" >&2
    exit 1
  fi
}

# Prints those of the given Debian packages that are not installed, one a line.
missing_packages() {
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$pkg"
    fi
  done
}

# Installs those of the given Debian packages that are missing, waiting for another apt to finish.
apt_install() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  if [ ${#missing[@]} -gt 0 ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1800 \
      install -y -qq "${missing[@]}" </dev/null
  fi
}
