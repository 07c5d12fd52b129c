#include "platform/services/SimulatedAdOverlayView.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Widgets/Button.h"

#include <fmt/format.h>

#include <cmath>

namespace services {

namespace {
// Adds a child and places it in its parent. With anchors {0, 0} and {1, 1} a size of {0, 0} fills
// the parent; with equal anchors the size stands for itself.
ui::RectTransform& Rect(engine::Component& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                        glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
    engine::SceneObject& o = engine::SceneObject::Create(name, &parent.transform());
    auto& r = o.AddComponent<ui::RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return r;
}
ui::Label& Text(engine::Component& parent, const char* name, glm::vec2 pos, glm::vec2 size, int fontSize) {
    ui::RectTransform& r = Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto& label = r.gameObject().AddComponent<ui::Label>();
    label.fontSize = fontSize;
    label.alignment = ui::TextAnchor::MiddleCenter;
    label.color = render::Color::White();
    // A button's label lies on top of it and must not take the touch.
    label.raycastTarget = false;
    return label;
}
ui::Button& MakeButton(engine::Component& parent, const char* name, const char* text, glm::vec2 pos,
                       render::Color color) {
    ui::RectTransform& r = Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {360, 140});
    auto& image = r.gameObject().AddComponent<ui::Image>();
    image.color = color;
    auto& button = r.gameObject().AddComponent<ui::Button>();
    ui::Label& label = Text(r, "Text", {0, 0}, {360, 140}, 56);
    label.SetText(text);
    return button;
}
}  // namespace

void SimulatedAdOverlayView::Awake() { Build(); }

void SimulatedAdOverlayView::Build() {
    auto& canvas = gameObject().AddComponent<ui::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    // Buttons need an event system; the scene's own is used when it has one.
    if (!ui::EventSystem::current()) {
        engine::SceneObject::Create("EventSystem", &transform()).AddComponent<ui::EventSystem>();
    }
    engine::Component& root = *this;

    ui::RectTransform& banner = Rect(root, "Banner", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150});
    banner.gameObject().AddComponent<ui::Image>().color = {0.15f, 0.15f, 0.18f, 1.0f};
    Text(banner, "Text", {0, 0}, {600, 100}, 44).SetText("BANNER");
    banner_ = &banner.gameObject();
    banner.gameObject().SetActive(false);

    // Stretched over the whole screen: it takes every touch while the ad shows.
    ui::RectTransform& ad = Rect(root, "Ad", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ad.gameObject().AddComponent<ui::Image>().color = {0.05f, 0.05f, 0.08f, 0.96f};
    title_ = &Text(ad, "Title", {0, 300}, {1000, 160}, 72);
    countdown_ = &Text(ad, "Countdown", {0, 0}, {1000, 200}, 120);
    ui::Button& close = MakeButton(ad, "Close", "Close", {0, -320}, {0.20f, 0.62f, 0.30f, 1.0f});
    // Both buttons end the ad through the same method and differ only in the answer they report.
    close.onClick.Add(engine::Ref<SimulatedAdOverlayView>(this), [this] { Close(true); });
    close_ = &close;
    ui::Button& skip = MakeButton(ad, "Skip", "Skip", {0, -520}, {0.55f, 0.22f, 0.22f, 1.0f});
    skip.onClick.Add(engine::Ref<SimulatedAdOverlayView>(this), [this] { Close(false); });
    skip_ = &skip;
    ad_ = &ad.gameObject();
    ad.gameObject().SetActive(false);
}

void SimulatedAdOverlayView::Show(bool rewarded, const std::string& placement, float seconds,
                                  std::function<void(bool)> onClosed) {
    // The refused ad is answered inside this call, so its caller is not left waiting, and the ad
    // on screen carries on.
    if (showing()) {
        engine::Log::Error("simulated ad {0} asked for while another is on screen; it ends unwatched", placement);
        if (onClosed) onClosed(false);
        return;
    }
    // An empty callback becomes one that does nothing, because Close calls it without a check.
    onClosed_ = onClosed ? std::move(onClosed) : [](bool) {};
    rewarded_ = rewarded;
    // A NaN, infinite or non-positive length counts as 0, so the countdown is over at once.
    endsAt_ = engine::Time::unscaledTimeAsDouble() + (std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f);
    title_->SetText("AD: " + placement);
    ad_->SetActive(true);
    // Run now, so that texts and buttons left from the previous ad are not shown.
    Update();
}

void SimulatedAdOverlayView::Update() {
    if (!showing()) return;
    const double left = endsAt_ - engine::Time::unscaledTimeAsDouble();
    const bool over = left <= 0;
    // Rounded up: 2.1 seconds left show as 3, and 1 stays until the time is up.
    countdown_->SetText(over ? (rewarded_ ? "Reward earned" : "") : fmt::format("{}", static_cast<int>(std::ceil(left))));
    close_->gameObject().SetActive(over);
    // Only a rewarded ad can be skipped; another kind shows neither button until its countdown
    // ends.
    skip_->gameObject().SetActive(rewarded_ && !over);
}

bool SimulatedAdOverlayView::Close(bool watchedToEnd) {
    if (!showing()) return false;
    // A close button only appears once the countdown has run out.
    if (watchedToEnd && engine::Time::unscaledTimeAsDouble() < endsAt_) watchedToEnd = false;
    // Taken out before it runs, so a callback that starts the next ad can store a new one without
    // it being lost.
    auto closed = std::move(onClosed_);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    onClosed_ = nullptr;
    if (engine::SceneObject* ad = ad_.get(); ad && !IsDestroying()) ad->SetActive(false);
    closed(watchedToEnd);
    return true;
}

void SimulatedAdOverlayView::SetBanner(bool visible, float height) {
    engine::SceneObject* b = banner_.get();
    if (!b) return;
    // An unusable height falls back to the 150 the banner was built with.
    if (auto* r = b->GetComponent<ui::RectTransform>()) r->sizeDelta = {0, std::isfinite(height) && height > 0 ? height : 150.0f};
    b->SetActive(visible);
}

// Whoever asked for an ad still on screen hears that it went unwatched.
void SimulatedAdOverlayView::OnDestroy() { Close(false); }

}  // namespace services
