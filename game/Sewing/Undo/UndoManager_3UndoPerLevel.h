#pragma once
// Undo policy: GameConfig.undoPerLevelCount free undos per level; after them each undo costs
// GameConfig.undoPrice coins (the quota then goes below zero and stays there), and a rewarded
// video sets the quota to GameConfig.undoForRvCount.
#include "game/Sewing/Undo/UndoManager.h"

namespace Brodix {

class UndoManager_3UndoPerLevel : public UndoManager {
public:
    Sewing::UndoType Type() const override { return Sewing::UndoType::UNDO_3UndoPerLevel; }
    AdType Ad() const override { return AdType::Rewarded; }
    int maxUndos() const override;
    int undosForAds() const;
    // Counts the undo without refilling.
    void UndoStep() override;
    void AdWatched() override;
};

}  // namespace Brodix
