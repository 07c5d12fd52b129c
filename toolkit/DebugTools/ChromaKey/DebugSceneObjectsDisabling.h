#pragma once
// The marked-object switch list: one row (DebugDisablerToggleView) per group of marked
// objects, in the order the group names were first registered; rows are made once and reused,
// and every frame each shows its group's counts. Owned by the item that draws it.
#include "toolkit/DebugTools/ChromaKey/DebugDisablerToggleView.h"

#include <memory>
#include <vector>

namespace KestruneTools {
class DebugControl;
}

namespace KestruneTools::DebugTools {

class DebugSceneObjectsDisabling {
public:
    std::vector<std::unique_ptr<DebugDisablerToggleView>> shown;

    // Rows follow the groups; each row counts its objects.
    void Update();
    // The shown rows' controls, in drawing order.
    void AppendControls(std::vector<DebugControl*>& out) const;
};

}  // namespace KestruneTools::DebugTools
