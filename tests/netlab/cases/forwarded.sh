# shellcheck shell=bash
# forwarded: the host's port is forwarded on router A and each router loses --loss percent
# of what it forwards; a scripted session ends with both sides agreeing on every traced
# hash and writing the same replay (or, with --allow-silence-end, ends "lost" after 5 s
# of silence, agreeing on every hash both confirmed).
run_case() {
    lab_forward_port on || fail "the port could not be forwarded"
    session_start "$ticks"
    finish_session
    local connect host_back join_back
    connect=$(session_stat join connect_ms)
    host_back=$(session_stat host rollback_max)
    join_back=$(session_stat join rollback_max)
    pass "$ticks ticks through $loss % loss on each router: $session_outcome," \
        "joiner connected in ${connect:--} ms, rolled back at most ${host_back:--} (host)" \
        "and ${join_back:--} (joiner) ticks"
}
