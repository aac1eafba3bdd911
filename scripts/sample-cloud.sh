# Starts the sample cloud: the pinned Auth emulator and quillory-cloud on loopback ports.
# Sourced by scripts/run (and by its test); bash only.
#
#   sample_cloud_start BUILD SCRATCH
#
# On success it sets sample_auth_url and sample_cloud_url and adds the servers' process ids to
# sample_cloud_pids; the caller stops them. On failure it says on stderr which server failed and
# why, and returns 1.
#
# The emulator takes its ports only from its configuration, so the ports it gets are ones bound
# here first, from below the system's range of ports for outgoing connections; quillory-cloud
# binds a free port itself and reports it. A server that ends while starting (a port taken in the
# meantime, say) is noticed at once, and the start is tried again with other ports.
#
# QUILLORY_AUTH_EMULATOR names another emulator program, QUILLORY_SAMPLE_PORTS another range
# ("FIRST LAST") to take the emulator's ports from.

sample_cloud_pids=()
sample_auth_url=
sample_cloud_url=

sample_cloud_attempts=3
sample_cloud_start_seconds=${QUILLORY_SAMPLE_CLOUD_START_SECONDS:-120}

# The range the emulator's ports come from: what the caller asked for, or the ports below the
# system's range for outgoing connections.
sample_port_range() {
    if [ -n "${QUILLORY_SAMPLE_PORTS:-}" ]; then
        echo "$QUILLORY_SAMPLE_PORTS"
        return
    fi
    local ephemeral_first=32768
    if [ -r /proc/sys/net/ipv4/ip_local_port_range ]; then
        read -r ephemeral_first _ < /proc/sys/net/ipv4/ip_local_port_range
    fi
    echo "10000 $((ephemeral_first - 1))"
}

# Prints COUNT distinct ports of the range that could all be bound on 127.0.0.1 just now, from
# a random place in it.
sample_bindable_ports() {
    # shellcheck disable=SC2046 # the range is two words on purpose
    node -e '
        const net = require("net");
        const [count, first, last] = process.argv.slice(1).map(Number);
        const span = last - first + 1;
        const start = Math.floor(Math.random() * span);
        const listen = (port) => new Promise((resolve) => {
            const server = net.createServer();
            server.once("error", () => resolve(null));
            server.listen({ port, host: "127.0.0.1", exclusive: true }, () => resolve(server));
        });
        (async () => {
            const held = [];
            for (let step = 0; step < span && held.length < count; ++step) {
                const server = await listen(first + ((start + step) % span));
                if (server) held.push(server);
            }
            const ports = held.map((server) => server.address().port);
            held.forEach((server) => server.close());
            if (ports.length < count) {
                console.error(`no ${count} free loopback ports from ${first} to ${last}`);
                process.exit(1);
            }
            console.log(ports.join(" "));
        })();
    ' "$1" $(sample_port_range)
}

# Whether the Auth emulator itself answers on the port (not just anything that listens there).
sample_auth_answers() {
    local reply
    reply=$(timeout 2 bash -c '
        exec 3<>"/dev/tcp/127.0.0.1/$1" || exit 1
        printf "GET / HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n" >&3
        cat <&3' _ "$1" 2>/dev/null) || return 1
    [[ $reply == *'"authEmulator"'* ]]
}

sample_is_running() {
    kill -0 "$1" 2>/dev/null
}

sample_failure() {
    local server=$1 why=$2 log=$3
    echo "The sample cloud did not start: $server $why." >&2
    if [ -s "$log" ]; then
        echo "Its last lines:" >&2
        tail -n 15 "$log" >&2
    fi
}

sample_stop_pids() {
    local pid
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "$@"; do
        wait "$pid" 2>/dev/null || true
    done
}

# One start of both servers in FOLDER; the caller tries again when it answers 2 (a server ended
# while starting) and gives up when it answers 1.
sample_cloud_try() {
    local build=$1 folder=$2 source
    source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    local emulator=${QUILLORY_AUTH_EMULATOR:-$source/tools/auth-emulator/node_modules/.bin/firebase}
    local ports auth_port hub_port logging_port
    ports=$(sample_bindable_ports 3) || return 1
    read -r auth_port hub_port logging_port <<< "$ports"
    mkdir -p "$folder"
    node -e '
        const [file, auth, hub, logging] = process.argv.slice(1);
        const config = require(file);
        config.emulators.auth.port = Number(auth);
        config.emulators.hub.port = Number(hub);
        config.emulators.logging.port = Number(logging);
        process.stdout.write(JSON.stringify(config, null, 2));
    ' "$source/tools/auth-emulator/firebase.json" "$auth_port" "$hub_port" "$logging_port" \
        > "$folder/firebase.json"

    (cd "$folder" && exec env HOME="$folder" CI=1 NO_UPDATE_NOTIFIER=1 "$emulator" \
        emulators:start --only auth --project demo-quillory --config "$folder/firebase.json" \
        > "$folder/auth.log" 2>&1 < /dev/null) &
    local auth_pid=$!
    "$build/tools/devcloud/quillory-cloud" --content "$build/cloud-content" \
        --port-file "$folder/cloud.port" > "$folder/cloud.log" 2>&1 < /dev/null &
    local cloud_pid=$!

    local deadline=$((SECONDS + sample_cloud_start_seconds)) auth_ready=false cloud_ready=false
    while [ "$SECONDS" -lt "$deadline" ]; do
        if ! $auth_ready && sample_auth_answers "$auth_port"; then
            auth_ready=true
        fi
        if [ -s "$folder/cloud.port" ]; then
            cloud_ready=true
        fi
        if ! sample_is_running "$auth_pid"; then
            sample_stop_pids "$cloud_pid"
            sample_failure "the Auth emulator" "ended while starting" "$folder/auth.log"
            return 2
        fi
        if ! sample_is_running "$cloud_pid"; then
            sample_stop_pids "$auth_pid"
            sample_failure "quillory-cloud" "ended while starting" "$folder/cloud.log"
            return 2
        fi
        if $auth_ready && $cloud_ready; then
            sample_cloud_pids+=("$auth_pid" "$cloud_pid")
            sample_auth_url="http://127.0.0.1:$auth_port"
            sample_cloud_url="http://127.0.0.1:$(tr -d '\n' < "$folder/cloud.port")"
            return 0
        fi
        sleep 0.1
    done
    sample_stop_pids "$auth_pid" "$cloud_pid"
    if ! $auth_ready; then
        sample_failure "the Auth emulator" \
            "did not answer within $sample_cloud_start_seconds s" "$folder/auth.log"
    else
        sample_failure "quillory-cloud" \
            "did not report its port within $sample_cloud_start_seconds s" "$folder/cloud.log"
    fi
    return 1
}

sample_cloud_start() {
    local build=$1 scratch=$2 attempt status
    for attempt in $(seq 1 "$sample_cloud_attempts"); do
        status=0
        sample_cloud_try "$build" "$scratch/start-$attempt" || status=$?
        [ "$status" -eq 2 ] || return "$status"
        if [ "$attempt" -lt "$sample_cloud_attempts" ]; then
            echo "Trying again with other ports" >&2
        fi
    done
    return 1
}
