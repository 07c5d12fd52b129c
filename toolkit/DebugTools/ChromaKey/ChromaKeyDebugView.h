#pragma once
// The debug panel's whole "ChromaKey" tab: a switch for the green recording background
// (enabledCheckbox shows or hides enabledParent, an object kept across scene loads carrying a
// ChromaKeyBackground), the marked-object switch list, and the hierarchy browser.
#include "platform/engine/Scene/Ref.h"
#include "toolkit/DebugTools/ChromaKey/DebugSceneObjectsDisabling.h"
#include "toolkit/DebugTools/ChromaKey/SceneDisablingView.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace KestruneTools::DebugTools::ChromaKey {

class ChromaKeyDebugView : public KRTModuleDebugPanel {
public:
    std::string module() const override { return "CHROMA_KEY"; }
    std::string tab() const override { return "ChromaKey"; }
    bool wholeTab() const override { return true; }

    DebugToggle* enabledCheckbox = nullptr;
    engine::Ref<engine::SceneObject> enabledParent;
    std::unique_ptr<SceneDisablingView> sceneDisabling = std::make_unique<SceneDisablingView>();
    DebugTools::DebugSceneObjectsDisabling markedObjects;

    std::vector<DebugControl*> drawnControls() const override;

    BOOST_DESCRIBE_CLASS(ChromaKeyDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
    void UpdatePlaying() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace KestruneTools::DebugTools::ChromaKey
