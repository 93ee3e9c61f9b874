# shellcheck shell=bash
# upnp: router A maps ports on request (UPnP IGD and NAT-PMP, miniupnpd), with no port
# forwarded by hand. A mapping asked by UPnP (upnpc, as a player's program would) lets
# the joiner behind router B play a session with the host through it; one asked by NAT-PMP
# (natpmpc) is made too; once removed, the port is closed again and a joiner gives up.
run_case() {
    command -v upnpc >/dev/null || fail "upnpc (miniupnpc) is not installed"
    command -v natpmpc >/dev/null || fail "natpmpc is not installed"
    # Not in a subshell: the daemon it starts must be the lab's, and must not hold a pipe.
    lab_upnp_router ra >"$lab_dir/upnp.why" ||
        fail "router A's miniupnpd: $(cat "$lab_dir/upnp.why")"
    lab_forward_port off || fail "the port forward could not be cleared"

    local mapped
    mapped=$(lab_in host timeout 10 upnpc -a "$lab_host_addr" "$lab_port" "$lab_port" UDP 2>&1)
    grep -q "external $lab_wan_a:$lab_port UDP is redirected to internal $lab_host_addr:$lab_port" \
        <<<"$mapped" || fail "UPnP did not map the port: $(tail -n 2 <<<"$mapped")" upnpd-ra
    mapped=$(lab_in host timeout 10 natpmpc -g 192.168.1.1 -a 7001 7001 udp 60 2>&1)
    grep -q "Mapped public port 7001 protocol UDP to local port 7001" <<<"$mapped" ||
        fail "NAT-PMP did not map port 7001: $(tail -n 2 <<<"$mapped")" upnpd-ra

    session_start "$ticks"
    finish_session
    local session_ms=$lab_ran_ms_join

    lab_in host timeout 10 upnpc -d "$lab_port" UDP >/dev/null 2>&1
    lab_start_game closed join 20 "$game_dir" --join "$lab_wan_a:$lab_port" --headless --trace
    lab_wait closed
    [[ $lab_status_closed == 1 ]] ||
        fail "a joiner of the unmapped port exited with status $lab_status_closed, not 1" closed
    pass "UPnP and NAT-PMP mapped ports; a session played through the UPnP mapping" \
        "($session_ms ms); the port closed again once the mapping was removed"
}
