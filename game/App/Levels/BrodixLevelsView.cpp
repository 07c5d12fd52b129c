/*
 * Puts one level at a time under its own transform and finds the template for it. A level can be
 * asked for by kind and index, by template, or by location index; these paths meet in Build(),
 * which removes the old level, builds the new one by name and records its view in
 * shownLocationView. The kind and index of a bonus level come from the controller, which in turn
 * reads template counts from here. With loadByReference, UpdateView() notices a changed location
 * index and ShowLocationAsync() loads the missing template and caches it. When the closet is on,
 * the normal start is skipped and base updates wait until a template has been shown.
 */
#include "game/App/Levels/BrodixLevelsView.h"

#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/LevelsConfig.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Input/Shortcuts.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/core/Scene/SceneObjectUtils.h"

#include <boost/describe/enum_to_string.hpp>

namespace Brodix {

using KestruneTools::ECSGame::GameRoot;
using KestruneTools::ECSGame::LocationsView;
using KestruneTools::ECSGame::Locations::LocationsController;

namespace {
bool ClosetOn() { return GameConfig::Current().useCloset; }

// Clears the loading flag however the load ends.
struct LoadingScope {
    // Holds a reference, so the flag must outlive the scope. Setting it here lets
    // ShowLocationAsync() return early from several places without leaving the view marked as
    // loading.
    explicit LoadingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~LoadingScope() { flag_ = false; }
    bool& flag_;
};
}  // namespace

BrodixLevelsView* BrodixLevelsView::instance() { return dynamic_cast<BrodixLevelsView*>(LocationsView::instance()); }

BrodixLevelsController* BrodixLevelsView::controller() {
    // Null without a game root, which is why callers test the result.
    GameRoot* root = GameRoot::instance.get();
    return root ? root->Get<BrodixLevelsController>() : nullptr;
}

// ---- lookups

const LevelsSequence* BrodixLevelsView::GetSequence(LevelType type) const {
    // The first entry of a kind wins; a later duplicate is not reached.
    for (const LevelsSequence& s : _levelSequences)
        if (s.levelType == type) return &s;
    return nullptr;
}

int BrodixLevelsView::GetLocationsCount(LevelType type) const {
    const LevelsSequence* s = GetSequence(type);
    // A missing sequence (-1) differs from an empty one (0): ShowLocation() returns quietly on 0
    // but logs an error for a missing template.
    return s ? s->LevelsCount() : -1;
}

engine::TemplateAsset BrodixLevelsView::GetLocationTemplate(LevelType type, int index) const {
    const LevelsSequence* s = GetSequence(type);
    return s ? s->GetLevel(index) : nullptr;
}

std::string BrodixLevelsView::GetTemplateName(LevelType type, int index) const {
    const engine::TemplateAsset t = GetLocationTemplate(type, index);
    return t ? t->name() : std::string("null");
}

std::vector<engine::TemplateAsset> BrodixLevelsView::GetRegularLevelsTemplates() const {
    const LevelsSequence* s = GetSequence(LevelType::Regular);
    return s ? s->Levels() : std::vector<engine::TemplateAsset>{};
}

std::vector<engine::TemplateAsset> BrodixLevelsView::GetBonusLevelsTemplates() const {
    std::vector<engine::TemplateAsset> out;
    const BrodixLevelsController* c = controller();
    if (!c) return out;
    // The templates follow the order in which the kinds are served, and a kind without a sequence
    // adds nothing.
    for (LevelType kind : c->bonusTypeSequence)
        if (const LevelsSequence* s = GetSequence(kind)) out.insert(out.end(), s->Levels().begin(), s->Levels().end());
    return out;
}

int BrodixLevelsView::GetSpecialLevelTemplateIndex(int offset) const {
    const BrodixLevelsController* c = controller();
    if (!c) return -1;
    LevelType kind = LevelType::Regular;
    int index = -1;
    c->GetBonusLevelTemplateIndex(kind, index, offset);
    // Stays -1 when the controller finds no bonus level for the number.
    return index;
}

const LevelConfig* BrodixLevelsView::GetActualBonusLevelConfig(int offset) const {
    const BrodixLevelsController* c = controller();
    const LevelsConfig* configs = LevelsConfig::instance();
    if (!c || !configs) return nullptr;
    LevelType kind = LevelType::Regular;
    int index = -1;
    c->GetBonusLevelTemplateIndex(kind, index, offset);
    // When there is no bonus level the kind is still Regular, so this is the regular
    // configuration.
    return configs->GetLevelTypeConfig(kind);
}

const LevelConfig* BrodixLevelsView::GetActualLevelConfig() const {
    const LevelsConfig* configs = LevelsConfig::instance();
    return configs ? configs->GetLevelTypeConfig(LevelType::Regular) : nullptr;
}

// The exact opposite of the condition under which Update() runs the base update, so the two need
// to change together.
bool BrodixLevelsView::IsClosetLevel() const { return ClosetOn() && !actualLevel; }

engine::TemplateAsset BrodixLevelsView::GetTemplateAsset(int locationInd) const {
    // In closet mode the template shown last takes precedence over the location index.
    if (ClosetOn() && actualLevel) return actualLevel;
    const BrodixLevelsController* c = controller();
    if (!c) return nullptr;
    const int t = c->GetTemplateInd(locationInd);
    // Here a null result for a valid index means "not loaded yet" and makes ShowLocationAsync()
    // load the template.
    if (loadByReference) {
        if (t < 0 || t >= static_cast<int>(locationsTemplates.size())) return nullptr;
        return locationsTemplates[static_cast<std::size_t>(t)];
    }
    return GetLocationTemplate(LevelType::Regular, t);
}

std::string BrodixLevelsView::LocationName() const {
    const BrodixLevelView* v = shownLocationView.get();
    return v ? v->locationName() : std::string();
}

// ---- showing

BrodixLevelView* BrodixLevelsView::Build(const engine::TemplateAsset& level) {
    // Dropped before the children are destroyed, so it does not refer to a removed level. A build
    // that fails further down therefore leaves nothing shown.
    shownLocationView = nullptr;
    KestruneTools::Utils::DestroyChildrenImmediate(transform());
    if (!level) return nullptr;
    // The loader builds by name, so a template without one gives it nothing to look up.
    if (level->name().empty()) {
        engine::Log::Error("A level template without a resource name cannot be built");
        return nullptr;
    }
    engine::SceneObject* root = Sewing::SewingLevelLoader::BuildNamed(level->name());
    if (!root) return nullptr;
    root->transform().SetParent(&transform(), false);
    BrodixLevelView* view = root->GetComponent<BrodixLevelView>();
    if (!view) view = &root->AddComponent<BrodixLevelView>();
    shownLocationView = view;
    return view;
}

BrodixLevelView* BrodixLevelsView::ShowLocation() {
    const BrodixLevelsController* c = controller();
    // The controller's flag decides; without a controller the regular path is taken, and that
    // returns null.
    if (c && c->isBonusLevel) return ShowSpecialLocation();
    return ShowRegularLocation(false);
}

BrodixLevelView* BrodixLevelsView::ShowSpecialLocation() {
    const BrodixLevelsController* c = controller();
    if (!c) return nullptr;
    LevelType kind = LevelType::Regular;
    int index = -1;
    c->GetBonusLevelTemplateIndex(kind, index, 0);
    return ShowLocation(kind, index);
}

BrodixLevelView* BrodixLevelsView::ShowRegularLocation(bool fromInit) {
    // With the closet on, initialization shows no regular level; one appears only on a later
    // request.
    if (fromInit && ClosetOn()) return nullptr;
    const BrodixLevelsController* c = controller();
    if (!c) return nullptr;
    return ShowLocation(LevelType::Regular, c->GetTemplateInd(LocationsController::currLocationInd()));
}

BrodixLevelView* BrodixLevelsView::ShowLocation(LevelType type, int locationInd) {
    const LevelsSequence* s = GetSequence(type);
    // Returns before Build(), so the level on screen stays. A missing template, by contrast, goes
    // on to Build(), which clears the old level and returns null.
    if (s && s->LevelsCount() == 0) return nullptr;
    const engine::TemplateAsset level = GetLocationTemplate(type, locationInd);
    if (!level)
        engine::Log::Error("No {0} level template {1}", boost::describe::enum_to_string(type, "?"), locationInd);
    BrodixLevelView* shown = Build(level);
    if (!shown) return nullptr;
    shown->actualTemplateIndex = locationInd;
    // Written only after a successful build, because the controller uses this kind for the
    // bonus-start event and for the priority.
    if (BrodixLevelsController* c = controller()) c->currLevelType = type;
    return shown;
}

BrodixLevelView* BrodixLevelsView::ShowLocation(const engine::TemplateAsset& level) {
    // Recorded before the build, so RestartCurrentLevel() can try the same template again even if
    // this build fails.
    actualLevel = level;
    BrodixLevelView* shown = Build(level);
    if (shown) shown->actualTemplate = level;
    return shown;
}

KestruneTools::ECSGame::LocationView* BrodixLevelsView::ShowLocation(int locationInd) {
    const BrodixLevelsController* c = controller();
    if (!c) return nullptr;
    // Takes the regular kind even during a bonus level; the overload without arguments is the one
    // that checks the flag.
    return ShowLocation(LevelType::Regular, c->GetTemplateInd(locationInd));
}

void BrodixLevelsView::CloseCurrentLevel() {
    // Leaves actualLevel alone, which RestartCurrentLevel() needs right after this call.
    shownLocationView = nullptr;
    KestruneTools::Utils::DestroyChildrenImmediate(transform());
}

void BrodixLevelsView::RestartCurrentLevel() {
    CloseCurrentLevel();
    ShowLocation(actualLevel);
}

void BrodixLevelsView::ShowLocationAsync(int locationInd) {
    // Ignores a request made while a template is still loading, so loads cannot nest.
    if (isLoading) return;
    shownLocationView = nullptr;
    const engine::TemplateAsset t = GetTemplateAsset(locationInd);
    if (t) {
        Build(t);
    } else if (loadByReference) {
        LoadingScope loading(isLoading);
        const BrodixLevelsController* c = controller();
        const int index = c ? c->GetTemplateInd(locationInd) : locationInd;
        // The index is tested before it is used on the list. This and the other early returns
        // leave prevLocationInd unchanged, so the next UpdateView() still sees a difference and
        // tries again.
        if (index < 0 || index >= static_cast<int>(locationsReferences.size())) {
            engine::Log::Error("Level {0} has no template reference (template {1} of {2})", locationInd, index,
                               locationsReferences.size());
            return;
        }
        const std::string& name = locationsReferences[static_cast<std::size_t>(index)];
        engine::TemplateAsset loaded = engine::Resources::LoadTemplate(name);
        if (!loaded) {
            engine::Log::Error("Level template {0} could not be loaded", name);
            return;
        }
        if (!Build(loaded)) return;
        // The cache runs parallel to the references; growing it to their size makes the checked
        // index valid here too.
        if (locationsTemplates.size() < locationsReferences.size()) locationsTemplates.resize(locationsReferences.size());
        // Cached only after a successful build. The next request for this index finds it through
        // GetTemplateAsset() and skips the load.
        locationsTemplates[static_cast<std::size_t>(index)] = std::move(loaded);
    }
    // The loading scope has ended by now, so the callbacks below run with isLoading false.
    if (BrodixLevelView* shown = shownLocationView.get()) shown->OnLocationShown();
    // Tested before the new index is stored: the value -2 suppresses the change notice, and the
    // next line then replaces it.
    if (prevLocationInd != -2) OnLocationChanged(locationInd);
    prevLocationInd = locationInd;
}

void BrodixLevelsView::UpdateView() {
    if (!loadByReference || isLoading) return;
    LocationsController* c = LocationsView::controller();
    if (!c) return;
    const bool canChange = c->canChange();
    // Fires on the change from false to true, not on each update while changing stays possible,
    // and only once a location index of 0 or more has been recorded.
    if (canChange && prevLocationInd >= 0 && !prevCanChange) OnChangeLocationBecomeAvailable();
    prevCanChange = canChange;
    const int index = LocationsController::currLocationInd();
    // For example, after location 3 was shown, an index of 4 starts one request, and storing 4
    // there ends the difference.
    if (index != prevLocationInd) ShowLocationAsync(index);
}

// ---- lifecycle

void BrodixLevelsView::Awake() {
    Base::Awake();
    // One empty slot per reference, to be filled as templates are loaded.
    locationsTemplates.assign(locationsReferences.size(), nullptr);
}

void BrodixLevelsView::Start() {
    if (!ClosetOn()) {
        Base::Start();
        return;
    }
    if (GameRoot* root = GameRoot::instance.get())
        closetResetHandle_ = root->onWorldInited.Add(engine::Ref<BrodixLevelsView>(this), [this] { Reset(); });
}

void BrodixLevelsView::Update() {
    if (!ClosetOn() || actualLevel) Base::Update();
    if (engine::Shortcuts::Pressed(SDLK_l)) {
        // A development aid: straight to the first level.
        ShowLocationAsync(0);
        prevLocationInd = 0;
    }
}

void BrodixLevelsView::OnDestroy() {
    // The root may already be gone during shutdown, hence the test.
    if (GameRoot* root = GameRoot::instance.get()) root->onWorldInited.Remove(closetResetHandle_);
    Base::OnDestroy();
}

}  // namespace Brodix
