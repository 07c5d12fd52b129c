#pragma once
// A skin earned by level progress: `icoFilled` over the icon, filled by how far the skin has
// come (the skin being unlocked: its progress; others: 0 locked, 1 unlocked). The static Show
// draws any skin of the scene's ProgressSkinsViewConfig into a pair of images (the progress
// windows use it too); a skin index outside the list (-1 when every skin is unlocked) shows
// nothing but the fill.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Image.h"
#include "toolkit/ECSGame/ProgressSkin.h"
#include "toolkit/ECSGame/Skins/SkinItemViewT.h"

namespace KestruneTools::ECSGame {

class ProgressSkinItemView : public SkinItemViewT<ProgressSkin> {
public:
    // Values of the template.
    engine::Ref<ui::Image> icoFilled;

    void UpdateView() override;
    using SkinItemView::Show;  // Show(config), beside the static form

    // Either image may be null; progress is clamped to 0..1.
    static void Show(ui::Image* ico, ui::Image* icoFilled, int skinInd, float progress);

    BOOST_DESCRIBE_CLASS(ProgressSkinItemView, (SkinItemViewT<ProgressSkin>), (icoFilled), (), ())
};

}  // namespace KestruneTools::ECSGame
