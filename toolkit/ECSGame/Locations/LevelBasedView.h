#pragma once
// The level caption: one published label that the menus and windows set (SetLevelText) and
// clear. Without a caption in the scene, or without its label, setting it does nothing.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::ECSGame {

class LevelBasedView : public ComponentHasInstance<LevelBasedView> {
public:
    // Values of the template.
    engine::Ref<ui::Label> levelText;

    static void SetLevelText(const std::string& text) {
        if (LevelBasedView* view = instance())
            if (ui::Label* label = view->levelText.get()) label->SetText(text);
    }

    BOOST_DESCRIBE_CLASS(LevelBasedView, (), (levelText), (), ())
};

}  // namespace KestruneTools::ECSGame
