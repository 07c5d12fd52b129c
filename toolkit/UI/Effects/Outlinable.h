#pragma once
// An on/off outline switch: the outline itself is made of scene objects (outline copies of the
// meshes drawn with the outline material, and copies drawn over them), and switching it
// activates or deactivates them. Nothing here draws: the outline objects are content.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace KestruneTools::UI {

class Outlinable : public engine::Component {
public:
    // Values of the template.
    std::vector<engine::Ref<engine::SceneObject>> outlinables;
    std::vector<engine::Ref<engine::SceneObject>> cloneOverOutlinables;
    std::string outlineMat;  // the outline material's resource name (for the tooling that makes the objects)
    float weldDist = 0.01f;

    // The active flag of the first of outlinables; false when that list is empty (whatever
    // the clones show) or its first object is gone.
    bool outlined() const;
    // Activates or deactivates every object of outlinables, then of cloneOverOutlinables.
    void SetOutlined(bool value);

    BOOST_DESCRIBE_CLASS(Outlinable, (engine::Component), (outlinables, cloneOverOutlinables, outlineMat, weldDist), (),
                         ())
};

}  // namespace KestruneTools::UI
