#!/usr/bin/env bash
# Runs one scenario of the network lab (tests/netlab/cases/NAME.sh) in a lab of its own,
# taken down again however the case ends.
#
#   tests/netlab/case.sh NAME --game DIR [--short|--full] [--loss PCT] [--ticks N]
#                        [--allow-silence-end] [--junk PATH] [--summary FILE] [--keep DIR]
#
# --game DIR   the game's run folder (torvel-arena and its data)
# --short      a session of 300 ticks (the default); --full: 2000
# --loss PCT   the loss on each router's forward path, both directions (default 0)
# --allow-silence-end  a session that ends "lost" after 5 s of silence passes
# --junk PATH  the junk sender (default: DIR/../tests/netlab_junk)
# --summary FILE  writes the session's figures there, one key=value a line
# --keep DIR   copies each side's output, scripts and replays there
#
# Exit status: 0 pass, 1 fail, 77 skip (not root, or no working namespaces or nftables).
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lab.sh
source "$here/lab.sh"
# shellcheck source=session.sh
source "$here/session.sh"

usage() {
    echo "usage: $0 NAME --game DIR [--short|--full] [--loss PCT] [--ticks N]" \
        "[--allow-silence-end] [--junk PATH] [--summary FILE] [--keep DIR]" >&2
    echo "cases: $(cd "$here/cases" && ls ./*.sh | sed 's|^\./||; s|\.sh$||' | tr '\n' ' ')" >&2
    exit 2
}

case_name=${1:-}
[[ -n $case_name && -f $here/cases/$case_name.sh ]] || usage
shift
game_dir=""
ticks=300
loss=0
allow_silence_end=no
junk_tool=""
summary_file=""
while (($#)); do
    case $1 in
    --game) game_dir=${2:-} && shift ;;
    --short) ticks=300 ;;
    --full) ticks=2000 ;;
    --ticks) ticks=${2:-} && shift ;;
    --loss) loss=${2:-} && shift ;;
    --allow-silence-end) allow_silence_end=yes ;;
    --junk) junk_tool=${2:-} && shift ;;
    --summary) summary_file=${2:-} && shift ;;
    --keep) lab_keep=${2:-} && shift ;;
    *) usage ;;
    esac
    shift
done
[[ -n $game_dir ]] || usage
[[ $ticks =~ ^[0-9]+$ ]] && ((ticks >= 100)) || { echo "--ticks: 100 or more" >&2; exit 2; }
[[ $loss =~ ^[0-9]+$ ]] && ((loss <= 100)) || { echo "--loss: 0 to 100" >&2; exit 2; }
[[ -d $game_dir ]] || { echo "FAIL: no folder $game_dir"; exit 1; }
game_dir=$(cd "$game_dir" && pwd)
[[ -x $game_dir/torvel-arena ]] || { echo "FAIL: no game at $game_dir/torvel-arena"; exit 1; }
[[ -n $junk_tool ]] || junk_tool=$game_dir/../tests/netlab_junk

why=$(lab_unavailable)
if [[ -n $why ]]; then
    echo "SKIP: $why"
    exit 77
fi

pass() {
    echo "PASS: $case_name: $*"
    exit 0
}

# Fails with the message and the tails of the given sides' stderr and trace.
fail() {
    local message=$1
    shift
    echo "FAIL: $case_name: $message"
    session_tails "$@"
    exit 1
}

# Prints what each router dropped and fails when that does not fit the loss it was given.
check_loss_applied() {
    local role
    for role in ra rb; do
        local router=${role:1}
        router=${router^^}
        echo "router $router: $(lab_loss_report "$role") at a loss rate of $loss %"
        lab_loss_plausible "$role" "$loss" ||
            fail "router $router's loss rule does not drop at the rate of $loss %"
    done
}

# Waits for the session's two sides and judges it: a failure names its reasons.
finish_session() {
    lab_wait join
    lab_wait host
    session_judge "$ticks" "$allow_silence_end"
    [[ -z $summary_file ]] || session_summary >"$summary_file"
    check_loss_applied
    if [[ $session_outcome == failed ]]; then
        local problems
        problems=$(printf '%s; ' "${session_problems[@]}")
        fail "${problems%; }" host join
    fi
}

# shellcheck source=/dev/null
source "$here/cases/$case_name.sh"
lab_up || fail "the lab could not be built"
lab_set_loss ra "$loss" && lab_set_loss rb "$loss" || fail "the loss rule could not be set"
run_case
