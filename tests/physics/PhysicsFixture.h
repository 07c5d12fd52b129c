/*
 * Gives the physics tests their engine, their clock and a quick way to build bodies. Tests advance
 * time by hand, through Steps or eng->Step(), and nothing moves in between. Part returns a
 * reference to a component in the scene, which is valid only while its object lives.
 */
#pragma once
// A fresh engine on a 50 Hz test clock: one fixed step per frame.
#include "platform/base/Log.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace physicstest {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Set before the engine is created, so that its first frame already uses this delta.
        engine::Time::SetFixedFrameDelta(0.02f);
        eng = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        eng.reset();
        // The delta is a static setting that outlives the engine, so it is put back for later
        // tests.
        engine::Time::SetFixedFrameDelta(0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    // A cloth-like part: dynamic, mass 1, damped, with a unit box.
    static physics::Rigidbody2D& Part(const std::string& name, glm::vec3 pos, engine::Transform* parent = nullptr) {
        auto& o = engine::SceneObject::Create(name, parent);
        // Placed before the body is added, so the body starts here.
        o.transform().SetPosition(pos);
        auto& rb = o.AddComponent<physics::Rigidbody2D>();
        rb.SetLinearDamping(5.0f);
        rb.SetAngularDamping(5.0f);
        o.AddComponent<physics::BoxCollider2D>(glm::vec2(1.0f, 1.0f));
        return rb;
    }
    static glm::vec2 XY(glm::vec3 v) { return {v.x, v.y}; }
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace physicstest
