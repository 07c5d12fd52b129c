#pragma once
// Keeps every BrodixSkinView on the equipped money skin: each frame it reads the money-skin
// controller's active index and, when it changed, drops the destroyed views from the list
// and switches the others. The list is static and holds Refs, so a view destroyed in between
// is skipped, never touched.
#include "game/App/Store/BrodixSkinView.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Brodix {

class BrodixSelectorView : public KestruneTools::ComponentHasInstance<BrodixSelectorView> {
public:
    static inline std::vector<engine::Ref<BrodixSkinView>> ActiveSkins;
    int lastSkinIndex = -1;

    static void AddSkin(BrodixSkinView& skin) { ActiveSkins.emplace_back(skin); }

protected:
    void Update() override;

    BOOST_DESCRIBE_CLASS(BrodixSelectorView, (), (), (), ())
};

}  // namespace Brodix
