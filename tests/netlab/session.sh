# shellcheck shell=bash
# A scripted online session in the lab, sourced after lab.sh: the host behind router A
# serves on router A's forwarded port, the joiner behind router B joins that address.
# Both play the scripts of tests/runs/online_test.cpp, headless, traced and recorded.

# The host's start-up choices: characters 1 and 2, arena 1, "P1 VS P2", 640 x 480.
session_host_startup() {
    printf '2 tap 1\n4 tap 2\n6 tap 1\n8 tap 2\n10 tap 3\n12 tap 1\n'
}

# A side's player from session tick `from` to `ticks`: walks in, punches and kicks,
# crouches and jumps, on a cycle of its own.
session_player_script() {
    local from=$1 ticks=$2 side=$3 forward=LEFT back=RIGHT first=X second=Z t
    if [[ $side == host ]]; then forward=RIGHT back=LEFT first=Z second=X; fi
    for ((t = from; t + 120 < ticks; t += 120)); do
        echo "$t down $forward"
        echo "$((t + 30)) up $forward"
        echo "$((t + 35)) tap $first"
        echo "$((t + 45)) tap C"
        echo "$((t + 55)) tap $second"
        echo "$((t + 65)) down DOWN"
        echo "$((t + 75)) up DOWN"
        echo "$((t + 80)) tap UP"
        echo "$((t + 86)) tap V"
        echo "$((t + 95)) down $back"
        echo "$((t + 110)) up $back"
    done
}

# How long a side of a session of `ticks` may run, in seconds: its ticks at 40 a second,
# and time to load, connect and wait out a silence.
session_limit() {
    echo $(($1 / 40 + 40))
}

# Starts a session of `ticks` ticks: the host, then half a second later the joiner.
session_start() {
    local ticks=$1 limit
    limit=$(session_limit "$ticks")
    { session_host_startup; session_player_script 20 "$ticks" host; } >"$lab_dir/host.txt"
    session_player_script 10 "$ticks" join >"$lab_dir/join.txt"
    local common=(--headless --trace --stats --ticks "$ticks")
    lab_start_game host host "$limit" "$game_dir" --host "$lab_port" --seed 31 \
        --input-delay 2 "${common[@]}" --script "$lab_dir/host.txt" --record "$lab_dir/host.tvr"
    sleep 0.5
    lab_start_game join join "$limit" "$game_dir" --join "$lab_wan_a:$lab_port" \
        "${common[@]}" --script "$lab_dir/join.txt" --record "$lab_dir/join.tvr"
}

# The trace's session lines of `side` that both sides share (a link's interruptions are
# each side's own), from " net " on.
session_net_lines() {
    awk '{ i = index($0, " net "); if (i) { s = substr($0, i + 1)
           if (s != "net interrupted" && s != "net resumed") print s } }' "$lab_dir/$1/out"
}

# A field of `side`'s --stats line, by the words around it (the line may carry more
# fields, in any order): connect_ms, sent, received, rollback_max, rollback_p99, others.
session_stat() {
    local pattern
    case $2 in
    connect_ms) pattern='connected in ([0-9]+) ms' ;;
    sent) pattern='sent ([0-9.]+) bytes/s' ;;
    received) pattern='received ([0-9.]+) bytes/s' ;;
    rollback_max) pattern='at most ([0-9]+) ticks' ;;
    rollback_p99) pattern='\(p99 ([0-9]+)\)' ;;
    others) pattern='([0-9]+) datagrams from others' ;;
    esac
    # The figure is the match's last number: "(p99 3)" holds two.
    grep -m1 '^online:' "$lab_dir/$1/out" 2>/dev/null | grep -oE "$pattern" | grep -oE '[0-9.]+' |
        tail -n1
}

# Whether `side`'s stderr says its session ended after hearing nothing for 5 s or more.
session_silent_for_5s() {
    local said number unit
    said=$(grep -oE 'nothing heard from the other side for [0-9.]+ ?[a-z]*' "$lab_dir/$1/err" |
        head -n1)
    [[ -n $said ]] || return 1
    number=$(grep -oE '[0-9.]+' <<<"$said" | head -n1)
    unit=$(grep -oE '[a-z]+$' <<<"${said##* for }")
    [[ $unit == ms ]] && number=$(awk -v n="$number" 'BEGIN { print n / 1000 }')
    awk -v n="$number" 'BEGIN { exit !(n >= 5) }'
}

# Whether `side` ended because the other side closed the link after its own 5 s of silence.
session_closed_after_silence() {
    local other=host
    [[ $1 == host ]] && other=join
    grep -q 'the other side closed the link' "$lab_dir/$1/err" && session_silent_for_5s "$other"
}

# Judges a finished session of `ticks` ticks: session_outcome is done, silence (ended
# "lost" after 5 s of silence, allowed with `allow_silence_end`) or failed, with the
# reasons in session_problems; session_agree says yes, no or none (no hash to compare),
# session_replays yes or no.
session_judge() {
    local ticks=$1 allow_silence_end=$2
    session_problems=()
    session_agree=no
    session_replays=no
    local host_lines join_lines host_end join_end
    host_lines=$(session_net_lines host)
    join_lines=$(session_net_lines join)
    host_end=$(tail -n1 <<<"$host_lines")
    join_end=$(tail -n1 <<<"$join_lines")
    if [[ $host_end == "net end lost" || $join_end == "net end lost" ]]; then
        session_judge_lost
        [[ $allow_silence_end == yes ]] ||
            session_problems+=("the session ended \"lost\" (host: $host_end, joiner: $join_end)")
        session_outcome=silence
    else
        session_judge_done
        session_outcome="done"
    fi
    ((${#session_problems[@]} == 0)) || session_outcome=failed
}

# A session played to its end: both sides exit 0 with the same session lines, the last
# "net end done", a hash every 100 ticks, and write the same replay.
session_judge_done() {
    local side status_var
    for side in host join; do
        status_var="lab_status_$side"
        [[ ${!status_var} == 0 ]] ||
            session_problems+=("the $(session_who "$side") exited with status ${!status_var}$(session_status_words "${!status_var}")")
    done
    if [[ -n $host_lines && $host_lines == "$join_lines" ]]; then
        session_agree=yes
    else
        session_problems+=("the sides' session trace lines differ")
    fi
    [[ $host_end == "net end done" ]] ||
        session_problems+=("the host's last session line is \"$host_end\", not \"net end done\"")
    [[ $join_end == "net end done" ]] ||
        session_problems+=("the joiner's last session line is \"$join_end\", not \"net end done\"")
    local hashes
    hashes=$(grep -cE '^net [0-9]+ ' <<<"$host_lines")
    ((hashes == ticks / 100)) ||
        session_problems+=("the host traced $hashes hashes, not $((ticks / 100))")
    if [[ -s $lab_dir/host.tvr ]] && cmp -s "$lab_dir/host.tvr" "$lab_dir/join.tvr"; then
        session_replays=yes
    else
        session_problems+=("the two replays are not byte identical")
    fi
}

# A session that one side or both ended "lost": each such side heard nothing for 5 s
# first, the other ended it done, neither was killed, and the hashes of the ticks both
# confirmed agree.
session_judge_lost() {
    local host_hashes join_hashes nh nj shorter
    host_hashes=$(grep -E '^net [0-9]+ ' <<<"$host_lines")
    join_hashes=$(grep -E '^net [0-9]+ ' <<<"$join_lines")
    nh=$(grep -c . <<<"$host_hashes")
    nj=$(grep -c . <<<"$join_hashes")
    shorter=$((nh < nj ? nh : nj))
    if ((shorter == 0)); then
        session_agree=none
    elif [[ $(head -n "$shorter" <<<"$host_hashes") == $(head -n "$shorter" <<<"$join_hashes") ]]; then
        session_agree=yes
    else
        session_problems+=("the sides' hashes differ on ticks both confirmed")
    fi
    local side end status_var who
    for side in host join; do
        end=$host_end status_var="lab_status_$side" who=$(session_who "$side")
        [[ $side == join ]] && end=$join_end
        case $end in
        "net end lost")
            # Lost by its own 5 s of silence, or told by the other side that ended so.
            session_silent_for_5s "$side" || session_closed_after_silence "$side" ||
                session_problems+=("the $who's session ended \"lost\" before 5 s of silence")
            ;;
        "net end done") ;;
        *) session_problems+=("the $who's last session line is \"$end\"") ;;
        esac
        [[ ${!status_var} == [01] ]] ||
            session_problems+=("the $who exited with status ${!status_var}$(session_status_words "${!status_var}")")
    done
}

session_who() {
    if [[ $1 == join ]]; then echo joiner; else echo "$1"; fi
}

session_status_words() {
    case $1 in
    124 | 137) echo " (killed past its time limit)" ;;
    *) echo "" ;;
    esac
}

# The tails of a side's stderr and trace, for a failure's message.
session_tails() {
    local side
    for side in "$@"; do
        echo "--- $side: stderr (last 15 lines)"
        tail -n 15 "$lab_dir/$side/err" 2>/dev/null
        echo "--- $side: trace (last 15 lines)"
        tail -n 15 "$lab_dir/$side/out" 2>/dev/null
    done
}

# The session's figures, one `key=value` a line, for scripts/netlab-series.sh.
session_summary() {
    local side field
    echo "outcome=$session_outcome"
    echo "agree=$session_agree"
    echo "replays=$session_replays"
    for side in host join; do
        for field in connect_ms sent received rollback_max rollback_p99 others; do
            echo "${side}_$field=$(session_stat "$side" "$field")"
        done
    done
    echo "a_forwarded=$(lab_counter ra forwarded)"
    echo "a_lost=$(lab_counter ra lost)"
    echo "b_forwarded=$(lab_counter rb forwarded)"
    echo "b_lost=$(lab_counter rb lost)"
}
