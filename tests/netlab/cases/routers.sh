# shellcheck shell=bash
# routers: the lab itself, without the game. The forwarded port lets a stranger reach the
# host and nothing else from the internet gets in, to a router or through it; both LANs
# go out under their router's address; a plain NAT gives one socket one public port for
# two destinations, a symmetric one a port for each; the loss rule drops its rate. Datagrams are
# counted where they arrive by a counting table in the host's and the stranger's
# namespaces.
run_case() {
    [[ -x $junk_tool ]] || fail "no junk sender at $junk_tool (build the target netlab_junk)"
    lab_in host nft -f - <<'RULES' || fail "the host's counting table could not be made"
table ip tap {
    counter game_port {}
    chain input {
        type filter hook input priority filter; policy accept;
        udp dport 7000 counter name game_port drop
    }
}
RULES
    lab_in junk nft -f - <<RULES || fail "the stranger's counting table could not be made"
table ip tap {
    counter from_a {}
    counter from_b {}
    set mapped {
        type ipv4_addr . inet_service
        flags dynamic
    }
    chain input {
        type filter hook input priority filter; policy accept;
        udp dport { 20, 21 } add @mapped { ip saddr . udp sport } drop
        ip saddr $lab_wan_a udp dport 9 counter name from_a drop
        ip saddr $lab_wan_b udp dport 9 counter name from_b drop
    }
}
RULES
    ip -n "$(lab_ns junk)" route add 192.168.1.0/24 via "$lab_wan_a"

    local at_host
    at_host() { lab_in host nft list counter ip tap game_port | awk '$1 == "packets" { print $2 }'; }
    send() { # role address port count [every-us | --ports N]
        local pace=(--every-us "${5:-200}")
        [[ ${5:-} == --ports ]] && pace=(--every-us 200 --ports "$6")
        lab_in "$1" timeout 30 "$junk_tool" "$2" "$3" --count "$4" "${pace[@]}" \
            --seconds 20 --seed "$RANDOM" >/dev/null || fail "the junk sender failed in $1"
    }
    expect() { # what got want
        [[ $2 == "$3" ]] || fail "$1: $2, not $3"
        echo "ok: $1: $2"
    }

    lab_forward_port on || fail "the port could not be forwarded"
    send junk "$lab_wan_a" "$lab_port" 300
    expect "datagrams at router A's forwarded port that reach the host" "$(at_host)" 300
    expect "datagrams router A forwarded to the host" "$(lab_counter ra portfwd)" 300

    lab_forward_port off
    send junk "$lab_wan_a" "$lab_port" 300
    expect "datagrams at router A's closed port that reach the host" "$(at_host)" 300
    expect "datagrams router A dropped at its WAN" "$(lab_counter ra wan_input_dropped)" 300
    send junk "$lab_wan_b" "$lab_port" 300
    expect "datagrams router B dropped at its WAN" "$(lab_counter rb wan_input_dropped)" 300
    send junk "$lab_host_addr" "$lab_port" 300
    expect "datagrams routed through router A to its LAN that reach the host" "$(at_host)" 300
    expect "datagrams router A dropped on their way to its LAN" \
        "$(lab_counter ra wan_forward_dropped)" 300

    send host "$lab_junk_addr" 9 200
    send join "$lab_junk_addr" 9 200
    expect "the host's datagrams out under router A's address" \
        "$(lab_in junk nft list counter ip tap from_a | awk '$1 == "packets" { print $2 }')" 200
    expect "the joiner's datagrams out under router B's address" \
        "$(lab_in junk nft list counter ip tap from_b | awk '$1 == "packets" { print $2 }')" 200

    # The public ports one socket behind router B is seen from at two ports of the stranger.
    mapped_ports() {
        lab_in junk nft flush set ip tap mapped
        send join "$lab_junk_addr" 20 40 --ports 2
        lab_in junk nft list set ip tap mapped | grep -oE "$lab_wan_b \\. [0-9]+" | sort -u | wc -l
    }
    expect "public ports of one socket behind a plain NAT, for two destinations" "$(mapped_ports)" 1
    lab_nat_kind rb symmetric || fail "router B could not be made a symmetric NAT"
    expect "public ports of one socket behind a symmetric NAT, for two destinations" \
        "$(mapped_ports)" 2
    lab_nat_kind rb plain

    # Through both routers at 20 % each: 64 % arrive, give or take six deviations.
    lab_forward_port on
    lab_set_loss ra 20
    lab_set_loss rb 20
    local before arrived
    before=$(at_host)
    send join "$lab_wan_a" "$lab_port" 3000 100
    arrived=$(($(at_host) - before))
    expect "datagrams router B forwarded" "$(lab_counter rb forwarded)" 3000
    echo "router A: $(lab_loss_report ra)"
    echo "router B: $(lab_loss_report rb)"
    lab_loss_plausible ra 20 || fail "router A's loss rule does not drop at 20 %"
    lab_loss_plausible rb 20 || fail "router B's loss rule does not drop at 20 %"
    awk -v n="$arrived" 'BEGIN { exit (n - 1920) ^ 2 > 36 * 3000 * 0.64 * 0.36 }' ||
        fail "$arrived of 3000 datagrams through both routers at 20 % reached the host, not about 1920"
    pass "the port forward, the firewall, the masquerade and the loss ($arrived of 3000 through both routers at 20 %) work"
}
