/*
 * Controls a scroll view and its two arrows on separate levels: SetEnabled decides whether the
 * arrows are shown, UpdateArrows whether they can be pressed.
 */
#include "toolkit/ECSGame/Skins/ScrollArrowsView.h"

namespace KestruneTools::ECSGame {

void ScrollArrowsView::SetEnabled(bool enabled) {
    if (ui::ScrollRect* scroll = scrollRect.get()) scroll->SetEnabled(enabled);
    if (ui::Button* left = arrowLeft.get()) left->gameObject().SetActive(enabled);
    if (ui::Button* right = arrowRight.get()) right->gameObject().SetActive(enabled);
}

// At position 0.3 only the right arrow can be pressed, at 0.8 only the left. Without a scroll view
// both keep their last state.
void ScrollArrowsView::UpdateArrows() {
    ui::ScrollRect* scroll = scrollRect.get();
    if (!scroll) return;
    const float x = scroll->horizontalNormalizedPosition();
    if (ui::Button* left = arrowLeft.get()) left->interactable = x >= 0.5f;
    if (ui::Button* right = arrowRight.get()) right->interactable = x <= 0.5f;
}

}  // namespace KestruneTools::ECSGame
