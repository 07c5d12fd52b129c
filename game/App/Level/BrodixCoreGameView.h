#pragma once
// The in-level interface root of the game. Unlike the framework's panel it has no rule of its
// own each frame: it changes only through SetShown, which the screen flow calls, and the level
// manager hides it when the win sequence begins.
#include "toolkit/ECSGame/Levels/CoreGameView.h"

namespace Brodix {

class BrodixCoreGameView : public KestruneTools::ECSGame::CoreGameView {
protected:
    void Update() override {}

    BOOST_DESCRIBE_CLASS(BrodixCoreGameView, (KestruneTools::ECSGame::CoreGameView), (), (), ())
};

}  // namespace Brodix
