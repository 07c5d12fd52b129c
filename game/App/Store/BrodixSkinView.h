#pragma once
// A scene view with one object per money skin; it shows the object of the equipped money skin
// and hides the others. It joins BrodixSelectorView's list before its first frame, and the
// selector switches it whenever the equipped money skin changes.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {

class BrodixSkinView : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> skins;  // one per money skin, in skin order

    // Activates skins[index] and deactivates the others (all of them for an index outside
    // the list).
    void SetActiveSkin(int index);

protected:
    void Start() override;

    BOOST_DESCRIBE_CLASS(BrodixSkinView, (engine::Component), (skins), (), ())
};

}  // namespace Brodix
