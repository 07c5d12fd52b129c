#include "DemoScenes.h"
#include "LaunchOptions.h"

#include "game/App/BrodixHalcyraManager.h"
#include "game/App/BrodixRoot.h"
#include "game/App/GameRegistration.h"
#include "game/App/UiDemo.h"

#include "game/Sewing/GameManager.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/SewingLevel.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/reflect/Registry.h"
#include "toolkit/Services/PushNotifications/PushNotificationsManager.h"
#include "toolkit/DebugTools/RegisterDebugToolsComponents.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <cstdio>
#include <memory>

namespace Sewing {

namespace {

// A filled disc as a triangle fan, one colour at the centre and another at the rim.
void AddDisc(render::Mesh& m, glm::vec2 centre, float radius, render::Color inner, render::Color outer,
             int segments = 48) {
    int c = static_cast<int>(m.vertices.size());
    m.vertices.push_back({centre.x, centre.y, 0.0f});
    m.colors.push_back(inner);
    for (int i = 0; i < segments; ++i) {
        float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        m.vertices.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0.0f});
        m.colors.push_back(outer);
    }
    for (int i = 0; i < segments; ++i) {
        m.triangles.insert(m.triangles.end(), {c, c + 1 + i, c + 1 + (i + 1) % segments});
    }
}

// A soft-toy head: two ears behind a round face.
std::shared_ptr<render::Mesh> ToyMesh() {
    auto m = std::make_shared<render::Mesh>();
    const render::Color ear{0.80f, 0.42f, 0.20f, 1.0f};
    const render::Color face{1.00f, 0.62f, 0.30f, 1.0f};
    const render::Color rim{0.92f, 0.50f, 0.24f, 1.0f};
    AddDisc(*m, {-1.3f, 1.3f}, 0.7f, ear, ear);
    AddDisc(*m, {1.3f, 1.3f}, 0.7f, ear, ear);
    AddDisc(*m, {0.0f, 0.0f}, 1.8f, face, rim);
    return m;
}

int levelToPlay = 0;
bool autoplay = false;
bool uiDemo = false;
bool keepShowingResult = false;
int exitCode = 0;
bool levelReported = false;

// Prints the level's result once the level manager has it, and ends an autoplay run then
// (a person's run a few seconds later, after the toy's swing).
class LevelResultReporter : public engine::Component {
protected:
    void Start() override { startTime_ = engine::Time::time(); }
    void Update() override {
        const Brodix::GameManager* game = Brodix::GameManager::instance();
        if (!reported_ && game && game->result() != Brodix::GameManager::Result::None) {
            const bool won = game->result() == Brodix::GameManager::Result::Win;
            std::printf("level %d: %s, %d stars, %.1f s\n", levelToPlay, won ? "win" : "lose", game->starsCount,
                        static_cast<double>(engine::Time::time() - startTime_));
            std::fflush(stdout);
            exitCode = won ? 0 : 1;
            reported_ = true;
            levelReported = true;
            // A person (or a screenshot) sees the toy's swing before the run ends.
            quitAt_ = engine::Time::unscaledTime() + (autoplay && !keepShowingResult ? 0.0f : 3.0f);
        }
        if (reported_ && engine::Time::unscaledTime() >= quitAt_) engine::Application::Quit();
    }

private:
    float startTime_ = 0.0f;
    float quitAt_ = 0.0f;
    bool reported_ = false;
};

// A template of the content folder placed at the top of the scene; null (logged) when it is
// missing or cannot be built.
engine::SceneObject* Place(const char* name, engine::Transform* parent = nullptr) {
    const auto source = engine::Resources::LoadTemplate(name);
    if (!source) {
        engine::Log::Error("no template {0}", name);
        return nullptr;
    }
    return engine::Instantiate(source, parent);
}

// The canvas over the level (its buttons come with the in-level interface) and the event
// system that routes touches to it, so a press on the interface never starts a drag.
void BuildLevelInterface() {
    Place("templates/ui/EventSystem");
    Place("templates/ui/LevelUI");
}

// The main scene's local-notification manager, which the root registers its reminder with.
void AddNotificationManager(engine::Scene& scene) {
    scene.CreateObject("PushNotificationsManager").AddComponent<KestruneTools::PushNotifications::PushNotificationsManager>();
}

// The scene's sound and music managers and its particle effects.
void BuildSoundAndEffects() {
    Place("templates/SoundAndMusic");
    Place("templates/effects/EffectsManager");
}

void BuildLevel(engine::Scene& scene) {
    Brodix::RegisterGameTypes(reflect::Registry::Default());
    AddNotificationManager(scene);
    scene.CreateObject("BrodixRoot").AddComponent<Brodix::BrodixRoot>();
    BuildSoundAndEffects();
    exitCode = 1;  // until the level is won
    engine::SceneObject* level = SewingLevelLoader::Build(levelToPlay);
    if (!level) {
        std::printf("level %d: not found\n", levelToPlay);
        levelReported = true;
        engine::Application::Quit();
        return;
    }
    BuildLevelInterface();
    // The publisher SDK's front: the cohort is applied once the SDK is ready, and from the
    // config's first ad level on the level switches ads on (the banner shows in a window).
    scene.CreateObject("HalcyraManager").AddComponent<Brodix::BrodixHalcyraManager>();
    if (auto* levelComponent = level->GetComponent<SewingLevel>())
        Brodix::BrodixHalcyraManager::OnLevelSetUp(*levelComponent, levelToPlay - 1);
    level->AddComponent<LevelResultReporter>();
    if (autoplay) level->AddComponent<SewingAutoPlayer>();
}

// The scene file `name` built into `scene`; false (logged) when it is missing or unreadable.
bool PlaceSceneFile(const char* name, engine::Scene& scene) {
    const auto source = engine::Resources::LoadTemplate(name);
    if (!source) {
        engine::Log::Error("no scene file {0}", name);
        return false;
    }
    engine::InstantiateScene(*source, scene);
    return true;
}

// The boot scene's loader waits for the publisher SDK and then loads the main scene; without
// its scene file the game goes straight on to the main scene.
void BuildBoot(engine::Scene& scene) {
    Brodix::RegisterGameTypes(reflect::Registry::Default());
    if (!PlaceSceneFile("scenes/Boot", scene)) engine::SceneManager::LoadScene("MainScene");
}

// The hidden debug panel: three taps in the top-left corner open it.
void BuildDebugPanel() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        KestruneTools::RegisterDebugToolsComponents(reflect::Registry::Default());
    }
    Place("templates/Debug/DebugPanel");
}

void BuildMain(engine::Scene& scene) {
    // The connection checker and the window manager of the main scene's file come first.
    Brodix::RegisterGameTypes(reflect::Registry::Default());
    PlaceSceneFile("scenes/MainScene", scene);
    BuildDebugPanel();
    if (levelToPlay > 0) {
        BuildLevel(scene);
        return;
    }
    if (uiDemo) {
        Brodix::UiDemo::Build();
        return;
    }
    auto& camObject = scene.CreateObject("Main Camera");
    camObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& cam = camObject.AddComponent<render::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 5.0f;
    cam.backgroundColor = {0.93f, 0.90f, 0.86f, 1.0f};

    auto& toy = scene.CreateObject("Toy");
    toy.AddComponent<render::MeshRenderer>().mesh = ToyMesh();

    // A thread running across below the toy, in front of the cloth.
    auto& thread = scene.CreateObject("Thread");
    auto& line = thread.AddComponent<render::LineRenderer>();
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 40; ++i) {
        float t = static_cast<float>(i) / 40.0f;
        points.push_back({-2.4f + 4.8f * t, -2.9f + 0.35f * std::sin(t * 12.0f), -1.0f});
    }
    line.SetPositions(std::move(points));
    line.widthCurve = render::AnimationCurve::Linear(0.16f, 0.10f);
    line.SetColors({0.85f, 0.10f, 0.25f, 1.0f}, {0.20f, 0.30f, 0.85f, 1.0f});

    // The game's root: builds the entity world from the save (or defaults) and saves it.
    AddNotificationManager(scene);
    scene.CreateObject("BrodixRoot").AddComponent<Brodix::BrodixRoot>();
}

}  // namespace

int LevelExitCode() { return exitCode; }

void ReportUnfinishedLevel() {
    if (levelToPlay <= 0 || levelReported) return;
    std::printf("level %d: unfinished\n", levelToPlay);
    std::fflush(stdout);
}

void RegisterDemoScenes(const LaunchOptions& options) {
    levelToPlay = options.level;
    autoplay = options.autoplay;
    uiDemo = options.uiDemo;
    keepShowingResult = !options.screenshot.empty();
    engine::SceneManager::RegisterScene("Boot", BuildBoot);
    engine::SceneManager::RegisterScene("MainScene", BuildMain);
}

}  // namespace Sewing
