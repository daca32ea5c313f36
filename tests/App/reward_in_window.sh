#!/usr/bin/env bash
# Runs inside an X server (xvfb-run): the game in its window with the reward
# module in its path, from start-up through the module's loading screen to
# a won level whose module pop-up (the level bonus) is taken with the real
# mouse, the install bonus declined, then the win screen. A picture of the
# whole screen is taken at each stage with xwd: OUT/loading.png,
# OUT/bonus.png, OUT/install.png, OUT/win.png.
#
#   reward_in_window.sh GAME LOG OUT -- GAME_ARGS... -- X1,Y1 X2,Y2 ...
#
# The points are the winning stroke in world units. Every wait is for a line
# in the game's log, with a limit; the exit code says which one never came
# (0: all of it happened and the game closed).
set -u
game="$1"; log="$2"; out="$3"; shift 3
source "$(dirname "$0")/window_kit.sh"
start_game "$@"

# The whole X screen as a PNG.
picture() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$out/$1.png"; }

# A tap at a point of the 720 x 1280 design, in the window's pixels.
tap_design() {
  local x=$(( $1 * WIDTH / 720 )) y=$(( $2 * HEIGHT / 1280 ))
  xdotool mousemove --window "$wid" "$x" "$y"; sleep 0.1
  xdotool mousedown 1; sleep 0.1; xdotool mouseup 1
}

find_window || { echo "no window"; finish; exit 4; }
sleep 3   # the first start's bar creeps for 10 s
picture loading
wait_for "levelStart(text:100001)" 30 || { echo "no level start behind the loading screen"; finish; exit 3; }
world_pixels "${points[@]}"
sleep 1
stroke_kept 100001 || { echo "the stroke was never kept"; finish; exit 5; }
wait_for "levelEnd(text:100001, i32:0)" 20 || { echo "the level was not won"; finish; exit 6; }
wait_for "text:LevelClear_Bonus_Show)" 10 || { echo "the module's level bonus did not open"; finish; exit 7; }
sleep 0.8
picture bonus
tap_design 360 920   # "Just Claim"
# The won level is on the remote bonus list: the install bonus follows.
wait_for "text:AD, text:RV_Roblox_Get_Install)" 10 || { echo "the install bonus did not follow"; finish; exit 9; }
sleep 0.8
picture install
tap_design 360 932   # "No, thanks"
# Then the module's interstitial (2 s) and the win screen; the test reads the
# won level in the saved record (raised as the win screen opens).
# (The ad calls are debug lines, not in the window's log: the decline is.)
wait_for "text:Install_rv, text:No)" 5 || { echo "the install bonus was not declined"; finish; exit 8; }
sleep 4
picture win
finish
exit 0
