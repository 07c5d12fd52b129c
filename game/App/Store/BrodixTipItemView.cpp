/*
 * Fills a hint-pack cell with icon, price and count, and forwards its clicks.
 */
#include "game/App/Store/BrodixTipItemView.h"

#include <fmt/format.h>

namespace Brodix {

void BrodixTipItemView::Awake() {
    if (_button) _button->onClick.Add(engine::Ref<BrodixTipItemView>(this), [this] { OnButtonPressed(); });
}

// A store price is shown exactly as given, since it is already localised. With an empty one, a
// configured price of 3 becomes "$3"; the dollar sign is fixed.
std::string BrodixTipItemView::PriceText(const BrodixTipsItemViewConfig& config, const std::string& price) {
    return price.empty() ? fmt::format("${0}", config.price) : price;
}

std::string BrodixTipItemView::CountText(const BrodixTipsItemViewConfig& config) {
    return fmt::format("{0} HINTS", config.tips);
}

void BrodixTipItemView::Init(int index, const BrodixTipsItemViewConfig& config, const std::string& price) {
    _config = config;
    if (_image) _image->sprite = config.ico;
    Index = index;
    if (_priceText) _priceText->SetText(PriceText(config, price));
    if (_countText) _countText->SetText(CountText(config));
}

}  // namespace Brodix
