#pragma once
// The tutorial overlay's highlighter: the help text and the rectangle of the dimming mask that
// frames the highlighted element, with a margin around it. Data only; the scene's one
// highlighter is Highlighter::instance().
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/RectTransform.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

namespace KestruneTools::ECSGame::Tutorial {

class Highlighter : public ComponentHasInstance<Highlighter> {
public:
    // Values of the template.
    engine::Ref<ui::Label> helpText;
    engine::Ref<ui::RectTransform> dimMaskRect;
    glm::vec2 margin{0.0f};

    BOOST_DESCRIBE_CLASS(Highlighter, (), (helpText, dimMaskRect, margin), (), ())
};

}  // namespace KestruneTools::ECSGame::Tutorial
