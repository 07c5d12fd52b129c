/*
 * Checks the scene hierarchy on small trees built by hand: conversion between local and world
 * space, re-parenting, sibling order, lookup by path, and component queries by type. A child's
 * pose and active state both follow from its chain of parents, so the tests change a parent or
 * move a child and then read the result lower down. The expected numbers come from a parent that
 * scales by two, turns a quarter about z and shifts by ten.
 */
#include "EngineFixture.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;
using namespace enginetest;

namespace {

// Compares with a tolerance because the quarter turn goes through radians and a quaternion, which
// leave small rounding errors.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(EngineTest, TransformWorldAndLocalConversions) {
    auto& parent = SceneObject::Create("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = SceneObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});

    // Step by step: (1,0,0) doubled is (2,0,0), turned it is (0,2,0), and moved by the parent's
    // position it is (10,2,0).
    ExpectNear(child.transform().position(), {10, 2, 0});  // scaled, then turned a quarter
    ExpectNear(parent.transform().TransformPoint({1, 0, 0}), {10, 2, 0});
    ExpectNear(parent.transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    ExpectNear(parent.transform().TransformDirection({1, 0, 0}), {0, 1, 0});  // no scale
    ExpectNear(parent.transform().TransformVector({1, 0, 0}), {0, 2, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    ExpectNear(glm::vec3(child.transform().localToWorldMatrix() * glm::vec4(0, 0, 0, 1)), {10, 2, 0});

    // The setter runs the chain backwards: (10,4,0) less the parent's position is (0,4,0), turned
    // back it is (4,0,0), and halved it is (2,0,0).
    child.transform().SetPosition({10, 4, 0});
    ExpectNear(child.transform().localPosition(), {2, 0, 0});

    // Re-parenting keeps the world pose unless told otherwise.
    child.transform().SetParent(nullptr, true);
    ExpectNear(child.transform().position(), {10, 4, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    // With false the local values stay and the world pose changes; as a root the child had
    // (10,4,0) for both.
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().localPosition(), {10, 4, 0});
}

TEST_F(EngineTest, TransformHierarchyOrderAndFind) {
    auto& root = SceneObject::Create("root");
    auto& a = SceneObject::Create("a", &root.transform());
    auto& b = SceneObject::Create("b", &root.transform());
    auto& c = SceneObject::Create("c", &b.transform());
    EXPECT_EQ(root.transform().Find("b/c"), &c.transform());
    EXPECT_EQ(root.transform().Find("b/x"), nullptr);
    EXPECT_EQ(root.transform().Find(""), nullptr);
    EXPECT_EQ(SceneObject::Find("root/b/c"), &c);
    EXPECT_EQ(SceneObject::Find("c"), &c);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(root.transform().GetChild(5), nullptr);

    // Must exist before the refused call, so that it catches the error logged there.
    LogCapture capture;
    root.transform().SetParent(&c.transform());  // a cycle: refused
    EXPECT_EQ(root.transform().parent(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);

    // Moving under an inactive parent deactivates the subtree.
    auto& off = SceneObject::Create("off");
    off.SetActive(false);
    b.transform().SetParent(&off.transform());
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_EQ(SceneObject::Find("c"), nullptr);
}

TEST_F(EngineTest, ComponentQueriesByClassAndBase) {
    class Base : public Component {};
    class Derived : public Base {};
    auto& root = SceneObject::Create("root");
    auto& d = root.AddComponent<Derived>();
    auto& child = SceneObject::Create("child", &root.transform());
    auto& r = child.AddComponent<Recorder>();
    auto& hidden = SceneObject::Create("hidden", &child.transform());
    auto& hb = hidden.AddComponent<Base>();
    hidden.SetActive(false);

    // A query for a base class also matches components of derived classes.
    EXPECT_EQ(root.GetComponent<Base>(), &d);
    EXPECT_EQ(root.GetComponent<Transform>(), &root.transform());
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &r);
    EXPECT_EQ(root.GetComponentsInChildren<Base>().size(), 1u);
    // Passing true takes in inactive objects, so the hidden one is counted too; the parent's
    // component comes before those of its descendants.
    EXPECT_EQ(root.GetComponentsInChildren<Base>(true), (std::vector<Base*>{&d, &hb}));
    EXPECT_EQ(hidden.GetComponentInParent<Derived>(), &d);
    EXPECT_EQ(FindObjectOfType<Recorder>(), &r);
    EXPECT_EQ(FindObjectsOfType<Base>(true).size(), 2u);
    // Asking a component searches its own object, not the parents: the Derived on the root is not
    // found from the child.
    EXPECT_EQ(r.GetComponent<Base>(), nullptr);
}

}  // namespace
