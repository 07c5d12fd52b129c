#pragma once
// Draws a point quadtree with debug lines for one frame: each node's square in quadColor and
// a cross of vertexSize in itemColor at each item, the tree's 2D positions mapped to 3D by
// `transform`.
#include "platform/render/Color.h"
#include "toolkit/core/DebugDraw/DebugDrawUtils.h"
#include "platform/render/DebugLines.h"
#include "toolkit/core/Utils/QuadTree.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace KestruneTools {

template <class TItem, class TNode>
void DebugDraw(const QuadTree<TItem, TNode>& tree, bool drawQuads, bool drawItems,
               const std::function<glm::vec3(glm::vec2)>& transform, float vertexSize,
               const render::Color& quadColor, const render::Color& itemColor) {
    using Node = QuadTreeNode<TItem>;
    const std::function<void(const Node&)> draw = [&](const Node& node) {
        if (drawQuads) {
            const float h = node.halfWidth;
            const glm::vec3 c[4] = {transform(node.center + glm::vec2(-h, -h)), transform(node.center + glm::vec2(-h, h)),
                                    transform(node.center + glm::vec2(h, h)), transform(node.center + glm::vec2(h, -h))};
            for (int i = 0; i < 4; ++i) render::DebugLines::Add(c[i], c[(i + 1) % 4], quadColor);
        }
        if (drawItems)
            for (const TItem& item : node.items) DebugDrawUtils::DrawCross(transform(tree.GetPos(item)), vertexSize, itemColor);
        for (const auto& child : node.children)
            if (child) draw(*child);
    };
    if (tree.root()) draw(*tree.root());
}

}  // namespace KestruneTools
