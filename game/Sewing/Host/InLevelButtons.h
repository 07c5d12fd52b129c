#pragma once
// The in-level buttons as the sewing rules see them. The buttons themselves belong to the game
// around the level (game/App/Level); each fills its entry when it is created, with itself as
// the owner, so a destroyed button is never called. An unset entry is skipped.
//   InLevelButtons::undoSpark = {this, [this] { Spark(); }};
#include "platform/services/SdkCallback.h"

namespace Sewing {

class InLevelButtons {
public:
    // The undo button redraws its count, price and faces from the quota policy.
    static inline services::SdkCallback<> updateUndoView;
    // A wrong stitch: the hint and the undo button sparkle.
    static inline services::SdkCallback<> hintSpark;
    static inline services::SdkCallback<> undoSpark;
    // The restart button: pressable or not, and its sparkle on (every hole taken, some link
    // wrong) or off.
    static inline services::SdkCallback<bool> restartInteractable;
    static inline services::SdkCallback<bool> restartSpark;

    static void Reset() {
        updateUndoView = {};
        hintSpark = {};
        undoSpark = {};
        restartInteractable = {};
        restartSpark = {};
    }
};

}  // namespace Sewing
