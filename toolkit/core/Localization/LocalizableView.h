#pragma once
// Marks a text as localizable by key. Nothing in the game raises Localized.
#include "platform/engine/Scene/Event.h"
#include "toolkit/core/Localization/WithLocalizationCallbackInRuntime.h"

#include <string>

namespace KestruneTools {

class LocalizableView : public WithLocalizationCallbackInRuntime {
public:
    bool okWithoutLocalization = false;
    std::string localizationKey;
    engine::Event<> Localized;
    bool localizeFont = true;
};

}  // namespace KestruneTools
