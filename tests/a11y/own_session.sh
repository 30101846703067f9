#!/usr/bin/env bash
# Runs a command in a D-Bus session of its own, with a runtime directory of its own, so that the
# accessibility bus that the session starts is the command's alone: without XDG_RUNTIME_DIR every
# accessibility bus of the user's takes the same socket, and two tests at once would cross.
#   own_session.sh COMMAND...
set -euo pipefail
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@"
