#pragma once
// Fixture for sewing tests: a fresh engine on the fixed test clock with the sewing types
// registered, and object trees built from JSON descriptions as levels are.
#include "game/Sewing/SewingRegistration.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Scene/Template.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace sewingtest {

using engine::Json;

class SewingScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.02f);  // one fixed step a frame
        Sewing::RegisterSewingTypes(reflect::Registry::Default());
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    engine::SceneObject& Build(const Json& description) {
        engine::SceneObject* root = engine::Instantiate(engine::Template(description));
        EXPECT_NE(root, nullptr);
        return *root;
    }
    template <class T>
    T& Get(engine::SceneObject& root, const std::string& path) {
        engine::Transform* t = path.empty() ? &root.transform() : root.transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }

    // A hole object at a local position, with its mark, and any extra hole fields.
    static Json Hole(const std::string& name, float x, float y, Json fields = Json::object()) {
        return {{"name", name},
                {"transform", {{"position", {x, y, 0}}}},
                {"components", Json::array({{{"type", "Sewing.SewingHole"}, {"fields", fields}}})},
                {"children", Json::array({{{"name", "Mark"}, {"components", Json::array({{{"type", "Sewing.MarkSprite"}}})}}})}};
    }
    // A cloth part with a body and its holes.
    static Json Part(const std::string& name, float x, float y, Json holes, bool isStatic = false) {
        return {{"name", name},
                {"transform", {{"position", {x, y, 0}}}},
                {"components", Json::array({{{"type", "Sewing.ClothBody"}, {"fields", {{"isStatic", isStatic}}}},
                                            {{"type", "Sewing.SewingCloth"}}})},
                {"children", holes}};
    }

    std::unique_ptr<engine::Engine> eng;
};

}  // namespace sewingtest
