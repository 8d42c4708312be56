# shellcheck shell=bash
# Sourced by the window tests that end the program as a session or a person
# would. await_exit PID waits up to twenty seconds (a loaded machine is slow
# to close a window) for the program to end and sets exit_status to its exit
# code, or leaves it empty while it still runs.
await_exit() {
    # shellcheck disable=SC2034  # read by the scripts that source this
    exit_status=""
    for _ in $(seq 200); do
        if ! kill -0 "$1" 2>/dev/null; then
            exit_status=0
            # shellcheck disable=SC2034
            wait "$1" || exit_status=$?
            return
        fi
        sleep 0.1
    done
}
