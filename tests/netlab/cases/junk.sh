# shellcheck shell=bash
# junk: as forwarded, while a stranger on the internet sends thousands of random datagrams
# at the forwarded port: the session agrees all the same and the host counts them.
run_case() {
    [[ -x $junk_tool ]] || fail "no junk sender at $junk_tool (build the target netlab_junk)"
    lab_forward_port on || fail "the port could not be forwarded"
    session_start "$ticks"
    lab_wait_output host " net 100 " "$(session_limit "$ticks")" ||
        fail "the session did not reach tick 100" host join
    lab_start junk junk 20 "$lab_dir" "$junk_tool" "$lab_wan_a" "$lab_port" --count 3000 \
        --every-us 1000 --seconds 10
    lab_wait junk
    echo "junk sender: $(cat "$lab_dir/junk/out")"
    finish_session
    local others
    others=$(session_stat host others)
    ((${others:-0} > 0)) ||
        fail "the host's --stats counts no datagrams from others: $(grep '^online:' "$lab_dir/host/out")" host
    pass "$ticks ticks with junk at the port: the host counted $others datagrams from others"
}
