#pragma once
// At creation, shows `parent` when the build has the module `define` switched on
// (DefinesSettings::Exists) and hides it otherwise; without a parent it does nothing.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <string>

namespace KestruneTools {

class EnabledWhenDefine : public engine::Component {
public:
    std::string define;
    engine::Ref<engine::SceneObject> parent;

protected:
    void Awake() override;
};

}  // namespace KestruneTools
