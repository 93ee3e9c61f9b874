# shellcheck shell=bash
# relay: the STUN and TURN server on the internet, with the relay configuration the game
# ships. STUN tells the host its public address (router A's); a TURN allocation relays to
# a peer on the internet and back; the relay refuses to relay to a private address.
run_case() {
    command -v turnutils_uclient >/dev/null || fail "turnutils (coturn) is not installed"
    lab_turn_server >"$lab_dir/turn.why" || fail "the relay: $(cat "$lab_dir/turn.why")"
    # An echoing peer on the internet.
    lab_start peer junk 600 / turnutils_peer -L "$lab_junk_addr" -p 3480
    sleep 0.3

    local seen
    seen=$(lab_in host timeout 10 turnutils_stunclient "$lab_turn_addr" 2>&1)
    grep -q "UDP reflexive addr: $lab_wan_a:" <<<"$seen" ||
        fail "STUN did not tell the host router A's address: $(tail -n 2 <<<"$seen")" turn

    local relayed lost
    relayed=$(lab_in host timeout 20 turnutils_uclient -u lab -w lab -n 20 -m 1 \
        -e "$lab_junk_addr" -r 3480 "$lab_turn_addr" 2>&1)
    lost=$(grep -oE "Total lost packets [0-9]+" <<<"$relayed" | grep -oE "[0-9]+$")
    [[ $lost == 0 ]] || fail "the relay lost ${lost:-all} of its echoes: $(tail -n 3 <<<"$relayed")" turn
    local rtt
    rtt=$(grep -oE "Average round trip delay [0-9.]+" <<<"$relayed" | awk '{ printf "%.1f ms", $NF }')

    local refused
    refused=$(lab_in host timeout 20 turnutils_uclient -u lab -w lab -n 5 -m 1 \
        -e "$lab_host_addr" -r 3480 "$lab_turn_addr" 2>&1)
    grep -q "403 (Forbidden IP)" <<<"$refused" ||
        fail "the relay did not refuse a private peer: $(tail -n 3 <<<"$refused")" turn
    pass "STUN saw router A's address; the relay echoed 20 of 20 through it (round trip $rtt);" \
        "it refused to relay to $lab_host_addr"
}
