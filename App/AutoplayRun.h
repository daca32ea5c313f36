#pragma once
// lineguard --autoplay: the game plays itself headless with the levels'
// hints, through the real start-up and input path, and prints one line per
// level ("number, title, verdict, frames to verdict").

namespace lg {

class GameLoop;
class World;

/// Plays Basic level `level` (1..80) straight from start-up, or with 0 the
/// whole campaign from the main screen (one line per level, then a summary).
/// A won level counts once the runner has recorded it (the win screen
/// shows), so its progress is saved before the run ends. Returns the exit
/// code: 0 when every level was won and saved, 1 when one was not (lost,
/// missing, without a hint), start-up failed, the progress could not be
/// saved, or a stop signal cut the run short (main turns that into 130/143).
int RunAutoplay(World& world, GameLoop& loop, int level);

}  // namespace lg
