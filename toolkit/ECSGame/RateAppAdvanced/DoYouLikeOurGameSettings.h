/*
 * Binds the window type to its template path, title and name; the base class builds the default
 * path from templateName().
 */
#pragma once
// The "do you like our game?" window's template.
#include "toolkit/ECSGame/RateAppAdvanced/DoYouLikeOurGameWindow.h"
#include "toolkit/ECSGame/RateAppAdvanced/RateAppWindowTemplateSettings.h"

namespace KestruneTools::ECSGame {

class DoYouLikeOurGameSettings : public RateAppWindowTemplateSettings<DoYouLikeOurGameWindow> {
public:
    // Sets the template path directly; it is separate from defaultPath(), which gives
    // toolkit/ECSGame/RateAppAdvanced/Windows/DoYouLikeOurGameWindow.json.
    DoYouLikeOurGameSettings() { template_ = "templates/RateAppAdvanced/DoYouLikeOurGameWindow"; }
    std::string title() const override { return "do you like our game"; }
    std::string templateName() const override { return "DoYouLikeOurGameWindow"; }

    BOOST_DESCRIBE_CLASS(DoYouLikeOurGameSettings, (RateAppWindowTemplateSettings<DoYouLikeOurGameWindow>), (), (), ())
};

}  // namespace KestruneTools::ECSGame
