#!/usr/bin/env bash
# The network lab's full series: at each loss rate (0, 5, 15 and 25 % on each router's
# forward path, both directions), K online sessions of 2000 ticks through NAT, each the
# lab's "forwarded" case in a lab of its own; at 25 % a session may end by silence. Then
# a table per loss rate of what the sessions did, from each side's --stats line.
#
#   scripts/netlab-series.sh [--game DIR] [--sessions K] [--ticks N] [--losses "0 5 15 25"]
#
# --game DIR     the game's run folder (default: build/run)
# --sessions K   sessions at each loss rate (default 10)
# Needs root (it skips with status 77 without it) and leaves nothing behind. On two cores
# the default series takes about 40 minutes.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
game_dir=$root/build/run
sessions=10
ticks=2000
losses="0 5 15 25"
while (($#)); do
    case $1 in
    --game) game_dir=${2:-} && shift ;;
    --sessions) sessions=${2:-} && shift ;;
    --ticks) ticks=${2:-} && shift ;;
    --losses) losses=${2:-} && shift ;;
    *)
        echo "usage: $0 [--game DIR] [--sessions K] [--ticks N] [--losses \"0 5 15 25\"]" >&2
        exit 2
        ;;
    esac
    shift
done

work=$(mktemp -d "${TMPDIR:-/tmp}/netlab-series-XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# One session at `loss` percent: its figures in $work/<loss>-<k>.txt, "failed" when the
# case wrote none; the case's verdict line in $work/<loss>-<k>.log.
run_session() {
    local loss=$1 k=$2 status options=()
    ((loss >= 25)) && options+=(--allow-silence-end)
    "$root/tests/netlab/case.sh" forwarded --game "$game_dir" --ticks "$ticks" --loss "$loss" \
        --summary "$work/$loss-$k.txt" "${options[@]}" >"$work/$loss-$k.log" 2>&1
    status=$?
    if ((status == 77)); then
        grep -m1 '^SKIP' "$work/$loss-$k.log"
        exit 77
    fi
    [[ -s $work/$loss-$k.txt ]] || echo "outcome=failed" >"$work/$loss-$k.txt"
    ((status == 0)) || grep -q '^outcome=failed' "$work/$loss-$k.txt" ||
        sed -i 's/^outcome=.*/outcome=failed/' "$work/$loss-$k.txt"
}

# The table of one loss rate from its sessions' figures.
report() {
    local loss=$1
    echo
    awk -v p="$loss" 'BEGIN {
        each = 100 * (1 - (1 - p / 100) ^ 2)
        printf "loss %d %% on each router (%.1f %% each way through both)\n", p, each
    }'
    local k
    for ((k = 1; k <= sessions; k++)); do
        cat "$work/$loss-$k.txt"
        echo "--"
    done | awk -F= -v sessions="$sessions" -v ticks="$ticks" '
        function add(list, key, value) { if (value != "") list[key] = list[key] " " value }
        function sorted(values, out,   n, i, j, t) {
            n = split(values, out, " ")
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && out[j - 1] + 0 > out[j] + 0; j--) {
                    t = out[j]; out[j] = out[j - 1]; out[j - 1] = t
                }
            return n
        }
        function median(values,   v, n) {
            n = sorted(values, v)
            return n ? v[int((n + 1) / 2)] : "-"
        }
        function most(values,   v, n) { n = sorted(values, v); return n ? v[n] : "-" }
        function mean(values,   v, n, i, s) {
            n = split(values, v, " ")
            for (i = 1; i <= n; i++) s += v[i]
            return n ? sprintf("%.0f", s / n) : "-"
        }
        /^--$/ {
            outcome[s["outcome"]]++
            if (s["agree"] == "yes") agree++
            if (s["agree"] == "yes" || s["agree"] == "no") compared++
            if (s["outcome"] == "done") { played++; if (s["replays"] == "yes") same++ }
            for (key in s) add(list, key, s[key])
            delete s
            next
        }
        { s[$1] = substr($0, length($1) + 2) }
        END {
            printf "  %-18s done %d, ended by silence %d, failed %d (of %d, %d ticks each)\n",
                "sessions", outcome["done"], outcome["silence"], outcome["failed"], sessions, ticks
            printf "  %-18s %d of %d sessions with hashes to compare\n", "hashes agree", agree,
                compared
            printf "  %-18s %d of %d played to the end\n", "replays identical", same, played
            printf "  %-18s host median %s ms, max %s ms; joiner median %s ms, max %s ms\n",
                "time to connect", median(list["host_connect_ms"]), most(list["host_connect_ms"]),
                median(list["join_connect_ms"]), most(list["join_connect_ms"])
            printf "  %-18s host sent %s, received %s; joiner sent %s, received %s (means)\n",
                "bytes a second", mean(list["host_sent"]), mean(list["host_received"]),
                mean(list["join_sent"]), mean(list["join_received"])
            printf "  %-18s at most %s ticks (host %s, joiner %s); p99 at most %s (host %s, joiner %s)\n",
                "rolled back", most(list["host_rollback_max"] list["join_rollback_max"]),
                most(list["host_rollback_max"]), most(list["join_rollback_max"]),
                most(list["host_rollback_p99"] list["join_rollback_p99"]),
                most(list["host_rollback_p99"]), most(list["join_rollback_p99"])
            split(list["a_lost"], al, " "); split(list["a_forwarded"], af, " ")
            split(list["b_lost"], bl, " "); split(list["b_forwarded"], bf, " ")
            for (i in al) la += al[i]
            for (i in af) fa += af[i]
            for (i in bl) lb += bl[i]
            for (i in bf) fb += bf[i]
            printf "  %-18s router A %.1f %% of %d packets, router B %.1f %% of %d\n",
                "measured loss", fa ? 100 * la / fa : 0, fa, fb ? 100 * lb / fb : 0, fb
        }'
    for ((k = 1; k <= sessions; k++)); do
        grep -h '^FAIL' "$work/$loss-$k.log" | sed "s/^/  session $k: /"
    done
}

for loss in $losses; do
    for ((k = 1; k <= sessions; k++)); do
        started=$SECONDS
        run_session "$loss" "$k"
        printf 'loss %d %%, session %d of %d: %s (%d s)\n' "$loss" "$k" "$sessions" \
            "$(sed -n 's/^outcome=//p' "$work/$loss-$k.txt")" $((SECONDS - started))
    done
done
for loss in $losses; do report "$loss"; done
