#!/usr/bin/env bash
# Runs tools/setup-debian.sh against stand-ins for id, dpkg-query, apt-get and
# sudo that record what they are asked, on a PATH that holds nothing else, and
# checks that the README and CI call the script. Usage: setup_script_test.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
script="$source_dir/tools/setup-debian.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run NAME UID WITH_SUDO INSTALLED [OPTIONS...]: runs the script with a fresh
# stand-in PATH; UID is what id -u says, WITH_SUDO yes or no, INSTALLED the
# packages dpkg-query reports as installed. Leaves the calls in $work/NAME.log,
# the messages in $work/NAME.err and the exit status in $status.
run() {
    local name="$1" uid="$2" with_sudo="$3" installed="$4"
    shift 4
    local bin="$work/$name.bin"
    mkdir -p "$bin"
    for tool in bash grep env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
    printf '#!%s\n[ "$1" = -u ] && echo %s\n' "$(command -v bash)" "$uid" >"$bin/id"
    printf '#!%s\nfor p in %s; do [ "${@: -1}" = "$p" ] && echo "install ok installed" && exit 0; done\nexit 1\n' \
        "$(command -v bash)" "$installed" >"$bin/dpkg-query"
    printf '#!%s\necho "apt-get $* [DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}]" >>"%s"\n' \
        "$(command -v bash)" "$work/$name.log" >"$bin/apt-get"
    if [ "$with_sudo" = yes ]; then
        printf '#!%s\necho -n "sudo " >>"%s"\nexec "$@"\n' "$(command -v bash)" "$work/$name.log" >"$bin/sudo"
    fi
    chmod +x "$bin"/*
    touch "$work/$name.log"
    env -u DEBIAN_FRONTEND PATH="$bin" "$(command -v bash)" "$script" "$@" >"$work/$name.out" 2>"$work/$name.err"
    status=$?
}

expect_log() {
    local name="$1" expected="$2"
    local actual
    actual="$(cat "$work/$name.log")"
    [ "$actual" = "$expected" ] || fail "$name: the calls were
$actual
instead of
$expected"
}

all="cmake ninja-build g++ qt6-base-dev libgtest-dev googletest libbenchmark-dev fonts-liberation2"
some="cmake g++ qt6-base-dev libgtest-dev googletest libbenchmark-dev"

# A root shell of a fresh container: no sudo, apt-get called directly.
run root 0 no "$some"
[ "$status" -eq 0 ] || fail "root: exit status $status: $(cat "$work/root.err")"
expect_log root "apt-get update -q [DEBIAN_FRONTEND=]
apt-get install -y -q --no-install-recommends ninja-build fonts-liberation2 [DEBIAN_FRONTEND=noninteractive]"

# A user with sudo.
run user 1000 yes "$some"
[ "$status" -eq 0 ] || fail "user: exit status $status: $(cat "$work/user.err")"
expect_log user "sudo apt-get update -q [DEBIAN_FRONTEND=]
sudo apt-get install -y -q --no-install-recommends ninja-build fonts-liberation2 [DEBIAN_FRONTEND=noninteractive]"

# A user without sudo: a clear message, nothing run.
run nosudo 1000 no "$some"
[ "$status" -ne 0 ] || fail "nosudo: the script succeeded"
expect_log nosudo ""
grep -q "needs root" "$work/nosudo.err" || fail "nosudo: no message: $(cat "$work/nosudo.err")"

# Nothing missing: nothing to do, even without root or sudo.
run complete 1000 no "$all"
[ "$status" -eq 0 ] || fail "complete: exit status $status"
expect_log complete ""

# --fuzz adds clang.
run fuzz 0 no "$all" --fuzz
expect_log fuzz "apt-get update -q [DEBIAN_FRONTEND=]
apt-get install -y -q --no-install-recommends clang [DEBIAN_FRONTEND=noninteractive]"

# The README's set-up command and CI use the script, and nothing else installs.
setup="$(sed -n '/^## Set up on Debian 12/,/^## /p' "$source_dir/README.md" | sed -n '/^```sh/,/^```/p' | sed -n 2p)"
case "$setup" in
    tools/setup-debian.sh\ \&\&*) ;;
    *) fail "the README's set-up command does not start with tools/setup-debian.sh: $setup" ;;
esac
case "$setup" in
    *sudo* | *apt-get*) fail "the README's set-up command installs by itself: $setup" ;;
esac
grep -q '^tools/setup-debian.sh --fuzz$' "$source_dir/.ci/run" || fail ".ci/run does not call tools/setup-debian.sh --fuzz"
grep -q 'apt-get' "$source_dir/.ci/run" && fail ".ci/run installs by itself"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "tools/setup-debian.sh: every case passed"
