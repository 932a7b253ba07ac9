#!/usr/bin/env bash
# Installs the Debian 12 packages the project builds, tests and runs with.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache lld pkg-config git python3 openssl clang libclang-rt-14-dev curl unzip
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools
  qt6-declarative-dev qt6-declarative-private-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  qt6-shadertools-dev qt6-svg-dev qt6-5compat-dev qml6-module-qt5compat-graphicaleffects
  qt6-pdf-dev qt6-websockets-dev qt6-multimedia-dev qml6-module-qtmultimedia
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  qt6-webengine-dev qt6-webview-dev qt6-webview-plugins qml6-module-qtwebengine qml6-module-qtwebview
  qt6-connectivity-dev qt6-positioning-dev qml6-module-qtpositioning
  qt6-qpa-plugins qt6-image-formats-plugins libqt6sql6-sqlite libsqlite3-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-localstorage
  qml6-module-qtquick-shapes qml6-module-qtquick-dialogs qml6-module-qtquick-particles qml6-module-qtqml-workerscript
  qml6-module-qtqml-models qml6-module-qttest qml6-module-qt-labs-settings qml6-module-qtcore
  qtkeychain-qt6-dev libminizip-dev zlib1g-dev libbox2d-dev libssl-dev
  fonts-font-awesome fonts-material-design-icons-iconfont
  fonts-dosis fonts-lato
  xvfb xauth dbus dbus-x11 gnome-keyring libsecret-tools libgl1-mesa-dri
  openbox xdotool x11-apps at-spi2-core python3-pyatspi pulseaudio gdb libnss3-tools libfaketime
  qt6-3d-dev qml6-module-qt3d-core qml6-module-qt3d-render qml6-module-qt3d-input qml6-module-qt3d-extras
  qml6-module-qtquick-scene3d qt6-3d-defaultgeometryloader-plugin
)

# One query for all packages, matched without further processes (a query per package
# took seconds); a package dpkg does not know is left out of its answer.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
