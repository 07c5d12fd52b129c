#pragma once
// The hint button. A hint comes from the saved balance (GameConfig.hintPrice <= 0, as every
// cohort has it), or costs the price in coins, or a rewarded video (the ad button, shown when
// the coins do not cover the price). Once a hint has been used on the level the icons dim and
// a press only restarts the level with the hint again, at no cost.
//
// Faces (UpdateView): priced at 0 or less, the available face while the balance is above 0
// with the count shown, else the unavailable face and the store button (which this view never
// hides again); priced above 0, the available face with the price and "/<coins>" while the
// coins cover it, else the unavailable face and the ad button.
//
// The view follows the coins, the hint balance and the level's hint flag: it redraws whenever
// one of them has changed since the last drawing.
#include "game/App/Level/CoreGameTopButton.h"
#include "game/App/Level/UISpark.h"
#include "toolkit/UI/Effects/FadeText.h"

#include <optional>
#include <tuple>

namespace Brodix {

class BrodixTipButton : public CoreGameTopButton {
public:
    static BrodixTipButton* instance() { return instance_.get(); }

    engine::Ref<ui::Button> _storeButton;
    engine::Ref<ui::Label> _countText;
    engine::Ref<UISpark> _spark;
    engine::Ref<KestruneTools::UI::FadeText> _countFadeText;
    engine::Ref<KestruneTools::UI::FadeText> _priceFadeText;
    engine::Ref<ui::Label> _priceText;
    engine::Ref<ui::Button> _adButton;
    engine::Ref<ui::Label> _coinsLeftText;
    std::vector<engine::Ref<ui::Graphic>> _icons;

    static int Price();
    static bool PayedHint() { return Price() > 0; }
    static bool EnoughMoney();

    void Click() override;
    bool TryBuy();
    void OnAdButtonClick();
    void ExecuteAction() override;
    void UpdateView();
    void Spark();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BrodixTipButton> instance_;
    std::optional<std::tuple<double, int, bool>> drawnFor_;  // coins, hints, hint used

    BOOST_DESCRIBE_CLASS(BrodixTipButton, (CoreGameTopButton),
                         (_storeButton, _countText, _spark, _countFadeText, _priceFadeText, _priceText, _adButton,
                          _coinsLeftText, _icons),
                         (), ())
};

}  // namespace Brodix
