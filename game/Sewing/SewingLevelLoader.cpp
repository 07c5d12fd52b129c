#include "game/Sewing/SewingLevelLoader.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Play/SewingStepManager.h"
#include "game/Sewing/Shapes/MarkSprite.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/SewingRegistration.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace Sewing {

namespace {
// The thread head trails the drag point by this distance.
constexpr float kHeadLength = 0.5f;
// The game's balance config as it ships.
constexpr const char* kConfigTemplate = "templates/GameConfig";
// The visible 3D needle, used instead of the thread head when the config's needleVisible is on.
constexpr const char* kNeedleTemplate = "templates/Needle";

// The thread head of the class the level names; the regular one (logged) when that class is not
// registered or is no thread head.
SewingNeedle1& AddThreadHead(engine::SceneObject& head, const SewingLevel& level) {
    const engine::ComponentType* type = engine::ComponentTypes::Find(level.needleClass);
    if (type && type->add) {
        engine::Component& added = type->add(head);
        if (auto* needle = dynamic_cast<SewingNeedle1*>(&added)) return *needle;
        engine::DestroyImmediate(&added);
    }
    engine::Log::Error("level {0}: needle class \"{1}\" is no registered thread head; the regular one plays",
                       level.levelName, level.needleClass);
    return head.AddComponent<SewingNeedle1>();
}

// The level's camera controller, when it names one.
void AddCameraController(engine::SceneObject& cameraObject, const SewingLevel& level) {
    if (level.cameraClass.empty()) return;
    const engine::ComponentType* type = engine::ComponentTypes::Find(level.cameraClass);
    if (!type || !type->add) {
        engine::Log::Error("level {0}: camera class \"{1}\" is not registered; the plain camera plays",
                           level.levelName, level.cameraClass);
        return;
    }
    type->add(cameraObject);
}
}  // namespace

void SewingLevelLoader::CreateShippedConfig() {
    if (const auto shipped = engine::Resources::LoadTemplate(kConfigTemplate)) {
        engine::SceneObject* object = engine::Instantiate(shipped);
        if (object && object->GetComponent<Brodix::GameConfig>()) return;
        if (object) engine::DestroyImmediate(object);
    }
    engine::Log::Error("{0} is missing or holds no Brodix.GameConfig: the game plays with the config's defaults",
                       kConfigTemplate);
    engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
}

std::string SewingLevelLoader::LevelName(int number) { return fmt::format("templates/levels/Level{}", number); }

int SewingLevelLoader::LevelCount() { return LevelCount("Level"); }

int SewingLevelLoader::LevelCount(const std::string& prefix) {
    int n = 0;
    while (n < 1000) {
        const auto path = engine::Resources::PathOf(fmt::format("templates/levels/{}{}", prefix, n + 1));
        std::error_code ec;
        if (!path || !std::filesystem::is_regular_file(*path, ec)) break;
        ++n;
    }
    return n;
}

engine::SceneObject* SewingLevelLoader::Build(int number) { return BuildNamed(LevelName(number)); }

engine::SceneObject* SewingLevelLoader::BuildNamed(const std::string& resourceName) {
    RegisterSewingTypes(reflect::Registry::Default());
    const auto source = engine::Resources::LoadTemplate(resourceName);
    if (!source) {
        engine::Log::Error("level {0} not found", resourceName);
        return nullptr;
    }
    if (!Brodix::GameConfig::instance()) CreateShippedConfig();

    engine::SceneObject* root = engine::Instantiate(source);
    SewingManager* manager = root ? root->GetComponent<SewingManager>() : nullptr;
    const SewingLevel* level = root ? root->GetComponent<SewingLevel>() : nullptr;
    if (!manager || !level) {
        engine::Log::Error("{0} is not a sewing level", resourceName);
        if (root) engine::DestroyImmediate(root);
        return nullptr;
    }
    physics::PhysicsWorld::Current().SetGravity(level->gravity);

    auto& cameraObject = engine::SceneObject::Create("LevelCamera", &root->transform());
    cameraObject.transform().SetPosition(level->cameraPosition);
    auto& camera = cameraObject.AddComponent<render::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = level->cameraSize;
    manager->camera = engine::Ref<render::Camera>(&camera);

    // The thread head: its thread point starts on the head, the drag point a head length below.
    auto& head = engine::SceneObject::Create("ThreadHead", &root->transform());
    auto& threadPoint = engine::SceneObject::Create("EndPoint", &head.transform());
    auto& dragPoint = engine::SceneObject::Create("StartPoint", &head.transform());
    dragPoint.transform().SetLocalPosition({0.0f, -kHeadLength, 0.0f});
    auto& ball = engine::SceneObject::Create("Ball", &head.transform());
    ball.AddComponent<MarkSprite>();
    // Created after the level's own components: the manager's per-frame step runs before the
    // thread head's in every frame (a first tap is handled before the drag it starts).
    auto& needle = AddThreadHead(head, *level);
    needle.camera = engine::Ref<render::Camera>(&camera);
    needle.endPoint = engine::Ref<engine::Transform>(&threadPoint.transform());
    needle.startPoint = engine::Ref<engine::Transform>(&dragPoint.transform());
    needle.models = {engine::Ref<engine::SceneObject>(&ball)};
    manager->sewingNeedle1Instance = engine::Ref<SewingNeedle1>(&needle);

    if (const auto needleTemplate = engine::Resources::LoadTemplate(kNeedleTemplate)) {
        engine::SceneObject* object = engine::Instantiate(needleTemplate, &root->transform());
        if (SewingNeedle* visible = object ? object->GetComponent<SewingNeedle>() : nullptr) {
            visible->camera = engine::Ref<render::Camera>(&camera);
            manager->sewingNeedleInstance = engine::Ref<SewingNeedle>(visible);
        } else if (object) {
            engine::Log::Error("{0} holds no Sewing.SewingNeedle", kNeedleTemplate);
            engine::DestroyImmediate(object);
        }
    }
    manager->ChooseDragController();
    // Created last: the camera controller finds the manager and the thread head at its creation.
    AddCameraController(cameraObject, *level);

    // The undo store, unless the level template carries its own.
    SewingStepManager* steps = root->GetComponent<SewingStepManager>();
    if (!steps) steps = &root->AddComponent<SewingStepManager>();
    manager->stepManager = engine::Ref<SewingStepManager>(steps);

    root->AddComponent<Brodix::GameManager>();
    return root;
}

}  // namespace Sewing
