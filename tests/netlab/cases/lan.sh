# shellcheck shell=bash
# lan: a neighbour on the host's home network finds the waiting host without any server
# (--lan-hosts) at its local address; a player in the other home, behind its own router,
# finds nobody, for broadcasts stay at home. Then the neighbour, from the title's online
# menu, opens "REDE LOCAL", confirms the host's row, and the two play a session over the
# home network.
run_case() {
    lab_add_player neighbour ra "$lab_third_addr" || fail "the neighbour could not be added"
    lab_add_player far rb "$lab_third_addr" || fail "the player in the other home could not be added"
    local limit
    limit=$(session_limit "$ticks")
    { session_host_startup; session_player_script 20 "$ticks" host; } >"$lab_dir/host.txt"
    session_player_script 10 "$ticks" join >"$lab_dir/join.txt"
    lab_start_game host host "$limit" "$game_dir" --host "$lab_port" --seed 31 --headless \
        --trace --stats --ticks "$ticks" --script "$lab_dir/host.txt" --record "$lab_dir/host.tvr"
    sleep 1
    lab_start_game search neighbour 10 "$game_dir" --lan-hosts
    lab_start_game farsearch far 10 "$game_dir" --lan-hosts
    lab_wait search
    lab_wait farsearch
    [[ $lab_status_search == 0 ]] || fail "--lan-hosts exited with status $lab_status_search" search
    local found
    found=$(cut -f1 "$lab_dir/search/out")
    [[ $found == "$lab_host_addr:$lab_port" ]] ||
        fail "the neighbour found \"$found\", not the host at $lab_host_addr:$lab_port" search
    ((lab_ran_ms_search <= 3000)) || fail "the search took $lab_ran_ms_search ms" search
    [[ ! -s $lab_dir/farsearch/out ]] ||
        fail "the player in the other home found $(head -1 "$lab_dir/farsearch/out")" farsearch

    # ONLINE on the title, the menu's fourth row, and a second and a half of searching.
    printf '5 tap Z\n48 tap DOWN\n51 tap DOWN\n54 tap DOWN\n57 tap Z\n120 tap Z\n' \
        >"$lab_dir/menu.txt"
    lab_start_game join neighbour "$limit" "$game_dir" --title --headless --trace --stats \
        --ticks "$ticks" --script "$lab_dir/menu.txt" --record "$lab_dir/join.tvr"
    finish_session
    pass "the neighbour found the host at $found in $lab_ran_ms_search ms and played with it" \
        "from the menu's REDE LOCAL; the other home found nobody"
}
