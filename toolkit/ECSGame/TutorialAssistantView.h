#pragma once
// The tutorial's assistant: the label its text is typed into (one letter every `letterDelay`
// seconds), the object shown while it speaks, its animation player, the object that lets the
// player close it, and the tutorial button it points at. Data only; the scene's one assistant
// is TutorialAssistantView::instance().
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Animator.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/ECSGame/TutorialButton.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Tutorial {

class TutorialAssistantView : public ComponentHasInstance<TutorialAssistantView> {
public:
    // Values of the template.
    engine::Ref<ui::Label> textLabel;
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<render::Animator> anim;
    engine::Ref<engine::SceneObject> canCloseParent;
    float letterDelay = 0.1f;  // seconds per letter
    engine::Ref<TutorialButton> tutorialButton;

    BOOST_DESCRIBE_CLASS(TutorialAssistantView, (),
                         (textLabel, parent, anim, canCloseParent, letterDelay, tutorialButton), (), ())
};

}  // namespace KestruneTools::ECSGame::Tutorial
