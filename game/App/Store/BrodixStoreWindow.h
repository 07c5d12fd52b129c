#pragma once
// The hint-pack store: one page of hint-pack cells (`_contents`), a close button and the
// no-ads offer's button (which belongs to the no-ads view and is not read here). While a
// purchase runs the `fader` blocks the store; when the purchase ends the fader is lifted and
// the in-level hint button sparkles.
#include "game/App/Store/TipsTabContents.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Widgets/Button.h"
#include "game/App/UI/Viv3AWindow.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BrodixStoreWindow : public UI::Viv3AWindow {
public:
    // --- Set in the template ---
    engine::Ref<TipsTabContents> _contents;
    engine::Ref<ui::Button> _closeButton;
    engine::Ref<ui::Button> _noAdsButton;  // the no-ads view's; not read
    engine::Ref<engine::SceneObject> fader;

    void Show() override;
    // Shows the fader while a purchase runs; on its end hides it and sparkles the hint button.
    void OnIAPChanged(bool running);

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(BrodixStoreWindow, (UI::Viv3AWindow), (_contents, _closeButton, _noAdsButton, fader), (),
                         ())
};

}  // namespace Brodix
