#!/usr/bin/env bash
# Checks .ci/fresh-debian without its debootstrap run.
# Usage: fresh_debian_test.sh SOURCE_DIR PART, PART one of
#   mirrors    the mirror it takes from a table of apt sources
#   commands   the commands it reads from a table of README sections
#   interrupt  TERM during a stand-in step ends the check at once, with no
#              process, mount or root left, and never removes what another
#              file system mounted under the root holds (needs root: skipped,
#              status 77, otherwise)
set -uo pipefail
source_dir="$1"
part="$2"
script="$source_dir/.ci/fresh-debian"
work="$(mktemp -d)"
checker_pid=""
# Ends what a failed run leaves: the check, and any process of its step (they
# all name the work folder).
cleanup() {
    local entry
    if [ -n "$checker_pid" ]; then kill -KILL "$checker_pid" 2>/dev/null; fi
    for entry in /proc/[0-9]*; do
        if [[ "$(tr '\0' ' ' 2>/dev/null <"$entry/cmdline")" == *"$work/"* ]]; then
            kill -KILL "${entry#/proc/}" 2>/dev/null
        fi
    done
    sleep 0.2
    findmnt -rn -o TARGET | awk -v w="$work/" 'index($0, w) == 1' | sort -r | while read -r target; do
        umount "$target"
    done
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/support/checks.sh"

# put FILE: writes standard input to FILE, making its folders.
put() {
    mkdir -p "$(dirname "$1")"
    cat >"$1"
}

mirrors() {
    local etc

    # One-line entries: comments and the security archive passed over.
    etc="$work/one-line"
    put "$etc/apt/sources.list" <<'EOF'
# deb http://old.example.org/debian bookworm main
deb http://security.debian.org/debian-security bookworm-security main
deb-src http://src.example.org/debian bookworm main
deb http://ftp.one-line.example.org/debian/ bookworm main contrib # the main archive
EOF

    # Options in brackets, with blanks inside them.
    etc="$work/options"
    put "$etc/apt/sources.list.d/debian.list" <<'EOF'
deb [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] https://mirror.options.example.org/debian bookworm contrib main
EOF

    # deb822, as Debian 12 installs it, the suites in one field.
    etc="$work/deb822"
    put "$etc/apt/sources.list.d/debian.sources" <<'EOF'
Types: deb
URIs: http://security.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
# a comment inside the stanza
URIs: http://deb822.example.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF

    # Disabled stanzas and deb-src are passed over; field names in any case.
    etc="$work/disabled"
    put "$etc/apt/sources.list.d/a.sources" <<'EOF'
Types: deb
URIs: http://off.example.org/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb-src
URIs: http://source.example.org/debian
Suites: bookworm
Components: main
EOF
    put "$etc/apt/sources.list.d/b.sources" <<'EOF'
types: deb
uris: http://on.example.org/debian
suites: bookworm
components: main contrib
enabled: yes
EOF

    # The suite named by its class.
    etc="$work/stable"
    put "$etc/apt/sources.list" <<'EOF'
deb http://stable-updates.example.org/debian stable-updates main
deb http://stable.example.org/debian stable main
EOF

    # An updates suite before the main suite: the main suite's mirror.
    etc="$work/updates-first"
    put "$etc/apt/sources.list" <<'EOF'
deb http://updates.example.org/debian bookworm-updates main
EOF
    put "$etc/apt/sources.list.d/main.list" <<'EOF'
deb http://main-suite.example.org/debian bookworm main
EOF

    # Only an updates suite: it lives in the main suite's archive.
    etc="$work/updates-only"
    put "$etc/apt/sources.list" <<'EOF'
deb http://only-updates.example.org/debian bookworm-updates main
EOF

    # A cloud image's mirror list: its first http(s) mirror.
    etc="$work/mirror-list"
    put "$etc/apt/sources.list.d/debian.sources" <<'EOF'
Types: deb
URIs: mirror+file:///etc/apt/mirrors/debian.list
Suites: bookworm bookworm-updates bookworm-backports
Components: main
EOF
    put "$etc/apt/mirrors/debian.list" <<'EOF'
# mirrors of the cloud
cdrom:/media/cdrom/
https://cloud-mirror.example.org/debian/	priority:1
http://second-mirror.example.org/debian/
EOF

    # An installation DVD and a local folder before the network mirror.
    etc="$work/cdrom-first"
    put "$etc/apt/sources.list" <<'EOF'
deb cdrom:[Debian GNU/Linux 12.5.0 _Bookworm_ - Official amd64 DVD Binary-1 20240210-11:28]/ bookworm contrib main
deb file:///srv/local-packages bookworm main
deb http://after-dvd.example.org/debian/ bookworm main
EOF

    # Nothing that fits: another release, another component, a list of
    # mirrors that is not there.
    etc="$work/none"
    put "$etc/apt/sources.list" <<'EOF'
deb http://trixie.example.org/debian trixie main
deb http://contrib.example.org/debian bookworm contrib non-free
deb mirror+file:///etc/apt/mirrors/missing.list bookworm main
EOF

    local name expected actual status
    while read -r name expected; do
        actual="$(bash "$script" --mirror-from "$work/$name" 2>"$work/$name.err")"
        status=$?
        if [ "$expected" = - ]; then
            [ "$status" -eq 1 ] || fail "$name: exit status $status, mirror $actual"
            [ "$(cat "$work/$name.err")" = "This machine's apt sources name no Debian mirror for bookworm main." ] ||
                fail "$name: the message was: $(cat "$work/$name.err")"
        else
            [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$work/$name.err")"
            [ "$actual" = "$expected" ] || fail "$name: took \"$actual\" instead of \"$expected\""
        fi
    done <<'EOF'
one-line http://ftp.one-line.example.org/debian/
options https://mirror.options.example.org/debian
deb822 http://deb822.example.org/debian
disabled http://on.example.org/debian
stable http://stable.example.org/debian
updates-first http://main-suite.example.org/debian
updates-only http://only-updates.example.org/debian
mirror-list https://cloud-mirror.example.org/debian/
cdrom-first http://after-dvd.example.org/debian/
none -
EOF
}

# readme NAME: writes standard input, a "Set up on Debian 12" section, into a
# README of its own, between other sections.
readme() {
    {
        printf '# Kalivo\n\nText.\n\n## Set up on Debian 12\n\n'
        cat
        printf '\n## Install\n\n```sh\ncmake --install build\n```\n'
    } >"$work/$1.md"
}

commands() {
    readme one-line <<'EOF'
```sh
tools/setup-debian.sh && cmake -S . -B b && cmake --build b && b/src/kalivo
```

Then:

```sh
cmake -S . -B t && ctest --test-dir t
```
EOF
    readme wrapped <<'EOF'
```sh
tools/setup-debian.sh && cmake -S . -B b -G Ninja && \
    cmake --build b && \
    b/src/kalivo
```

```sh
cmake -S . -B t && \
  ctest --test-dir t
```
EOF
    readme two-commands <<'EOF'
```sh
tools/setup-debian.sh && cmake -S . -B b
cmake --build b && b/src/kalivo
```

```sh
ctest --test-dir b
```
EOF
    readme open-end <<'EOF'
```sh
tools/setup-debian.sh && cmake -S . -B b && b/src/kalivo
```

```sh
ctest --test-dir b \
```
EOF
    readme no-program <<'EOF'
```sh
tools/setup-debian.sh && cmake -S . -B b && cmake --build b
```

```sh
ctest --test-dir b
```
EOF

    local name actual expected
    for name in one-line wrapped two-commands open-end no-program; do
        actual="$(bash "$script" --commands-from "$work/$name.md" 2>&1)"
        echo "$?" >"$work/$name.status"
        case "$name" in
            one-line) expected="tools/setup-debian.sh && cmake -S . -B b && cmake --build b
b/src/kalivo
cmake -S . -B t && ctest --test-dir t
0" ;;
            wrapped) expected="tools/setup-debian.sh && cmake -S . -B b -G Ninja &&     cmake --build b
b/src/kalivo
cmake -S . -B t &&   ctest --test-dir t
0" ;;
            two-commands) expected="$work/two-commands.md: block 1 of \"Set up on Debian 12\" holds more than one command; end a line with a backslash to go on in the next.
1" ;;
            open-end) expected="$work/open-end.md: block 2 of \"Set up on Debian 12\" ends in a backslash.
1" ;;
            no-program) expected="$work/no-program.md: the set-up command does not end in the start of the program: tools/setup-debian.sh && cmake -S . -B b && cmake --build b
1" ;;
        esac
        actual="$actual
$(cat "$work/$name.status")"
        [ "$actual" = "$expected" ] || fail "$name: read
$actual
instead of
$expected"
    done
}

# The processes that run the script PATH, as "pid command".
processes_naming() {
    local entry command
    for entry in /proc/[0-9]*; do
        command="$(tr '\0' ' ' 2>/dev/null <"$entry/cmdline")"
        if [[ "$command" == *" $1 " ]]; then echo "${entry#/proc/} $command"; fi
    done
    return 0
}

# interrupt_run NAME FOREIGN_MOUNT: starts the check with a stand-in step that
# mounts a file system inside the root, starts a process that ignores TERM
# and waits; sends TERM once the step runs; with FOREIGN_MOUNT yes the test
# first mounts a file system of its own under the root, from outside. Sets
# root and elapsed (tenths of a second from TERM to the end) and leaves the
# output in $work/NAME.out and the exit status in $work/NAME.status.
interrupt_run() {
    local name="$1" foreign="$2" tries started
    mkdir -p "$work/$name.tmp"
    printf '#!%s\ntrap "" TERM INT HUP\nwhile :; do sleep 1; done\n' "$(command -v bash)" >"$work/$name.held"
    chmod +x "$work/$name.held"
    TMPDIR="$work/$name.tmp" bash "$script" --stand-in-step "
        mkdir -p \"\$1/inner\" && mount -t tmpfs stand-in \"\$1/inner\" && echo inner >\"\$1/inner/file\"
        (setsid \"$work/$name.held\" &)
        echo \"\$1\" >\"$work/$name.started\"
        sleep 600" >"$work/$name.out" 2>&1 &
    checker_pid=$!
    for ((tries = 0; tries < 300; tries++)); do
        [ -s "$work/$name.started" ] && break
        kill -0 "$checker_pid" 2>/dev/null || break
        sleep 0.1
    done
    root="$(cat "$work/$name.started" 2>/dev/null)"
    if [ -z "$root" ]; then
        fail "$name: the stand-in step did not start: $(cat "$work/$name.out")"
        return 1
    fi
    [ -n "$(processes_naming "$work/$name.held")" ] || fail "$name: the stand-in's process is not running"
    findmnt -rn -o TARGET | grep -qF "$root" && fail "$name: the step's mount shows outside its namespace"
    if [ "$foreign" = yes ]; then
        mkdir -p "$root/foreign"
        mount -t tmpfs foreign "$root/foreign" || fail "$name: could not mount under the root"
        echo kept >"$root/foreign/file"
    fi
    started="$(date +%s%N)"
    kill -TERM "$checker_pid"
    for ((tries = 0; tries < 600; tries++)); do
        kill -0 "$checker_pid" 2>/dev/null || break
        sleep 0.1
    done
    elapsed=$((($(date +%s%N) - started) / 100000000))
    if kill -0 "$checker_pid" 2>/dev/null; then
        fail "$name: the check still runs a minute after TERM"
        kill -KILL "$checker_pid"
    fi
    wait "$checker_pid"
    echo "$?" >"$work/$name.status"
    checker_pid=""
    echo "$name: ended $((elapsed / 10)).$((elapsed % 10)) s after TERM"
}

interrupt() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "The interruption test needs root: skipped."
        exit 77
    fi
    local root elapsed left

    interrupt_run term no || return
    [ "$elapsed" -le 100 ] || fail "term: the check ended $elapsed tenths of a second after TERM, not at once"
    [ "$(cat "$work/term.status")" = 130 ] || fail "term: exit status $(cat "$work/term.status")"
    grep -qx "The fresh Debian 12 check was interrupted." "$work/term.out" ||
        fail "term: no message: $(cat "$work/term.out")"
    left="$(processes_naming "$work/term.held")"
    [ -z "$left" ] || fail "term: processes of the step are left: $left"
    [ ! -e "$root" ] || fail "term: the root $root is left"
    [ ! -e "$root.log" ] || fail "term: the log $root.log is left"
    left="$(findmnt -rn -o TARGET | grep -F "$root")"
    [ -z "$left" ] || fail "term: mounts are left: $left"

    # A file system mounted under the root from outside keeps what it holds,
    # and the root stays, with a message that says why.
    interrupt_run foreign yes || return
    [ "$elapsed" -le 100 ] || fail "foreign: the check ended $elapsed tenths of a second after TERM, not at once"
    [ "$(cat "$root/foreign/file" 2>/dev/null)" = kept ] || fail "foreign: the mounted file system was emptied"
    grep -qxF "The fresh root $root is left in place: something is mounted under it:" "$work/foreign.out" ||
        fail "foreign: no message: $(cat "$work/foreign.out")"
    grep -qxF "$root/foreign" "$work/foreign.out" || fail "foreign: the mount is not named: $(cat "$work/foreign.out")"
    left="$(processes_naming "$work/foreign.held")"
    [ -z "$left" ] || fail "foreign: processes of the step are left: $left"
    [ ! -e "$root/inner/file" ] || fail "foreign: the step's own mount is left"
}

case "$part" in
    mirrors | commands | interrupt) "$part" ;;
    *)
        echo "Unknown part: $part" >&2
        exit 2
        ;;
esac

finish "$part"
