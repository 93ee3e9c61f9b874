# shellcheck shell=bash
# unforwarded: no port is forwarded, so router A drops the joiner's datagrams and the
# joiner gives up, saying so, within about 6 s. The host waits on and is stopped by the
# lab. Reaching a host behind NAT without a forwarded port is what NAT traversal is for.
run_case() {
    lab_forward_port off || fail "the port forward could not be cleared"
    session_host_startup >"$lab_dir/host.txt"
    lab_start_game host host 60 "$game_dir" --host "$lab_port" --headless --trace \
        --script "$lab_dir/host.txt"
    sleep 0.5
    lab_start_game join join 20 "$game_dir" --join "$lab_wan_a:$lab_port" --headless --trace
    lab_wait join
    local dropped seconds
    dropped=$(lab_counter ra wan_input_dropped)
    seconds=$(awk -v ms="$lab_ran_ms_join" 'BEGIN { printf "%.1f", ms / 1000 }')
    lab_running host || fail "the host did not wait for a joiner" host
    [[ $lab_status_join == 1 ]] ||
        fail "the joiner exited with status $lab_status_join$(session_status_words "$lab_status_join"), not 1" join
    grep -q "NÃO FOI POSSÍVEL CONECTAR" "$lab_dir/join/err" ||
        fail "the joiner's stderr does not say \"NÃO FOI POSSÍVEL CONECTAR\"" join
    ((lab_ran_ms_join <= 8000)) || fail "the joiner took $seconds s to give up" join
    ((dropped > 0)) || fail "router A's firewall dropped nothing from the joiner" host join
    pass "the joiner gave up after $seconds s; router A dropped $dropped datagrams at its WAN;" \
        "the host, still waiting, is stopped by the lab"
}
