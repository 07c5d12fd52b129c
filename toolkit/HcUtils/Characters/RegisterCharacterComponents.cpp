/*
 * Enters the character components and the swipe enum in the reflection registry, after the input
 * components they work with.
 */
#include "toolkit/HcUtils/Characters/RegisterCharacterComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/HcUtils/Characters/CharacterSkinSetter.h"
#include "toolkit/HcUtils/Characters/InputProcessor.h"
#include "toolkit/HcUtils/Characters/JoystickCharacterController.h"
#include "toolkit/HcUtils/Characters/SimpleRagdoll.h"
#include "toolkit/Input/RegisterInputComponents.h"

namespace HcUtils {

void RegisterCharacterComponents(reflect::Registry& reg) {
    KestruneTools::RegisterInputComponents(reg);
    // Templates refer to these types by the full text, prefix included, so the strings must stay
    // as they are even if a class is renamed.
    const std::string ns = "HcUtils.";
    // The enum's name carries its enclosing class, giving "HcUtils.InputProcessor.SwipeType".
    reg.Enum<InputProcessor::SwipeType>(ns + "InputProcessor.SwipeType");
    engine::RegisterComponent<InputProcessor>(reg, ns + "InputProcessor");
    engine::RegisterComponent<JoystickCharacterController>(reg, ns + "JoystickCharacterController");
    engine::RegisterComponent<CharacterSkinSetter>(reg, ns + "CharacterSkinSetter");
    engine::RegisterComponent<SimpleRagdoll>(reg, ns + "SimpleRagdoll");
}

}  // namespace HcUtils
