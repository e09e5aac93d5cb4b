#!/usr/bin/env bash
# Runs tools/setup-debian.sh against stand-ins for id, dpkg-query, apt-get and
# sudo that record what they are asked, on a PATH that holds nothing else, and
# checks that the README and CI call the script. Usage: setup_script_test.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
script="$source_dir/tools/setup-debian.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/support/checks.sh"

# run NAME UID WITH_SUDO INSTALLED [OPTIONS...]: runs the script with a fresh
# stand-in PATH; UID is what id -u says, WITH_SUDO yes or no, INSTALLED which
# of the packages the script asks about dpkg-query reports as installed: all,
# none, or every second one asked ("alternate"). The test holds no list of
# packages of its own: the fresh-system check in CI proves the list. Leaves the
# packages asked about in $work/NAME.asked, the ones reported missing in
# $work/NAME.missing, the calls in $work/NAME.log, the messages in
# $work/NAME.err and the exit status in $status.
run() {
    local name="$1" uid="$2" with_sudo="$3" installed="$4"
    shift 4
    local bin="$work/$name.bin"
    mkdir -p "$bin"
    for tool in bash grep env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
    printf '#!%s\n[ "$1" = -u ] && echo %s\n' "$(command -v bash)" "$uid" >"$bin/id"
    cat >"$bin/dpkg-query" <<STANDIN
#!$(command -v bash)
package="\${@: -1}"
echo "\$package" >>"$work/$name.asked"
mapfile -t asked <"$work/$name.asked"
case "$installed" in
    all) installed=yes ;;
    none) installed=no ;;
    alternate) ((\${#asked[@]} % 2 == 0)) && installed=yes || installed=no ;;
esac
if [ "\$installed" = yes ]; then echo "install ok installed"; exit 0; fi
echo "\$package" >>"$work/$name.missing"
exit 1
STANDIN
    printf '#!%s\necho "apt-get $* [DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}]" >>"%s"\n' \
        "$(command -v bash)" "$work/$name.log" >"$bin/apt-get"
    if [ "$with_sudo" = yes ]; then
        printf '#!%s\necho -n "sudo " >>"%s"\nexec "$@"\n' "$(command -v bash)" "$work/$name.log" >"$bin/sudo"
    fi
    chmod +x "$bin"/*
    touch "$work/$name.log" "$work/$name.asked" "$work/$name.missing"
    env -u DEBIAN_FRONTEND PATH="$bin" "$(command -v bash)" "$script" "$@" >"$work/$name.out" 2>"$work/$name.err"
    status=$?
}

# The packages of a file, one per line, as one line.
joined() {
    tr '\n' ' ' <"$1" | sed 's/ $//'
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

# expect_install NAME PREFIX: the script updated the package lists and then
# installed exactly the packages dpkg-query reported missing, in the order
# asked, each call starting with PREFIX ("" or "sudo ").
expect_install() {
    local name="$1" prefix="$2"
    [ -s "$work/$name.missing" ] || fail "$name: dpkg-query was asked about no missing package"
    expect_log "$name" "${prefix}apt-get update -q [DEBIAN_FRONTEND=]
${prefix}apt-get install -y -q --no-install-recommends $(joined "$work/$name.missing") [DEBIAN_FRONTEND=noninteractive]"
}

# A root shell of a fresh container: no sudo, apt-get called directly for
# every package.
run root 0 no none
[ "$status" -eq 0 ] || fail "root: exit status $status: $(cat "$work/root.err")"
expect_install root ""
[ "$(joined "$work/root.asked")" = "$(joined "$work/root.missing")" ] || fail "root: not every package was installed"

# Only what is missing is installed.
run some 0 no alternate
[ "$status" -eq 0 ] || fail "some: exit status $status: $(cat "$work/some.err")"
expect_install some ""
[ "$(wc -l <"$work/some.missing")" -lt "$(wc -l <"$work/some.asked")" ] || fail "some: installed what was there"

# A user with sudo.
run user 1000 yes alternate
[ "$status" -eq 0 ] || fail "user: exit status $status: $(cat "$work/user.err")"
expect_install user "sudo "

# A user without sudo: a clear message, nothing run.
run nosudo 1000 no none
[ "$status" -ne 0 ] || fail "nosudo: the script succeeded"
expect_log nosudo ""
grep -q "needs root" "$work/nosudo.err" || fail "nosudo: no message: $(cat "$work/nosudo.err")"

# Nothing missing: nothing to do, even without root or sudo.
run complete 1000 no all
[ "$status" -eq 0 ] || fail "complete: exit status $status"
[ -s "$work/complete.asked" ] || fail "complete: dpkg-query was asked about nothing"
expect_log complete ""

# --fuzz asks for everything the plain set-up asks for, and more.
run fuzz 0 no none --fuzz
[ "$status" -eq 0 ] || fail "fuzz: exit status $status: $(cat "$work/fuzz.err")"
expect_install fuzz ""
grep -vxF -f "$work/fuzz.asked" "$work/root.asked" >/dev/null && fail "fuzz: a package of the plain set-up is missing"
[ "$(wc -l <"$work/fuzz.asked")" -gt "$(wc -l <"$work/root.asked")" ] || fail "fuzz: nothing added"

# An unknown option installs nothing.
run unknown 0 no none --fast
[ "$status" -eq 2 ] || fail "unknown: exit status $status"
expect_log unknown ""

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

finish "tools/setup-debian.sh"
