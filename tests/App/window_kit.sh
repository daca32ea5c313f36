# Shared by the window drives (sourced): the game started in the
# background, waits on the game's log, the window's geometry, world points
# as window pixels and a stroke drawn with the real mouse through xdotool.
# The caller sets $game and $log.

# Starts "$game" with the arguments up to the next "--" (after an optional
# leading "--"), its output into $log; the words after it are the stroke's
# world points: sets $pid and $points. finish ends the game.
start_game() {
  [ "${1:-}" = "--" ] && shift
  local args=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  points=("$@")
  "$game" "${args[@]}" > "$log" 2>&1 &
  pid=$!
}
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

# Finds the game's window: sets $wid, $WIDTH and $HEIGHT.
find_window() {
  wid=$(xdotool search --sync --onlyvisible --name "Line Guard" | head -1)
  [ -n "$wid" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$wid")"
}

# Window pixels of world points (camera at the origin, half-height 6.4) into $pixels.
world_pixels() {
  read -r -a pixels <<< "$(for p in "$@"; do echo "$p"; done | awk -F, -v w="$WIDTH" -v h="$HEIGHT" \
    '{ s = h / 12.8; printf "%d,%d ", w / 2 + $1 * s, h / 2 - $2 * s }')"
}

# Draws through $pixels in steps of at most 3 pixels.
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

# Draws the stroke until the game keeps it (the fade over a level may still
# be closing); false when it never does. $1: the level's id.
stroke_kept() {
  for attempt in 1 2 3; do
    stroke
    wait_for "onEvent(text:Game_DrawLine, text:level, text:$1)" 3 && return 0
  done
  return 1
}
