#pragma once
// The scene component under which the level on screen lives. It holds the level templates
// grouped by kind (`_levelSequences`, the first sequence of a kind wins), builds the template
// the levels controller or the closet names under itself, and answers the template counts and
// presentation data the controller, the windows and the closet ask for.
//
// At most one level object lives under the view: every show destroys the previous level's
// whole object tree at once, in the same frame, before the new one is built. A level is built
// as the sewing level loader builds one (camera, thread head, level manager) and gets a
// BrodixLevelView on its root when its template has none.
//
// Showing follows the screen flow's calls (ShowLocation); only in the by-reference mode does
// the view show the level of the current location index by itself whenever it changes. A
// by-reference load that fails is logged, clears the loading flag and leaves the shown index.
// Developer key L (through the shortcut service, off in Release) shows location 0.
//
// The instance is the levels view created last (BrodixLevelsView::instance()).
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/ILevelTemplates.h"
#include "game/App/Levels/LevelsSequence.h"
#include "platform/engine/Scene/Event.h"
#include "toolkit/ECSGame/Locations/LevelsView.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Brodix {

class BrodixLevelsController;
struct LevelConfig;

class BrodixLevelsView : public KestruneTools::ECSGame::LevelsView<BrodixLevelView>, public ILevelTemplates {
public:
    using Base = KestruneTools::ECSGame::LevelsView<BrodixLevelView>;

    // Values of the template.
    bool loadByReference = false;                  // regular levels loaded by name on demand
    std::vector<std::string> locationsReferences;  // their resource names, in regular order
    std::vector<LevelsSequence> _levelSequences;   // the template lists by kind

    // State.
    std::vector<engine::TemplateAsset> locationsTemplates;  // loaded by-reference templates
    engine::TemplateAsset actualLevel;                      // the closet's template; null otherwise
    bool isLoading = false;                                 // a by-reference load is under way

    // The published locations view when it is a levels view of the game; null otherwise.
    static BrodixLevelsView* instance();
    static BrodixLevelsController* controller();

    // ---- lookups
    const LevelsSequence* GetSequence(LevelType type) const;
    const std::vector<LevelsSequence>& GetSequences() const { return _levelSequences; }
    int GetLocationsCount(LevelType type) const override;
    int locationsCount() const override { return GetLocationsCount(LevelType::Regular); }
    engine::TemplateAsset GetLocationTemplate(LevelType type, int index) const;
    // The template's resource name, or "null" when there is none.
    std::string GetTemplateName(LevelType type, int index) const;
    std::string GetTemplateName(int index) const override { return GetTemplateName(LevelType::Regular, index); }
    std::vector<engine::TemplateAsset> GetRegularLevelsTemplates() const;
    // Every template of each kind of the controller's bonus sequence, kind by kind.
    std::vector<engine::TemplateAsset> GetBonusLevelsTemplates() const;
    int GetSpecialLevelTemplateIndex(int offset) const;
    const LevelConfig* GetActualBonusLevelConfig(int offset) const;
    const LevelConfig* GetActualLevelConfig() const;
    // The template of a location: the closet's when set (closet on), else the by-reference or
    // the regular template at the controller's template index; null when there is none.
    engine::TemplateAsset GetTemplateAsset(int locationInd) const;
    bool IsClosetLevel() const;
    void SetActualLevel(engine::TemplateAsset level) { actualLevel = std::move(level); }

    // ---- showing
    // On a bonus level the bonus pick, else the regular level of the current index.
    BrodixLevelView* ShowLocation();
    BrodixLevelView* ShowSpecialLocation();
    // Nothing when fromInit and the closet is on.
    BrodixLevelView* ShowRegularLocation(bool fromInit);
    // Template `locationInd` of the kind; null (nothing changes) when the kind's list is empty.
    BrodixLevelView* ShowLocation(LevelType type, int locationInd);
    // The given template (closet, restart of a closet level); the kind on screen stays.
    BrodixLevelView* ShowLocation(const engine::TemplateAsset& level);
    // The framework's show by location index: the regular template of that index.
    KestruneTools::ECSGame::LocationView* ShowLocation(int locationInd) override;
    void CloseCurrentLevel() override;
    void RestartCurrentLevel();
    // Shows a location as the by-reference mode does (loading its template when needed), tells
    // it that it is shown and records its index. Nothing while a load is under way.
    void ShowLocationAsync(int locationInd);

    bool ShowLevel(LevelType type, int index) override { return ShowLocation(type, index) != nullptr; }
    bool ShowLevelTemplate(const engine::TemplateAsset& level) override { return ShowLocation(level) != nullptr; }

    void UpdateView() override;
    void ShowChangeLocationWindow() override {}
    KestruneTools::ECSGame::LocationView* _currLocationView() const override { return shownLocationView.get(); }
    std::string LocationName() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Destroys the old level at once and builds the template under the view; null (logged)
    // when it cannot be built.
    BrodixLevelView* Build(const engine::TemplateAsset& level);

    engine::EventHandle closetResetHandle_;

    BOOST_DESCRIBE_CLASS(BrodixLevelsView, (Base), (loadByReference, locationsReferences, _levelSequences), (), ())
};

}  // namespace Brodix
