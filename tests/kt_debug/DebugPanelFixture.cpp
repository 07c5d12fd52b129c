/*
 * Puts the panel on a new scene object, which also carries the optional view, and returns a
 * reference into that object.
 */
#include "DebugPanelFixture.h"

#include "toolkit/DebugTools/View/DebugPanelGui.h"

namespace debugtest {

KestruneTools::DebugPanel& DebugPanelTest::MakePanel(bool withView) {
    engine::SceneObject& o = engine::SceneObject::Create("DebugPanel");
    auto& panel = o.AddComponent<KestruneTools::DebugPanel>();
    if (withView) o.AddComponent<KestruneTools::DebugPanelGui>();
    return panel;
}

}  // namespace debugtest
