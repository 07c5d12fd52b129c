/*
 * Prepares a game test in stages: SetUp installs the SDK, the recording seams and the two config
 * objects, then the test calls BuildGame, OpenPanel and Item in that order. Each stage leaves a
 * pointer that the next ones or the test use; Item, for one, searches the panel stored by
 * OpenPanel. Panel settings, build mode, time speed and the links are shared by the whole process,
 * so TearDown restores or resets them to keep tests independent.
 */
#pragma once
// The game's real root (fresh data folder, default world) with a simulated SDK installed, the
// game config and general config in the scene, a levels view holding copies of the shipped
// regular levels and optional bonus lists, and the debug panel listing the items a test names.
// The flow and closet seams record their calls in `links`.
#include "game/App/BrodixGeneralConfig.h"
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/Debug/RegisterGameDebugTypes.h"
#include "game/App/Levels/BrodixFlowLinks.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Levels/RegisterLevelsTypes.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "tests/support/GameRootFixture.h"
#include "toolkit/DebugTools/Panel/DebugPanel.h"
#include "toolkit/DebugTools/Panel/DebugPanelSettings.h"
#include "toolkit/DebugTools/RegisterDebugToolsComponents.h"
#include "toolkit/core/Build/BuildModeSettings.h"
#include "toolkit/core/Time/DebugSettings.h"
#include "toolkit/core/Time/GameTime.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gametabstest {

// Describes one bonus list for BuildGame. A count of 0 is valid and gives a list of that kind
// without levels.
struct Sequence {
    Brodix::LevelType type;
    int count;
};

class GameTabsTest : public testsupport::GameRootTest {
protected:
    void SetUp() override {
        GameRootTest::SetUp();
        KestruneTools::RegisterDebugToolsComponents(debugRegistry);
        Brodix::RegisterGameDebugTypes(debugRegistry);
        Brodix::RegisterLevelsTypes(reflect::Registry::Default());
        // The settings and the mode are copied before anything below changes them, since TearDown
        // writes these copies back.
        savedSettings_ = KestruneTools::DebugPanelSettings::instance();
        savedMode_ = KestruneTools::BuildModeSettings::mode();
        KestruneTools::BuildModeSettings::SetMode(KestruneTools::BuildModeType::Develop);
        KestruneTools::GameTime::IsChangingSoft = false;
        auto& s = KestruneTools::DebugPanelSettings::instance();
        s.itemViews.clear();
        s.disabledModules.clear();
        s.startsShown = false;
        services::SimulatedSdkSettings sdkSettings;
        // A million seconds is more than eleven days, so the SDK does not become ready by itself
        // during a test; a test that needs it ready calls FinishInit.
        sdkSettings.initDelaySeconds = 1e6f;
        sdk = std::make_unique<services::SimulatedPublisherSdk>(sdkSettings);
        sdk->AttachTo(*eng);
        sdk->SetCompletionMode(services::CompletionMode::Immediate);
        scope = std::make_unique<services::PublisherSdk::Scope>(*sdk);
        // The resets have to come before the assignments below, or they would wipe the recording
        // functions again. Links not assigned here stay unset.
        Brodix::BrodixHalcyraLinks::Reset();
        Brodix::BrodixFlowLinks::Reset();
        using Brodix::BrodixFlowLinks;
        // These functions capture the fixture, so TearDown has to reset the links before the
        // fixture object is gone.
        BrodixFlowLinks::showMainMenuWindow = [this] { links.push_back("main menu"); };
        BrodixFlowLinks::showClosetWindow = [this] { links.push_back("closet window"); };
        BrodixFlowLinks::goToNextLevel = [this](bool bonus) { links.push_back(bonus ? "next bonus" : "next level"); };
        Brodix::BrodixHalcyraLinks::updateToysCloset = [this] { links.push_back("closet update"); };
        config = &engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
        general = &engine::SceneObject::Create("GeneralConfig").AddComponent<Brodix::BrodixGeneralConfig>();
    }
    void TearDown() override {
        KestruneTools::DebugPanelSettings::instance() = savedSettings_;
        KestruneTools::BuildModeSettings::SetMode(savedMode_);
        KestruneTools::DebugSettings::instance().SetTimeSpeed(1);
        KestruneTools::GameTime::IsChangingSoft = false;
        Brodix::BrodixFlowLinks::Reset();
        Brodix::BrodixHalcyraLinks::Reset();
        GameRootTest::TearDown();
        // The SDK stays installed while the base fixture tears the game down. The scope refers to
        // the SDK object, so it is released first.
        scope.reset();
        sdk.reset();
    }

    // The levels view with `regular` copies of the shipped levels (Level1..Level6 in turn) and
    // bonus lists of copies as well; then the root, as in the main scene.
    Brodix::BrodixRoot& BuildGame(int regular, const std::vector<Sequence>& bonus = {}) {
        engine::SceneObject& object = engine::SceneObject::Create("LevelsView");
        // The object stays inactive while its lists are filled, so the view becomes active only
        // once the sequences are complete. The regular list is at index 0 and the bonus lists
        // follow in the given order.
        object.SetActive(false);
        view = &object.AddComponent<Brodix::BrodixLevelsView>();
        view->_levelSequences.push_back(Make(Brodix::LevelType::Regular, regular));
        for (const Sequence& s : bonus) view->_levelSequences.push_back(Make(s.type, s.count));
        object.SetActive(true);
        root = &CreateRoot();
        return *root;
    }
    // Levels repeat after six: a count of 8 gives Level1 to Level6, then Level1 and Level2. A
    // count of 0 gives an empty list.
    static Brodix::LevelsSequence Make(Brodix::LevelType type, int count) {
        Brodix::LevelsSequence sequence{type, {}};
        for (int i = 0; i < count; ++i)
            sequence._levels.push_back(
                engine::Resources::LoadTemplate(fmt::format("templates/levels/Level{}", i % 6 + 1)));
        return sequence;
    }

    // The panel with these items, opened (Develop: no code asked).
    KestruneTools::DebugPanel& OpenPanel(std::vector<std::string> items) {
        // The item list is set before the panel is created and opened. A second call in one test
        // would make another panel and move the pointer to it.
        KestruneTools::DebugPanelSettings::instance().itemViews = std::move(items);
        engine::SceneObject& o = engine::SceneObject::Create("DebugPanel");
        panel = &o.AddComponent<KestruneTools::DebugPanel>();
        panel->OnOpenPressed();
        return *panel;
    }
    // The created item of class T, showing its tab first.
    template <class T>
    T& Item() {
        // The templates tell which tab holds class T; the item itself is looked up only after that
        // tab is shown, because showing it is what creates the items.
        for (int tab = 0; tab < panel->tabView.count(); ++tab) {
            for (const auto& t : panel->page(tab)->templates) {
                if (!dynamic_cast<T*>(t.get())) continue;
                panel->tabView.SetShownTab(tab);
                for (const auto& item : *panel->page(tab)->items)
                    if (auto* found = dynamic_cast<T*>(item.get())) return *found;
            }
        }
        ADD_FAILURE() << "no such item on the panel";
        // The function must return a reference and so cannot leave through an ASSERT. The
        // exception ends the test after the failure is recorded.
        throw std::runtime_error("no item");
    }

    reflect::Registry debugRegistry;
    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
    std::unique_ptr<services::PublisherSdk::Scope> scope;
    // These pointers refer to objects in the scene and own nothing. They stay null until SetUp,
    // BuildGame or OpenPanel fills them.
    Brodix::GameConfig* config = nullptr;
    Brodix::BrodixGeneralConfig* general = nullptr;
    Brodix::BrodixLevelsView* view = nullptr;
    Brodix::BrodixRoot* root = nullptr;
    KestruneTools::DebugPanel* panel = nullptr;
    std::vector<std::string> links;

private:
    KestruneTools::DebugPanelSettings savedSettings_;
    KestruneTools::BuildModeType savedMode_ = KestruneTools::BuildModeType::Develop;
};

}  // namespace gametabstest
