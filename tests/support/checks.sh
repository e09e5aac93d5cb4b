# What the shell tests share, sourced by each: fail records a failed check and
# goes on, so that one run reports every case; finish ends the run with the
# count of failures, or with WHAT passing.

failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# finish WHAT
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures failure(s)"
        exit 1
    fi
    echo "$1: every case passed"
}
