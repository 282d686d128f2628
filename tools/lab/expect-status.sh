#!/bin/sh
# expect-status.sh STATUS PROGRAM ARGS...: runs the program and passes when it exits with STATUS.
expected=$1
shift
"$@"
status=$?
[ "$status" -eq "$expected" ] || { echo "exit status $status, expected $expected" >&2; exit 1; }
