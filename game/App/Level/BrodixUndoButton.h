#pragma once
// The in-level undo button. A press undoes the last capture under the level's quota policy
// (UndoManager): with "an interstitial before every third undo" the press past the free quota
// shows an interstitial (core_undo_fs) and undoes in its completion, refilling the quota;
// with "undos per level" the free undos come first, then undos for GameConfig.undoPrice coins
// while the coins cover it ("-<price>" floats up), and the ad button offers a rewarded video
// (core_undo_rv) that undoes once and sets the quota to GameConfig.undoForRvCount. A level
// whose undo type names no policy has free undos. Without a snapshot a press only pulses.
#include "game/App/Level/CoreGameTopButton.h"
#include "game/App/Level/UISpark.h"
#include "toolkit/UI/Effects/FadeText.h"

#include <optional>

namespace Brodix {

class BrodixUndoButton : public CoreGameTopButton {
public:
    static BrodixUndoButton* instance() { return instance_.get(); }

    engine::Ref<ui::Button> _adButton;
    std::vector<engine::Ref<ui::Graphic>> _icons;
    engine::Ref<ui::Label> _countText;
    engine::Ref<ui::Label> _priceText;
    engine::Ref<engine::SceneObject> _adIcon;
    engine::Ref<UISpark> _spark;
    engine::Ref<ui::Label> _coinsLeftText;
    engine::Ref<KestruneTools::UI::FadeText> _priceFadeText;

    void Click() override;
    void OnAdButtonClicked();
    void ExecuteAction() override;
    void UpdateView();
    void SetInteractable(bool interactable);
    void ShowPrice(bool show);
    void ShowCount(bool show);
    void UpdateVisiblePrice(int price);
    void UpdateVisibleCount(int count);
    void ShowAdIcon(bool show);
    void Spark();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The step manager's undo, when the level has one.
    static void Undo();
    static int Steps();

    static inline engine::Ref<BrodixUndoButton> instance_;
    std::optional<double> drawnForCoins_;

    BOOST_DESCRIBE_CLASS(BrodixUndoButton, (CoreGameTopButton),
                         (_adButton, _icons, _countText, _priceText, _adIcon, _spark, _coinsLeftText, _priceFadeText),
                         (), ())
};

}  // namespace Brodix
