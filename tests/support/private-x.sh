#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, one 1920x1080x24 screen).
# The server picks a free display itself (-displayfd), so tests started together
# never share one, and only holders of its random cookie may connect. The
# command's exit status passes through. The server, whatever the command left
# running and the temporary files go when the command ends, and also when this
# script is killed: CTest's time-out kills this script's whole process tree, so
# a keeper outside that tree does the tidying.
# usage: private-x.sh command [arguments...]
set -u
if [ $# -eq 0 ]; then
  echo "usage: private-x.sh command [arguments...]" >&2
  exit 2
fi

# Alive and not a zombie waiting for its parent.
alive() { [ -r "/proc/$1/stat" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" != Z ]; }

# Whether a process of the group is alive, zombies aside.
group_alive() {
  local group=$1 f line
  for f in /proc/[0-9]*/stat; do
    read -r line 2>/dev/null <"$f" || continue
    line=${line##*) }
    set -- $line
    [ "$3" = "$group" ] && [ "$1" != Z ] && return 0
  done
  return 1
}

# Waits up to $2 tenths of a second for the test "$1" to fail.
wait_until_gone() {
  local i
  for ((i = 0; i < $2; i++)); do
    eval "$1" || return 0
    sleep 0.1
  done
  return 1
}

# Reads "server PID DISPLAY SOCKET-INODE" and "command GROUP" until the pipe ends, which is
# when this script ends, however it ends; then stops what was started.
keeper() {
  trap '' INT TERM HUP
  local dir=$1 server='' display='' socket='' group='' word a b c
  while read -r word a b c; do
    case $word in
      server) server=$a display=$b socket=$c ;;
      command) group=$a ;;
    esac
  done
  if [ -n "$group" ]; then
    kill -TERM -- "-$group" 2>/dev/null
    wait_until_gone "group_alive $group" 100 || kill -KILL -- "-$group" 2>/dev/null
  fi
  # The pid is checked to be the server's still, so no other process is hit.
  if [ -n "$server" ] && [ "$(cat "/proc/$server/comm" 2>/dev/null)" = Xvfb ]; then
    kill -TERM "$server" 2>/dev/null
    wait_until_gone "alive $server" 100 || kill -KILL "$server" 2>/dev/null
    wait_until_gone "alive $server" 100
  fi
  # A server that was killed leaves its socket behind; the inode tells it from
  # the socket of a server that has taken the display since.
  if [ -n "$socket" ]; then
    find /tmp/.X11-unix -maxdepth 1 -name "X$display" -inum "$socket" -delete 2>/dev/null
  fi
  rm -rf "$dir"
}

dir=$(mktemp -d "${TMPDIR:-/tmp}/private-x.XXXXXX") || exit 2
# The keeper is forked twice, so that it leaves this script's process tree; it
# holds only the reading end of the pipe on fd 9, and no output of the test.
exec 9> >(
  exec 8<&0
  keeper "$dir" <&8 8<&- >/dev/null 2>&1 &
)

fail() {
  echo "private-x: $*" >&2
  [ -s "$dir/server.log" ] && sed 's/^/Xvfb: /' "$dir/server.log" >&2
  exit 2
}

# One entry for every display (family "wild", no display number): the server
# loads its cookie, and clients find it whatever display the server picks.
auth=$dir/auth
(umask 077 && : >"$auth") || fail "cannot write $auth"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
[ ${#cookie} -eq 32 ] || fail "no random cookie"
echo "ffff 0000  0000  0012 $(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n') 0010 $cookie" |
  xauth -q -f "$auth" nmerge - || fail "xauth could not write $auth"

# The server writes its display number to the pipe once it accepts clients.
mkfifo "$dir/display" || fail "no pipe for the display number"
Xvfb -displayfd 3 -auth "$auth" -nolisten tcp -noreset -screen 0 1920x1080x24 \
  3>"$dir/display" 9>&- </dev/null >"$dir/server.log" 2>&1 &
server=$!
display=''
read -r -t 120 display <"$dir/display"
[[ $display =~ ^[0-9]+$ ]] || display=''
echo "server $server $display $(stat -c %i "/tmp/.X11-unix/X$display" 2>/dev/null)" >&9
[ -n "$display" ] || fail "Xvfb did not start"

# The command leads a process group of its own, so that what it leaves running
# can be stopped with it.
export DISPLAY=:$display XAUTHORITY=$auth
setsid "$@" 9>&- &
command=$!
echo "command $command" >&9
for sig in INT TERM HUP; do
  trap "kill -$sig -- -$command 2>/dev/null" $sig
done
while :; do
  wait "$command"
  status=$?
  # A trap ends the wait early: wait again until the command has ended.
  kill -0 "$command" 2>/dev/null || break
done

# Closing the pipe tells the keeper to tidy up; its last step removes $dir.
exec 9>&-
wait_until_gone "[ -d '$dir' ]" 600
exit "$status"
