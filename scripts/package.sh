#!/usr/bin/env bash
# Builds the Debian package of VKT Software into build-package/ (vkt_<version>_<arch>.deb).
# Install it with: apt-get install ./build-package/vkt_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
command -v dpkg-shlibdeps >/dev/null || {
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends dpkg-dev
}
source scripts/launcher.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
cmake --build build-package
(cd build-package && cpack -G DEB)
ls -1 build-package/vkt_*.deb
