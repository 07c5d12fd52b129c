#pragma once
// One row of the marked-object switch list: the group's name, a toggle that sets the active
// flag of every object of the group, and "{0} total {1} enabled {2} disabled" counted by the
// objects' own active flags. Also keeps the process-wide groups (goToDisable): names in the
// order they were first registered, each with its objects; groups are never removed.
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"

#include <string>
#include <utility>
#include <vector>

namespace KestruneTools::DebugTools {

class DisablableSceneObject;

class DebugDisablerToggleView {
public:
    using Groups = std::vector<std::pair<std::string, std::vector<engine::Ref<engine::SceneObject>>>>;
    static Groups& goToDisable();
    static void Add(const std::string& group, engine::SceneObject& object);
    static void Remove(const std::string& group, engine::SceneObject& object);

    DebugToggle toggle;
    DebugLabel nameLabel;
    DebugLabel countLabel;
    std::string name;

    DebugDisablerToggleView();
    DebugDisablerToggleView(const DebugDisablerToggleView&) = delete;
    DebugDisablerToggleView& operator=(const DebugDisablerToggleView&) = delete;

    void Show(const std::string& groupName);
    void SetEnabled(bool enabled);
    // Counts the group's objects and shows the count.
    void Update();

private:
    std::vector<engine::Ref<engine::SceneObject>>* group();
};

}  // namespace KestruneTools::DebugTools
