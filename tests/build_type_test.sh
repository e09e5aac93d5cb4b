#!/usr/bin/env bash
# Configures the project in fresh build folders and checks the build type it
# chooses: optimised when none is given, as given otherwise.
# Usage: build_type_test.sh SOURCE_DIR CMAKE GENERATOR
set -uo pipefail
source_dir="$1"
cmake="$2"
generator="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/support/checks.sh"

# case NAME EXPECTED [ARGUMENTS...]: configures with ARGUMENTS and expects the
# cached build type EXPECTED ("-" for no entry at all); a second configure of
# the same folder keeps it.
case_() {
    local name="$1" expected="$2" actual run
    shift 2
    for run in first again; do
        if ! "$cmake" -S "$source_dir" -B "$work/$name" "$@" -DKALIVO_BUILD_TESTS=OFF -DKALIVO_BUILD_BENCH=OFF \
            >"$work/$name.log" 2>&1; then
            fail "$name: configure failed: $(tail -n 20 "$work/$name.log")"
            return
        fi
        set --
        actual="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$work/$name/CMakeCache.txt")"
        grep -q '^CMAKE_BUILD_TYPE:' "$work/$name/CMakeCache.txt" || actual=-
        [ "$actual" = "$expected" ] || fail "$name ($run configure): build type \"$actual\" instead of \"$expected\""
    done
}

case_ none Release -G "$generator"
case_ debug Debug -G "$generator" -DCMAKE_BUILD_TYPE=Debug
case_ relwithdebinfo RelWithDebInfo -G "$generator" -DCMAKE_BUILD_TYPE=RelWithDebInfo
case_ empty "" -G "$generator" -DCMAKE_BUILD_TYPE=
CMAKE_BUILD_TYPE=MinSizeRel case_ environment MinSizeRel -G "$generator"
case_ multi-config - -G "Ninja Multi-Config"

# The build that names no type compiles with optimisation.
grep -q -- ' -O3 ' "$work/none/build.ninja" || fail "none: the build is not optimised"

finish "build type"
