# shellcheck shell=bash
# busy: while a session runs, a third player behind router B (the joiner's public address,
# another port) joins the same host: it is told the session is running and leaves with
# status 1, and the session goes on to agree.
run_case() {
    lab_forward_port on || fail "the port could not be forwarded"
    lab_add_player third rb "$lab_third_addr" || fail "the third player could not be added"
    session_start "$ticks"
    lab_wait_output host " net 100 " "$(session_limit "$ticks")" ||
        fail "the session did not reach tick 100" host join
    lab_start_game third third 20 "$game_dir" --join "$lab_wan_a:$lab_port" --headless --trace
    lab_wait third
    local host_playing=no
    lab_running host && host_playing=yes
    finish_session
    [[ $lab_status_third == 1 ]] ||
        fail "the third player exited with status $lab_status_third$(session_status_words "$lab_status_third"), not 1" third
    grep -q "PARTIDA EM ANDAMENTO" "$lab_dir/third/err" ||
        fail "the third player's stderr does not say \"PARTIDA EM ANDAMENTO\"" third
    grep -q " net end busy$" "$lab_dir/third/out" ||
        fail "the third player's trace has no \"net end busy\"" third
    [[ $host_playing == yes ]] || fail "the session was over before the third player left" third
    pass "the third player was turned away in $((lab_ran_ms_third)) ms; the session agreed"
}
