#!/usr/bin/env bash
# The network lab: two home routers on a small internet, made of Linux network
# namespaces, for online sessions between players behind NAT.
#
#   internet (11.4.0.0/24, a bridge)
#     router A  wan 11.4.0.10 -- lan 192.168.1.1 -- host   192.168.1.2
#     router B  wan 11.4.0.20 -- lan 192.168.1.1 -- joiner 192.168.1.2
#                                                    -- third  192.168.1.3 (on demand)
#     junk      11.4.0.99
#     relay     11.4.0.3 (STUN and TURN, on the internet's bridge, when a case starts it)
#
# The internet's range is a public one, for a router that maps ports (miniupnpd) refuses
# to on a reserved or private address; nothing in the lab has a path to the real one.
#
# Both homes use the same LAN range, as real ones do. Each router masquerades its LAN on
# the WAN and keeps a home router's firewall: forwarded traffic is accepted when it is
# established or related, goes from the LAN out, or was port-forwarded (DNAT); anything
# else from the WAN is dropped, and so is anything for the router itself from the WAN but
# replies. A forwarded UDP port and a loss rate on the forward path, both directions, are
# switched per case.
#
# Every namespace is named "tvlab<pid>-<role>" after the lab's process. Interfaces are
# made inside the lab's namespaces, never in the machine's own, so their names need only
# differ within one namespace and two runs never meet. Deleting the namespaces takes every
# interface, bridge, rule and counter with them; the machine's own network is not touched.
#
# Sourced for its lab_* functions by tests/netlab/case.sh and scripts/netlab-series.sh.
# Run by hand:
#   lab.sh sweep [--all]   deletes the namespaces and scratch folders that runs which are
#                          no longer alive left behind (--all: those of live runs too)

lab_wan_a=11.4.0.10
lab_wan_b=11.4.0.20
lab_junk_addr=11.4.0.99
lab_turn_addr=11.4.0.3
# The repository, for the configurations the game ships.
lab_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
lab_host_addr=192.168.1.2
lab_join_addr=192.168.1.2
lab_third_addr=192.168.1.3
lab_port=7000

lab_prefix="tvlab$$"
lab_namespaces=()
lab_pids=()
lab_dir=""
# A folder the scratch folder's contents are copied to before it goes, or nothing.
lab_keep=""

# Why the lab cannot run on this machine, or nothing.
lab_unavailable() {
    [[ $(id -u) == 0 ]] || { echo "not root"; return; }
    command -v ip >/dev/null || { echo "ip (iproute2) is not installed"; return; }
    command -v nft >/dev/null || { echo "nft (nftables) is not installed"; return; }
    command -v timeout >/dev/null || { echo "timeout (coreutils) is not installed"; return; }
    local probe="${lab_prefix}-probe" err
    if ! err=$(ip netns add "$probe" 2>&1); then
        echo "ip netns add fails: $err"
        return
    fi
    if ! err=$(ip netns exec "$probe" nft add table ip probe 2>&1); then
        echo "nftables does not work in a namespace: $err"
    fi
    ip netns del "$probe" 2>/dev/null
}

lab_ns() { echo "${lab_prefix}-$1"; }

# Runs a command in the namespace of a role.
lab_in() {
    local ns
    ns=$(lab_ns "$1")
    shift
    ip netns exec "$ns" "$@"
}

lab_sysctl() {
    local role=$1 key=$2 value=$3
    lab_in "$role" sh -c "[ ! -e /proc/sys/$key ] || echo $value >/proc/sys/$key"
}

lab_add_ns() {
    local role=$1 ns
    ns=$(lab_ns "$role")
    ip netns add "$ns" || return 1
    lab_namespaces+=("$ns")
    ip -n "$ns" link set lo up
    # No IPv6 chatter on the lab's links, and bridges that bridge without the firewall.
    lab_sysctl "$role" net/ipv6/conf/all/disable_ipv6 1
    lab_sysctl "$role" net/ipv6/conf/default/disable_ipv6 1
    lab_sysctl "$role" net/bridge/bridge-nf-call-iptables 0
}

# A veth pair from `role_a`'s `name_a` to `role_b`'s `name_b`, made in place.
lab_link() {
    ip -n "$(lab_ns "$1")" link add "$2" type veth peer name "$4" netns "$(lab_ns "$3")" &&
        ip -n "$(lab_ns "$1")" link set "$2" up && ip -n "$(lab_ns "$3")" link set "$4" up
}

lab_bridge() {
    ip -n "$(lab_ns "$1")" link add "$2" type bridge && ip -n "$(lab_ns "$1")" link set "$2" up
}

lab_router_rules() {
    lab_in "$1" nft -f - <<'EOF'
table ip lab {
    counter forwarded {}
    counter lost {}
    counter portfwd {}
    counter wan_forward_dropped {}
    counter wan_input_dropped {}
    chain loss {
        counter name forwarded
    }
    chain portfwd {
    }
    chain prerouting {
        type nat hook prerouting priority dstnat; policy accept;
        iifname "wan" jump portfwd
    }
    chain postrouting {
        type nat hook postrouting priority srcnat; policy accept;
        oifname "wan" masquerade
    }
    chain forward {
        type filter hook forward priority filter; policy drop;
        jump loss
        iifname "wan" ct status dnat counter name portfwd
        ct state established,related accept
        iifname "lan" oifname "wan" accept
        iifname "wan" ct status dnat accept
        iifname "wan" counter name wan_forward_dropped drop
    }
    chain input {
        type filter hook input priority filter; policy accept;
        iifname "wan" ct state established,related accept
        iifname "wan" counter name wan_input_dropped drop
    }
}
EOF
}

# A home router `role` with its WAN on the internet at `wan_addr` and a LAN bridge.
lab_add_router() {
    local role=$1 wan_addr=$2
    lab_add_ns "$role" || return 1
    lab_link inet "$role" "$role" wan || return 1
    ip -n "$(lab_ns inet)" link set "$role" master br0
    ip -n "$(lab_ns "$role")" addr add "$wan_addr/24" dev wan
    lab_bridge "$role" lan || return 1
    ip -n "$(lab_ns "$role")" addr add 192.168.1.1/24 dev lan
    lab_sysctl "$role" net/ipv4/ip_forward 1
    lab_router_rules "$role"
}

# Router `role` maps ports on request from its LAN, as a home router with UPnP IGD and
# NAT-PMP does: miniupnpd (its nftables back end) in the router's namespace, its rules in
# chains of its own that the router's forward and NAT hooks jump to. The router's firewall
# lets through what miniupnpd maps (it is DNAT'd). Stopped with the lab.
lab_upnp_router() {
    local role=$1
    command -v miniupnpd >/dev/null || { echo "miniupnpd is not installed"; return 1; }
    lab_in "$role" nft -f - <<'EOF' || return 1
table inet filter {
    chain forward {
        type filter hook forward priority 10; policy accept;
        jump miniupnpd
    }
    chain miniupnpd {
    }
    chain prerouting {
        type nat hook prerouting priority -110; policy accept;
        jump prerouting_miniupnpd
    }
    chain postrouting {
        type nat hook postrouting priority 90; policy accept;
        jump postrouting_miniupnpd
    }
    chain prerouting_miniupnpd {
    }
    chain postrouting_miniupnpd {
    }
}
EOF
    cat >"$lab_dir/miniupnpd-$role.conf" <<EOF
ext_ifname=wan
listening_ip=lan
enable_natpmp=yes
enable_upnp=yes
secure_mode=yes
system_uptime=yes
uuid=3d3cec3a-8cf0-11e0-98ee-001a6bd2d07b
allow 1024-65535 192.168.1.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
EOF
    lab_start "upnpd-$role" "$role" 600 / miniupnpd -d -f "$lab_dir/miniupnpd-$role.conf" \
        -P "$lab_dir/miniupnpd-$role.pid"
    # Listening once its NAT-PMP port is bound.
    local i
    for ((i = 0; i < 50; i++)); do
        grep -q "Listening for NAT-PMP" "$lab_dir/upnpd-$role/err" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "miniupnpd did not start: $(tail -n 3 "$lab_dir/upnpd-$role/err")"
    return 1
}

# A STUN and TURN server (coturn, with the relay configuration the game ships) on the
# internet at lab_turn_addr, user "lab", password "lab". Stopped with the lab.
lab_turn_server() {
    command -v turnserver >/dev/null || { echo "turnserver (coturn) is not installed"; return 1; }
    ip -n "$(lab_ns inet)" addr add "$lab_turn_addr/24" dev br0 || return 1
    # Its database and log in the lab's folder, never the machine's.
    lab_start turn inet 600 / turnserver -c "$lab_root/packaging/lobby/turnserver.conf" \
        --listening-ip "$lab_turn_addr" --relay-ip "$lab_turn_addr" --user lab:lab \
        --userdb "$lab_dir/turndb" --pidfile "$lab_dir/turnserver.pid" --log-file stdout
    local i
    for ((i = 0; i < 50; i++)); do
        grep -qs "Total General servers" "$lab_dir/turn/out" && return 0
        sleep 0.1
    done
    echo "turnserver did not start: $(tail -n 3 "$lab_dir/turn/out" "$lab_dir/turn/err" 2>&1)"
    return 1
}

# A player `role` at `addr` on the LAN of `router`.
lab_add_player() {
    local role=$1 router=$2 addr=$3
    lab_add_ns "$role" || return 1
    lab_link "$router" "$role" "$role" eth0 || return 1
    ip -n "$(lab_ns "$router")" link set "$role" master lan
    ip -n "$(lab_ns "$role")" addr add "$addr/24" dev eth0
    ip -n "$(lab_ns "$role")" route add default via 192.168.1.1
}

# Builds the lab: the internet, routers A and B, the host behind A, the joiner behind B and
# the junk sender on the internet. A teardown is set for exit, INT and TERM.
lab_up() {
    trap lab_down EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    lab_dir=$(mktemp -d "${TMPDIR:-/tmp}/${lab_prefix}-XXXXXX") || return 1
    lab_add_ns inet && lab_bridge inet br0 &&
        lab_add_router ra "$lab_wan_a" && lab_add_router rb "$lab_wan_b" &&
        lab_add_player host ra "$lab_host_addr" && lab_add_player join rb "$lab_join_addr" &&
        lab_add_ns junk && lab_link inet junk junk eth0 &&
        ip -n "$(lab_ns inet)" link set junk master br0 &&
        ip -n "$(lab_ns junk)" addr add "$lab_junk_addr/24" dev eth0
}

# Kills what runs in the lab's namespaces, waits for the shells that started it, then
# deletes the namespaces and the scratch folder. The programs go before the timeouts
# around them, so that each timeout reaps its program.
lab_down() {
    local ns pid pass
    for pass in programs all; do
        for ns in "${lab_namespaces[@]}"; do
            for pid in $(ip netns pids "$ns" 2>/dev/null); do
                if [[ $pass == all || $(cat "/proc/$pid/comm" 2>/dev/null) != timeout ]]; then
                    kill -KILL "$pid" 2>/dev/null
                fi
            done
        done
        [[ $pass == all ]] || sleep 0.2
    done
    for pid in "${lab_pids[@]}"; do wait "$pid" 2>/dev/null; done
    for ns in "${lab_namespaces[@]}"; do ip netns del "$ns" 2>/dev/null; done
    lab_namespaces=()
    lab_pids=()
    if [[ -n $lab_keep && -n $lab_dir ]]; then
        mkdir -p "$lab_keep" && cp -r "$lab_dir"/. "$lab_keep"/
    fi
    [[ -z $lab_dir ]] || rm -rf "$lab_dir"
    lab_dir=""
}

# Drops `pct` percent of the packets router `role` forwards, both ways; its counters of
# forwarded and lost packets start again from zero.
lab_set_loss() {
    local role=$1 pct=$2
    {
        echo "flush chain ip lab loss"
        echo "add rule ip lab loss counter name forwarded"
        if ((pct > 0)); then
            echo "add rule ip lab loss numgen random mod 100 < $pct counter name lost drop"
        fi
        echo "reset counter ip lab forwarded"
        echo "reset counter ip lab lost"
    } | lab_in "$role" nft -f - >/dev/null
}

# How router `role` maps its LAN's traffic on its WAN: "plain" (masquerade keeps a
# socket's source port where it can, so one socket has one public address and port for
# every destination: endpoint-independent mapping, as most home routers) or "symmetric"
# (a fresh random port for each destination: address-and-port-dependent mapping). Either
# way only replies and what was mapped or forwarded get in.
lab_nat_kind() {
    local role=$1 kind=$2 how=masquerade
    [[ $kind == symmetric ]] && how="masquerade fully-random"
    {
        echo "flush chain ip lab postrouting"
        echo "add rule ip lab postrouting oifname \"wan\" $how"
    } | lab_in "$role" nft -f -
}

# Forwards UDP `port` on router A's WAN to the host, or (off) stops forwarding it.
lab_forward_port() {
    local state=$1 port=${2:-$lab_port}
    {
        echo "flush chain ip lab portfwd"
        if [[ $state == on ]]; then
            echo "add rule ip lab portfwd udp dport $port dnat to $lab_host_addr:$port"
        fi
    } | lab_in ra nft -f -
}

# A router's named counter, in packets.
lab_counter() {
    lab_in "$1" nft list counter ip lab "$2" | awk '$1 == "packets" { print $2 }'
}

# "dropped L of F packets forwarded (M %)" for router `role`.
lab_loss_report() {
    local lost forwarded
    lost=$(lab_counter "$1" lost)
    forwarded=$(lab_counter "$1" forwarded)
    awk -v l="$lost" -v f="$forwarded" \
        'BEGIN { printf "dropped %d of %d packets forwarded (%.1f %%)\n", l, f, f ? 100 * l / f : 0 }'
}

# Whether router `role`'s measured loss fits the rate `pct` it was given: none at 0, else
# within six standard deviations of the rate over the packets it forwarded.
lab_loss_plausible() {
    local lost forwarded
    lost=$(lab_counter "$1" lost)
    forwarded=$(lab_counter "$1" forwarded)
    awk -v l="$lost" -v f="$forwarded" -v p="$2" 'BEGIN {
        p /= 100
        if (p == 0) exit l != 0
        if (f < 50) exit 0
        exit (l / f - p) ^ 2 > 36 * p * (1 - p) / f
    }'
}

# A scratch home for `side` with every XDG folder in it, as env assignments in lab_env.
lab_home_env() {
    local h="$lab_dir/$1/home"
    mkdir -p "$h"/{config,data,cache,state,runtime,pictures}
    chmod 700 "$h/runtime"
    lab_env=("HOME=$h" "XDG_CONFIG_HOME=$h/config" "XDG_DATA_HOME=$h/data"
        "XDG_CACHE_HOME=$h/cache" "XDG_STATE_HOME=$h/state" "XDG_RUNTIME_DIR=$h/runtime"
        "XDG_PICTURES_DIR=$h/pictures" "SDL_AUDIODRIVER=dummy")
}

# Starts `command...` from folder `dir` in `role`'s namespace in the background as `name`,
# with a scratch home, killed past `limit` seconds: stdout to $lab_dir/name/out, stderr to
# $lab_dir/name/err, its exit status to $lab_dir/name/status. The shell around it stays
# in this namespace, so that the teardown's kills in the lab's namespaces leave it to end
# on its own. Its pid is in lab_pid_<name>, its start time (ms) in lab_started_<name>.
lab_start() {
    local name=$1 role=$2 limit=$3 dir=$4
    shift 4
    mkdir -p "$lab_dir/$name"
    lab_home_env "$name"
    (
        cd "$dir" && ip netns exec "$(lab_ns "$role")" env "${lab_env[@]}" \
            timeout -k 3 "$limit" "$@" >"$lab_dir/$name/out" 2>"$lab_dir/$name/err"
        echo $? >"$lab_dir/$name/status"
    ) 2>/dev/null &
    lab_pids+=($!)
    printf -v "lab_pid_$name" %s $!
    printf -v "lab_started_$name" %s "$(lab_now_ms)"
}

# The game from its run folder `game_dir` as `name`, as lab_start.
lab_start_game() {
    local name=$1 role=$2 limit=$3 game_dir=$4
    shift 4
    lab_start "$name" "$role" "$limit" "$game_dir" ./torvel-arena "$@"
}

lab_now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits for `side` (started by lab_start) to end: its status in lab_status_<side>, its run
# time (ms) in lab_ran_ms_<side>. timeout's 124 and 137 mean it was killed past its time.
lab_wait() {
    local side=$1 pid_var="lab_pid_$1" started_var="lab_started_$1" status
    wait "${!pid_var}"
    status=$(cat "$lab_dir/$side/status" 2>/dev/null)
    printf -v "lab_status_$side" %s "${status:--1}"
    printf -v "lab_ran_ms_$side" %s $(($(lab_now_ms) - ${!started_var}))
}

# Whether `side`'s stdout shows `text` within `seconds`.
lab_wait_output() {
    local side=$1 text=$2 tenths=$(($3 * 10)) i
    for ((i = 0; i < tenths; i++)); do
        grep -qF -- "$text" "$lab_dir/$side/out" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# Whether `side` still runs.
lab_running() {
    local pid_var="lab_pid_$1"
    kill -0 "${!pid_var}" 2>/dev/null
}

# Deletes the namespaces and scratch folders of lab runs that have ended (all of them with
# --all), killing what runs in those namespaces first.
lab_sweep() {
    local all=$1 ns run pid swept=0
    for ns in $(ip netns list 2>/dev/null | awk '{ print $1 }' | grep '^tvlab[0-9]*-'); do
        run=${ns%%-*}
        run=${run#tvlab}
        if [[ $all != --all ]] && lab_run_alive "$run"; then continue; fi
        for pid in $(ip netns pids "$ns" 2>/dev/null); do kill -KILL "$pid" 2>/dev/null; done
        ip netns del "$ns" && echo "deleted namespace $ns" && swept=$((swept + 1))
    done
    for dir in "${TMPDIR:-/tmp}"/tvlab[0-9]*-*; do
        [[ -d $dir ]] || continue
        run=${dir##*/tvlab}
        run=${run%%-*}
        if [[ $all != --all ]] && lab_run_alive "$run"; then continue; fi
        rm -rf "$dir" && echo "deleted $dir"
    done
    echo "swept $swept namespaces"
}

# Whether process `pid` is a lab run still going: a shell running the lab's scripts.
lab_run_alive() {
    [[ -r /proc/$1/cmdline ]] && tr '\0' ' ' <"/proc/$1/cmdline" | grep -q 'netlab'
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    case ${1:-} in
    sweep)
        [[ $(id -u) == 0 ]] || { echo "lab.sh sweep: needs root" >&2; exit 1; }
        lab_sweep "${2:-}"
        ;;
    *)
        echo "usage: $0 sweep [--all]" >&2
        exit 2
        ;;
    esac
fi
