/*
 * Draws one skin cell from flags that its owner writes, and turns button clicks into an index
 * event. Init stores the skin's data, the owner then sets Activated, Bought and EnoughMoney, and
 * nothing changes on screen until UpdateView runs. The glow and the flash are tweens that hide
 * their image when they finish. Template references are tested before use, so a cell may lack any
 * of these parts.
 */
#include "game/App/Store/BrodixSkinItemView.h"

#include "platform/base/Log.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TweenManager.h"

#include <fmt/format.h>

namespace Brodix {

void BrodixSkinItemView::Awake() {
    if (_button) _button->onClick.Add(engine::Ref<BrodixSkinItemView>(this), [this] { OnButtonPressed(); });
}

void BrodixSkinItemView::OnDisable() {
    if (_particleSystem) _particleSystem->gameObject().SetActive(false);
}

void BrodixSkinItemView::Init(int index, const BrodixSkinViewConfig& config, bool /*locked*/, bool bought) {
    _config = config;
    if (_image) _image->sprite = config.ico;
    Index = index;
    Bought = bought;
    if (_priceText) _priceText->SetText(fmt::format("{0}", config.price));
    // Matches the remembered state to Bought, so the first UpdateView sees no purchase.
    _lastBought = bought;
}

void BrodixSkinItemView::UpdateView() {
    if (_activatedParent) _activatedParent->SetActive(Activated);
    if (_unboughtParent) _unboughtParent->SetActive(!Bought);
    if (Bought && _becameAvailable) _becameAvailable->gameObject().SetActive(false);
    if (_noMoneyParent) _noMoneyParent->SetActive(!EnoughMoney);
    // Equipped wins over the rest. A bought cell keeps the inactive colour even when EnoughMoney
    // is false; only one that is neither bought nor affordable turns to _unboughtColor.
    if (_bgImage) _bgImage->color = Activated ? _activeBgColor : (Bought || EnoughMoney) ? _inactiveBgColor : _unboughtColor;
    // Fires on the change, not on the state, so later refreshes of a bought cell do not replay the
    // burst.
    if (Bought != _lastBought) {
        _lastBought = Bought;
        ++bursts_;
        if (_particleSystem) {
            _particleSystem->gameObject().SetActive(true);
            _particleSystem->Play();
        }
    }
}

void BrodixSkinItemView::PlayBecameAvailable() {
    ++glows_;
    if (!_becameAvailable) return;
    ui::Image& glow = *_becameAvailable;
    glow.gameObject().SetActive(true);
    auto& tweens = tween::TweenManager::Instance();
    // Ends a glow already running, so that two tweens do not write the same alpha.
    tweens.Kill(&glow);
    engine::Ref<ui::Image> ref(glow);
    auto t = tweens.Value(0.0f, 1.0f, 1.0f, [ref](float a) {
        if (ref) ref->color.a = a;
    });
    tween::TargetTweens::Bind(*t, glow);
    t->SetLoops(2, tween::LoopType::Yoyo).OnComplete([ref] {
        if (ref) ref->gameObject().SetActive(false);
    });
}

void BrodixSkinItemView::FlashNoMoney() {
    ++flashes_;
    engine::Log::Info("---button pressed");
    if (!_noMoneyTweenOverlay) return;
    ui::Image& overlay = *_noMoneyTweenOverlay;
    overlay.gameObject().SetActive(true);
    auto& tweens = tween::TweenManager::Instance();
    tweens.Kill(&overlay);
    const render::Color from{1.0f, 0.5f, 0.3f, 0.0f};
    const render::Color to{1.0f, 0.3f, 0.2f, 0.7f};
    // Sets the transparent start colour at once, so a flash cut short by Kill does not leave its
    // tint on the new one.
    overlay.color = from;
    engine::Ref<ui::Image> ref(overlay);
    // Blends each channel separately: at k = 0.5 the colour is (1, 0.4, 0.25, 0.35). The Ref test
    // covers an image destroyed while the tween runs.
    auto t = tweens.Value(0.0f, 1.0f, 0.2f, [ref, from, to](float k) {
        if (!ref) return;
        ref->color = render::Color{from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                                   from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k};
    });
    tween::TargetTweens::Bind(*t, overlay);
    t->SetLoops(2, tween::LoopType::Yoyo).OnComplete([ref] {
        if (ref) ref->gameObject().SetActive(false);
    });
}

void BrodixSkinItemView::OnButtonPressed() {
    if (Activated) return;
    ButtonPressed.Invoke(Index);
    // The tab has handled the press and refreshed the cell: a skin still out of reach flashes.
    if (!EnoughMoney && !Bought) FlashNoMoney();
}

}  // namespace Brodix
