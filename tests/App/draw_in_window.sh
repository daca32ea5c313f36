#!/usr/bin/env bash
# Runs inside an X server (xvfb-run): starts the game in its window at a
# level, waits until the level is placed, draws one stroke with the real
# mouse through xdotool and waits for the level's end, then closes the game.
#
#   draw_in_window.sh GAME LOG -- GAME_ARGS... -- X1,Y1 X2,Y2 ...
#
# The points are world units (camera at the origin, half-height 6.4). Every
# wait is for a line in the game's log, with a limit; the exit code says
# which one never came (0: the level was won and the game closed).
set -u
game="$1"; log="$2"; shift 2
[ "$1" = "--" ] && shift
args=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
shift
points=("$@")

"$game" "${args[@]}" > "$log" 2>&1 &
pid=$!
finish() { kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }

# Waits up to $2 seconds (in 0.05 s polls) for the fixed text $1 in the log.
wait_for() {
  local tries=$(( $2 * 20 ))
  for ((i = 0; i < tries; ++i)); do
    grep -qF "$1" "$log" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

wait_for "levelStart(text:100001)" 20 || { echo "no level start"; finish; exit 3; }
wid=$(xdotool search --sync --onlyvisible --name "Line Guard" | head -1)
[ -n "$wid" ] || { echo "no window"; finish; exit 4; }
eval "$(xdotool getwindowgeometry --shell "$wid")"   # WIDTH, HEIGHT

# Window pixels of the world points, then steps of at most 3 pixels.
read -r -a pixels <<< "$(for p in "${points[@]}"; do echo "$p"; done | awk -F, -v w="$WIDTH" -v h="$HEIGHT" \
  '{ s = h / 12.8; printf "%d,%d ", w / 2 + $1 * s, h / 2 - $2 * s }')"

stroke() {
  local x y px py nx ny n k
  IFS=, read -r px py <<< "${pixels[0]}"
  xdotool mousemove --window "$wid" "$px" "$py"; sleep 0.1
  xdotool mousedown 1; sleep 0.1
  for p in "${pixels[@]:1}"; do
    IFS=, read -r x y <<< "$p"
    n=$(awk -v a="$px" -v b="$py" -v c="$x" -v d="$y" 'BEGIN { l = sqrt((c-a)^2 + (d-b)^2); print int(l / 3) + 1 }')
    for ((k = 1; k <= n; ++k)); do
      nx=$(( px + (x - px) * k / n )); ny=$(( py + (y - py) * k / n ))
      xdotool mousemove --window "$wid" "$nx" "$ny"; sleep 0.02
    done
    px=$x; py=$y
  done
  sleep 0.2
  xdotool mouseup 1
}

# The fade over the level may still be closing: a stroke it swallows is drawn again.
sleep 1
for attempt in 1 2 3; do
  stroke
  wait_for "onEvent(text:Game_DrawLine, text:level, text:100001)" 3 && break
  [ "$attempt" = 3 ] && { echo "the stroke was never kept"; finish; exit 5; }
done
wait_for "levelEnd(text:100001, i32:0)" 20 || { echo "the level was not won"; finish; exit 6; }
sleep 2   # the rest of the win sound reaches the recording
finish
exit 0
