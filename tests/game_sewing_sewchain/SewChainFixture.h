#pragma once
// An ordered-holes level built as the game builds it, stepped at 60 frames a second, with
// helpers that carry the thread tip around without a drag (the thread head takes the points
// and the manager looks in the next frame).
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/SewChain/SewChainCamera.h"
#include "game/Sewing/SewChain/SewChainManager.h"
#include "game/Sewing/SewChain/SewChainRegistration.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <memory>
#include <string>

namespace sewchaintest {

class SewChainLevel : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        Sewing::RegisterSewChainTypes(reflect::Registry::Default());
        NewEngine();
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    // A fresh engine (the old one, with its level, goes first).
    void NewEngine() {
        eng.reset();
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
    }
    // Builds the level; with `start`, runs its first frame (the first thread exists then).
    void Load(const std::string& name = "templates/levels/SewChain1", bool start = true) {
        root = Sewing::SewingLevelLoader::BuildNamed(name);
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<Sewing::SewChainManager>();
        ASSERT_NE(manager, nullptr);
        camera = Sewing::SewChainCamera::instance();
        if (start) {
            eng->Step();
            ASSERT_TRUE(manager->spawned());
        }
    }
    Sewing::SewingHole& Order(int i) { return *manager->HolesOrder().at(static_cast<std::size_t>(i)); }
    int OrderSize() const { return static_cast<int>(manager->HolesOrder().size()); }
    glm::vec2 Where(int i) { return glm::vec2(Order(i).position()); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    // The thread tip onto `p`: the thread head draws the rope there in one frame (after the
    // manager's step) and the manager looks in the next.
    void TipTo(glm::vec2 p) {
        manager->sewingNeedle1Instance->SetPoints({p, p + glm::vec2(0.0f, -0.5f)});
        eng->Step();
        eng->Step();
    }
    // Pays out nearly all the thread away from `p`, then brings the tip onto `p`: every hole
    // within the thread's reach of the open stitch's start can be captured there.
    void ReachFor(glm::vec2 p) {
        Sewing::SewingLinePainter* line = manager->ActiveLine();
        ASSERT_NE(line, nullptr);
        const auto& rope = line->sewingSpine()->rope();
        const glm::vec2 start{rope.StartPoint()};
        const float thread = rope.MaxLength() * 0.95f;
        const glm::vec2 away = glm::distance(p, start) > 1e-3f ? glm::normalize(start - p) : glm::vec2(0.0f, -1.0f);
        TipTo(start + away * thread);
        TipTo(p);
    }
    // Captures entries 1 ... last of the order in turn.
    void SewUpTo(int last) {
        for (int i = manager->activeHoleIndex; i <= last; ++i) {
            ReachFor(Where(i));
            ASSERT_TRUE(Order(i).IsTaken()) << "entry " << i;
        }
    }

    std::unique_ptr<engine::Engine> eng;
    engine::SceneObject* root = nullptr;
    Sewing::SewChainManager* manager = nullptr;
    Sewing::SewChainCamera* camera = nullptr;
};

}  // namespace sewchaintest
