#pragma once
// The level's link to the rest of the game: the sewing rules hand it the stars and, at the end
// of the end-of-level sequence, ask it to take the win or the lose path. This is the part of
// the per-level manager that the sewing level itself calls; the screens, ads and timers around
// a level attach here later.
#include "toolkit/core/ComponentHasInstance.h"

namespace Brodix {

class GameManager : public KestruneTools::ComponentHasInstance<GameManager> {
public:
    enum class Result { None, Win, Lose };

    int starsCount = 0;     // stars of the level's result; 0 means lost
    bool skipUsed = false;  // the level was skipped

    bool IsLevelFinished() const { return isLevelFinished_; }
    Result result() const { return result_; }

    // 3 - torn parts, clamped to [0 or 1 when zero stars are not allowed, 3].
    void SetStarsByTornParts(int tornPartsCount);
    void IncStars() { ++starsCount; }
    // Win with any star, lose with none. Only the first call decides.
    void DoLoseOrWin();
    void DoWin();
    void DoLose();

protected:
    // Before the level's first frame: the next music track.
    void Start() override;

private:
    bool isLevelFinished_ = false;
    Result result_ = Result::None;
};

}  // namespace Brodix
