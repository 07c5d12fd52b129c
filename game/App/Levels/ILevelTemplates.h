#pragma once
// What the levels controller asks of the scene's levels view: the template count of each level
// kind and the showing of a level by kind, by template or not at all. The levels view
// implements it; the controller finds it as the published locations view.
#include "game/App/LevelType.h"
#include "platform/engine/Scene/Template.h"

namespace Brodix {

class ILevelTemplates {
public:
    virtual ~ILevelTemplates() = default;
    // The number of templates of the kind; -1 when the kind has no template list.
    virtual int GetLocationsCount(LevelType type) const = 0;
    // Destroys the level on screen at once.
    virtual void CloseCurrentLevel() = 0;
    // Shows template `index` of the kind (replacing the level on screen); false when nothing
    // was shown.
    virtual bool ShowLevel(LevelType type, int index) = 0;
    // Shows the given template (replacing the level on screen); false when nothing was shown.
    virtual bool ShowLevelTemplate(const engine::TemplateAsset& level) = 0;
};

}  // namespace Brodix
