#pragma once
// The in-level restart button: pressable once a hole has been captured (and again not once
// every capture has been undone), sparkling while every hole is taken but some stitch is
// wrong. Its press restarts the level through the screen flow (LevelLinks::restartLevel):
//   GameConfig.restartPrice <= 0: an interstitial (core_restart_fs) first, then the restart;
//                                 further presses wait until that interstitial has completed;
//   priced, free restart left:    the free restart is used (freeRestartsCount, 1 per level);
//   priced, none left:            the price is paid in coins ("-<price>" floats up) and the
//                                 level restarts; without enough coins nothing happens.
// Looks (UpdateView): unpriced, the available face without the price badge; priced, the
// available face while the coins cover the price and the unavailable one (with the get-coins
// button) while not, the price and "/<coins>" on the badge, shown once the free restart is
// spent. The view follows the coins, the price and the free count.
//
// The screen flow resets freeRestartsCount to 1 for each changed level; the level keeps it
// across its own reloads. The ad completion belongs to the button: a button destroyed before
// the answer arrives never sees it.
#include "game/App/Level/CoreGameTopButton.h"
#include "game/App/Level/UISpark.h"
#include "platform/ui/Core/RectTransform.h"
#include "toolkit/UI/Effects/FadeText.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include <optional>
#include <tuple>
#include <vector>


namespace Brodix {

class BrodixRestartButton : public CoreGameTopButton {
public:
    static BrodixRestartButton* instance() { return instance_.get(); }

    engine::Ref<ui::Label> _priceText;  // its parent object is the price badge
    engine::Ref<ui::Button> _adButton;  // get coins
    std::vector<engine::Ref<ui::Graphic>> _icons;  // dimmed while not pressable
    engine::Ref<UISpark> _spark;
    engine::Ref<ui::Label> _coinsLeftText;
    engine::Ref<KestruneTools::UI::FadeText> _priceFadeText;
    engine::Ref<ui::RectTransform> _hint;
    int freeRestartsCount = 1;

    static int Price();
    static bool PayedRestart() { return Price() > 0; }
    static bool EnoughMoney();

    void Click() override;
    void ExecuteAction() override;
    // Pays the price when the coins cover it; false (nothing paid) otherwise.
    bool TryBuy();
    void UpdateView();
    void ShowSpark(bool show);
    void SetInteractable(bool interactable);
    bool interactable() const;
    void OnAdButtonClicked();
    void ResetFreeRestarts() { freeRestartsCount = 1; }
    // An interstitial asked for by an unpriced press has not completed yet.
    bool restartPending() const { return restartPending_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BrodixRestartButton> instance_;
    glm::vec2 _startHintpos{0.0f};
    bool restartPending_ = false;
    std::optional<std::tuple<double, int, int>> drawnFor_;  // coins, price, free restarts

    BOOST_DESCRIBE_CLASS(BrodixRestartButton, (CoreGameTopButton),
                         (_priceText, _adButton, _icons, _spark, _coinsLeftText, _priceFadeText, _hint,
                          freeRestartsCount),
                         (), ())
};

}  // namespace Brodix
