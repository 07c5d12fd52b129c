#pragma once
// The undo quota policy of the level in play: how many undos are left before the next one
// costs something, and what refills the quota (UndoManager.AdType). The level's step manager
// adds one policy to its own object before its first frame (UndoManager_FSeach3Undo or
// UndoManager_3UndoPerLevel, by GameConfig.undoType), calls Init and keeps Steps equal to its
// number of snapshots. The undo button asks instance() what a press costs.
//
// instance() is the policy of the live level; it reads empty once that level is gone, and a
// level whose undo type names no policy never publishes one, so no policy of an earlier level
// is ever read.
#include "game/Sewing/Config/UndoType.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Brodix {

class UndoManager : public engine::Component {
public:
    enum class AdType : std::int32_t { None = 0, Interstitial = 1, Rewarded = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(AdType, None, Interstitial, Rewarded)

    static UndoManager* instance() { return instance_.get(); }

    virtual Sewing::UndoType Type() const { return Sewing::UndoType::UNDO_FSeach3Undo; }
    virtual void SetUndosCount(int count) { undosCount = count; }
    virtual int UndosCount() const { return undosCount; }
    virtual int maxUndos() const { return 2; }
    virtual bool AdToShow() const { return UndosCount() <= 0; }
    virtual bool HasUndos() const { return UndosCount() > 0; }
    virtual AdType Ad() const { return AdType::None; }
    virtual int Steps() const { return steps_; }
    // Publishes this policy, fills the quota and redraws the undo button.
    virtual void Init();
    // The ad that refills the quota was watched.
    virtual void AdWatched();
    // The undo button's UpdateView, when the button exists.
    virtual void UpdateUndoView();
    virtual void ResetUndos();
    // One undo counted: with snapshots left the quota drops by one; below zero it refills.
    virtual void UndoStep();

    bool HasSteps() const { return Steps() > 0; }
    // The player's coins cover GameConfig.undoPrice.
    bool CanBuyUndo() const;
    // Pays GameConfig.undoPrice through the money controller (no reason text).
    void BuyUndo();
    void SetSteps(int count) { steps_ = count; }

protected:
    void OnDestroy() override;

    int undosCount = 0;

private:
    static inline engine::Ref<UndoManager> instance_;
    int steps_ = 0;
};

}  // namespace Brodix
