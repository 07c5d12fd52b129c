#pragma once
// The scenes the executable starts with: "Boot" (build index 0) and "MainScene" (1). With
// --level the main scene holds that level alone (and, for autoplay, the scripted player);
// otherwise it holds the game: the levels view playing the saved progress's current level and
// moving on to the next after each win.

namespace Sewing {

struct LaunchOptions;

void RegisterDemoScenes(const LaunchOptions& options);
// After the run: 0, or 1 when a level was played and not won.
int LevelExitCode();
// After the run: prints "level N: unfinished" when a level was played and the run ended
// (by --frames or a closed window) before its result.
void ReportUnfinishedLevel();

}  // namespace Sewing
