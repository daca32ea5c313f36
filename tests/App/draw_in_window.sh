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
source "$(dirname "$0")/window_kit.sh"
start_game "$@"

wait_for "levelStart(text:100001)" 20 || { echo "no level start"; finish; exit 3; }
find_window || { echo "no window"; finish; exit 4; }
world_pixels "${points[@]}"

# The fade over the level may still be closing: a stroke it swallows is drawn again.
sleep 1
stroke_kept 100001 || { echo "the stroke was never kept"; finish; exit 5; }
wait_for "levelEnd(text:100001, i32:0)" 20 || { echo "the level was not won"; finish; exit 6; }
sleep 2   # the rest of the win sound reaches the recording
finish
exit 0
