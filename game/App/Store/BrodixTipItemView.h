#pragma once
// One hint-pack cell of the store: the pack's icon, its price and how many hints it holds. The
// store's page (TipsTabContents) fills it once; the cell reports presses with its index.
#include "game/App/Skins/BrodixTipsItemViewConfig.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Widgets/Button.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Brodix {

class BrodixTipItemView : public engine::Component {
public:
    // --- Set in the template ---
    int Index = 0;
    engine::Ref<ui::Image> _image;
    engine::Ref<ui::Button> _button;
    engine::Ref<ui::Label> _priceText;
    engine::Ref<ui::Label> _countText;

    BrodixTipsItemViewConfig _config;
    engine::Event<int> ButtonPressed;

    // `price` is the store's localised price; empty: the configured price as "$<price>".
    // The count reads "<tips> HINTS".
    void Init(int index, const BrodixTipsItemViewConfig& config, const std::string& price);
    void OnButtonPressed() { ButtonPressed.Invoke(Index); }

    static std::string PriceText(const BrodixTipsItemViewConfig& config, const std::string& price);
    static std::string CountText(const BrodixTipsItemViewConfig& config);

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(BrodixTipItemView, (engine::Component), (Index, _image, _button, _priceText, _countText), (),
                         ())
};

}  // namespace Brodix
