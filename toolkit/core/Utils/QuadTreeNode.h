/*
 * Stores items along a path of ever smaller squares and finds them again by walking that path or
 * by testing a circle against whole nodes. Add picks the quadrant by position, asks the tree to
 * make a missing child, and descends while the tree says the item fits; Remove retraces the same
 * quadrants. Pool handling and item positions are left to the tree, reached through the nested
 * QuadTree interface.
 */
#pragma once
// One square of a point quadtree: centre +- halfWidth on both axes (edges outside), its own
// items and up to four children. Nodes are owned by their parent (or the tree as root) and
// recycled through the tree's pool.
#include "toolkit/core/Utils/QuadPos.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace KestruneTools {

template <class TItem>
class QuadTreeNode {
public:
    // The tree as its nodes see it.
    class QuadTree {
    public:
        explicit QuadTree(float minHalfWidth) : minHalfWidth(minHalfWidth) {}
        virtual ~QuadTree() = default;
        QuadTree(const QuadTree&) = delete;
        QuadTree& operator=(const QuadTree&) = delete;

        // Add looks at the slot again after this call, so an override may leave it empty; the item
        // then stays in the parent.
        virtual void CreateChild(QuadTreeNode& node, QuadPos pos) = 0;
        // Must still give the position used in Add when the item is removed or queried, since
        // nodes do not track movement.
        virtual glm::vec2 GetPos(const TItem& item) const = 0;
        virtual bool Contains(const QuadTreeNode& node, const TItem& item) const = 0;
        virtual void ClearChildren(QuadTreeNode& node) = 0;

        float minHalfWidth;
    };

    QuadTreeNode(QuadTree& tree, int itemsCapacity) : quadTree(&tree) {
        items.reserve(static_cast<std::size_t>(std::max(itemsCapacity, 0)));
    }
    virtual ~QuadTreeNode() = default;
    QuadTreeNode(const QuadTreeNode&) = delete;
    QuadTreeNode& operator=(const QuadTreeNode&) = delete;

    // Sets only the square; items and children must already be empty, which Clear sees to before a
    // node returns to the pool.
    virtual void Init(glm::vec2 c, float hw) {
        center = c;
        halfWidth = hw;
    }

    QuadTreeNode* Child(QuadPos pos) const { return children[Index(pos)].get(); }
    QuadTreeNode* XY() const { return Child(QuadPos::XY); }
    QuadTreeNode* Xy() const { return Child(QuadPos::Xy); }
    QuadTreeNode* xY() const { return Child(QuadPos::xY); }
    QuadTreeNode* xy() const { return Child(QuadPos::xy); }

    float childHalfWidth() const { return halfWidth * 0.5f; }
    // 1.415 is just above the square root of 2, so the circle encloses the corners.
    float boundingRadius() const { return halfWidth * 1.415f; }
    // With minHalfWidth 1, a node of half width 3 still splits into 1.5, but 1.5 does not split
    // into 0.75.
    bool isMinimum() const { return childHalfWidth() < quadTree->minHalfWidth; }
    bool hasChildren() const {
        return std::any_of(children.begin(), children.end(), [](const auto& c) { return c != nullptr; });
    }

    bool Contains(glm::vec2 pos) const {
        return std::abs(pos.x - center.x) < halfWidth && std::abs(pos.y - center.y) < halfWidth;
    }

    QuadPos GetChildQuadPos(glm::vec2 pos) const {
        if (pos.x > center.x) return pos.y > center.y ? QuadPos::XY : QuadPos::Xy;
        return pos.y > center.y ? QuadPos::xY : QuadPos::xy;
    }

    QuadTreeNode* GetChild(glm::vec2 pos) const { return Child(GetChildQuadPos(pos)); }

    void Add(glm::vec2 itemPos, const TItem& item) {
        if (!isMinimum()) {
            const QuadPos q = GetChildQuadPos(itemPos);
            if (!Child(q)) quadTree->CreateChild(*this, q);
            QuadTreeNode* child = Child(q);
            // A point on a centre line lies on the edge of its low-side child; if the tree uses
            // the strict Contains above, the item stays here.
            if (child && quadTree->Contains(*child, item)) {
                child->Add(itemPos, item);
                return;
            }
        }
        items.push_back(item);
    }

    // Erases one equal item per call, looking at each node on the path because Add may have
    // stopped at any depth. Emptied nodes stay in place.
    void Remove(glm::vec2 itemPos, const TItem& item) {
        for (QuadTreeNode* node = this; node; node = node->GetChild(itemPos)) {
            const auto it = std::find(node->items.begin(), node->items.end(), item);
            if (it != node->items.end()) {
                node->items.erase(it);
                return;
            }
        }
    }

    void Clear() {
        items.clear();
        quadTree->ClearChildren(*this);
    }

    // The items that are present, this node's first, then the children's in quadrant order.
    std::vector<TItem> GetAllItems() const {
        std::vector<TItem> out;
        CollectAll(out);
        return out;
    }

    // The items closer to `pos` than `r` (strictly). Whole nodes inside the query circle are
    // taken without a distance test, nodes whose bounding circle misses it are skipped.
    std::vector<TItem> GetCloseItems(glm::vec2 pos, float r) const {
        std::vector<TItem> out;
        CollectClose(pos, r, out);
        return out;
    }

    std::vector<TItem> items;
    std::array<std::unique_ptr<QuadTreeNode>, 4> children;
    glm::vec2 center{0, 0};
    float halfWidth = 0;
    QuadTree* quadTree;

    static constexpr std::size_t Index(QuadPos pos) { return static_cast<std::size_t>(pos); }

private:
    static bool IsPresent(const TItem& item) {
        if constexpr (std::is_pointer_v<TItem> || std::is_null_pointer_v<TItem>)
            return item != nullptr;
        else
            return true;
    }

    void CollectAll(std::vector<TItem>& out) const {
        for (const TItem& item : items)
            if (IsPresent(item)) out.push_back(item);
        for (const auto& child : children)
            if (child) child->CollectAll(out);
    }

    void CollectClose(glm::vec2 pos, float r, std::vector<TItem>& out) const {
        const glm::vec2 d = center - pos;
        const float d2 = glm::dot(d, d);
        // With r 10 and half width 2, R is 2.83: nodes with centres beyond 12.83 are skipped,
        // those nearer than 7.17 are taken whole, and the rest are tested item by item.
        const float R = boundingRadius();
        if (d2 > (r + R) * (r + R)) return;
        // Without the clamp, r 5 and R 14 would square -9 to 81 and take whole nodes that reach
        // past the circle.
        const float inner = std::max(r - R, 0.0f);
        if (d2 < inner * inner) {
            CollectAll(out);
            return;
        }
        for (const TItem& item : items) {
            const glm::vec2 e = quadTree->GetPos(item) - pos;
            if (glm::dot(e, e) < r * r) out.push_back(item);
        }
        for (const auto& child : children)
            if (child) child->CollectClose(pos, r, out);
    }
};

}  // namespace KestruneTools
