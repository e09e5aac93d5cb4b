#!/usr/bin/env bash
# Installs the Debian 12 packages that building Kalivo and running its tests
# need, as far as they are missing; with --fuzz also clang and its fuzzer
# runtime, for the fuzz targets. Works in a root shell without sudo (a fresh
# container has none) and as a user with sudo. CI proves the list on a fresh
# minbase Debian 12 every run (.ci/fresh-debian).
set -euo pipefail

# zlib1g-dev: the tests write large PNG files of their own; qt6-base-dev does
# not bring it.
packages=(cmake ninja-build g++ qt6-base-dev zlib1g-dev libgtest-dev googletest libbenchmark-dev fonts-liberation2)
for option in "$@"; do
    case "$option" in
        # libclang-rt-14-dev holds libFuzzer and the sanitizer runtimes, which
        # clang only recommends.
        --fuzz) packages+=(clang libclang-rt-14-dev) ;;
        *) echo "Unknown option: $option (the one option is --fuzz)" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]} == 0)); then
    echo "Every package needed is installed."
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "Installing ${missing[*]} needs root: run this as root, or as a user with sudo." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
