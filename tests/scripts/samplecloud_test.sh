#!/usr/bin/env bash
# The sample cloud's start (scripts/sample-cloud.sh), against the real quillory-cloud of the
# build and the real or a stand-in Auth emulator.
#   samplecloud_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$2
# shellcheck source=../../scripts/sample-cloud.sh
source "$source_dir/scripts/sample-cloud.sh"
export QUILLORY_SAMPLE_CLOUD_START_SECONDS=60

work=$(mktemp -d)
held_pids=()
cleanup() {
    sample_stop_pids "${sample_cloud_pids[@]}" "${held_pids[@]}"
    rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
check() {
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $what"
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
    fi
}

# Binds 127.0.0.1:PORT without listening, as a program holding the port for its own use does:
# a connection to it is refused, yet nothing else can bind it.
hold_port() {
    perl -MSocket -e '
        socket(my $s, PF_INET, SOCK_STREAM, 0) or exit 2;
        bind($s, sockaddr_in($ARGV[0], INADDR_LOOPBACK)) or exit 3;
        $| = 1; print "held\n"; sleep 600;' "$1" > "$work/held-$1" &
    held_pids+=("$!")
    for _ in $(seq 1 50); do
        [ -s "$work/held-$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Stand-in emulators: one that finds its port taken, one that never answers, and one that
# finds its port taken on its first start only and is the real emulator after that.
make_standins() {
    cat > "$work/taken-emulator" <<'EOF'
#!/usr/bin/env bash
echo "Error: Could not start Authentication Emulator, port taken."
exit 1
EOF
    cat > "$work/silent-emulator" <<'EOF'
#!/usr/bin/env bash
exec sleep 600
EOF
    cat > "$work/taken-once-emulator" <<EOF
#!/usr/bin/env bash
if mkdir "$work/first-start" 2>/dev/null; then
    echo "Error: Could not start Authentication Emulator, port taken."
    exit 1
fi
exec "$source_dir/tools/auth-emulator/node_modules/.bin/firebase" "\$@"
EOF
    chmod +x "$work"/*-emulator
}

ports_skip_held_ones() {
    local first=$((20000 + RANDOM % 10000)) port
    for port in $first $((first + 1)) $((first + 2)); do
        hold_port "$port" || return 1
    done
    local picked
    picked=$(QUILLORY_SAMPLE_PORTS="$first $((first + 3))" sample_bindable_ports 1) || return 1
    [ "$picked" = "$((first + 3))" ] || {
        echo "picked $picked of $first..$((first + 3)), whose first three are held"
        return 1
    }
}

ports_run_out_with_a_reason() {
    local port=$((30000 + RANDOM % 2000))
    hold_port "$port" || return 1
    local error
    error=$(QUILLORY_SAMPLE_PORTS="$port $port" sample_bindable_ports 1 2>&1 >/dev/null) && return 1
    [[ $error == *"no 1 free loopback ports"* ]]
}

# Runs sample_cloud_start with a stand-in emulator; its stderr goes to $work/NAME.err.
start_with() {
    local emulator=$1 name=$2
    sample_cloud_pids=()
    QUILLORY_AUTH_EMULATOR="$work/$emulator" sample_cloud_start "${3:-$build_dir}" \
        "$work/$name" 2> "$work/$name.err"
}

an_emulator_that_ends_is_named_within_seconds() {
    local began=$SECONDS
    start_with taken-emulator taken && return 1
    local error
    error=$(cat "$work/taken.err")
    [[ $error == *"the Auth emulator ended while starting"* ]] || { echo "$error"; return 1; }
    [[ $error == *"port taken"* ]] || { echo "$error"; return 1; }
    [ "$(grep -c 'Trying again with other ports' "$work/taken.err")" -eq 2 ] || return 1
    # Three starts that each end at once take seconds, not the start's deadline.
    [ $((SECONDS - began)) -lt "$QUILLORY_SAMPLE_CLOUD_START_SECONDS" ]
}

a_cloud_that_ends_is_named() {
    local build="$work/build-without-content"
    mkdir -p "$build/tools/devcloud"
    ln -s "$build_dir/tools/devcloud/quillory-cloud" "$build/tools/devcloud/quillory-cloud"
    start_with silent-emulator no-content "$build" && return 1
    local error
    error=$(cat "$work/no-content.err")
    [[ $error == *"quillory-cloud ended while starting"* ]] || { echo "$error"; return 1; }
    [[ $error == *"--content must name an existing folder"* ]] || { echo "$error"; return 1; }
}

a_taken_port_is_retried_until_both_answer() {
    start_with taken-once-emulator taken-once || { cat "$work/taken-once.err"; return 1; }
    sample_auth_answers "${sample_auth_url##*:}" || return 1
    (exec 3<>"/dev/tcp/127.0.0.1/${sample_cloud_url##*:}") 2>/dev/null || return 1
    grep -q 'Trying again with other ports' "$work/taken-once.err"
}

make_standins
check "ports that are held are never handed out" ports_skip_held_ones
check "a range with no free port says so" ports_run_out_with_a_reason
check "an emulator that ends while starting is named, with its reason, within seconds" \
    an_emulator_that_ends_is_named_within_seconds
check "a cloud server that ends while starting is named, with its reason" a_cloud_that_ends_is_named
check "a start whose emulator found its port taken is tried again and answers" \
    a_taken_port_is_retried_until_both_answer

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
