#pragma once
// A view inside a debug panel item: a frame-rate counter, a statistics readout, a switch list.
// The item owns its parts and forwards its hooks to them in order (Awake from AwakePlaying,
// Start before the item's first frame, OnEnable from OnEnablePlaying, Update from
// UpdatePlaying); a part adds its controls to the item in Awake, so they are drawn where the
// item builds the part.
#include "toolkit/DebugTools/Panel/DebugPanelItemView.h"

namespace KestruneTools::DebugTools {

class DebugItemPart {
public:
    virtual ~DebugItemPart() = default;

    virtual void Awake(DebugPanelItemView& owner) { owner_ = &owner; }
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void Update() {}

protected:
    DebugPanelItemView* owner() const { return owner_; }

private:
    DebugPanelItemView* owner_ = nullptr;
};

}  // namespace KestruneTools::DebugTools
