#pragma once
// Undo policy: two free undos, then an interstitial before the next one, which refills the
// quota to two; so one interstitial precedes every third undo of a level.
#include "game/Sewing/Undo/UndoManager.h"

namespace Brodix {

class UndoManager_FSeach3Undo : public UndoManager {
public:
    Sewing::UndoType Type() const override { return Sewing::UndoType::UNDO_FSeach3Undo; }
    AdType Ad() const override { return AdType::Interstitial; }
};

}  // namespace Brodix
