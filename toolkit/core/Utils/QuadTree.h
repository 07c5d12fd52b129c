#pragma once
// A 2D point quadtree. The concrete tree supplies each item's position (GetPos) and whether an
// item fits in a node (Contains; for point items, the node contains the item's position). The
// root starts around the first item and doubles outwards as farther items arrive; nodes
// subdivide down to minHalfWidth. Nodes come from a pool filled at construction and go back
// to it on Clear, so steady use allocates no nodes.
#include "toolkit/core/Utils/Pool.h"
#include "toolkit/core/Utils/QuadTreeNode.h"

#include "platform/base/Log.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace KestruneTools {

template <class TItem, class TNode = QuadTreeNode<TItem>>
class QuadTree : public QuadTreeNode<TItem>::QuadTree {
public:
    using Node = QuadTreeNode<TItem>;
    using NodeFactory = std::function<std::unique_ptr<TNode>(typename Node::QuadTree&)>;

    // `createNode` makes a node of the concrete class; by default a plain node whose item
    // list starts empty.
    explicit QuadTree(float minHalfWidth, int nodesPoolItemsCount = 100, int startNodeCapacity = 2,
                      NodeFactory createNode = DefaultFactory())
        : Node::QuadTree(minHalfWidth),
          startNodeCapacity(startNodeCapacity),
          createNode_(std::move(createNode)),
          nodesPool(nodesPoolItemsCount, [this] { return std::unique_ptr<Node>(createNode_(*this)); }) {}

    void Add(const TItem& item) {
        const glm::vec2 p = this->GetPos(item);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            engine::Log::Error("quadtree: item at ({0}, {1}) not added, position is not finite", p.x, p.y);
            return;
        }
        if (!root_) root_ = CreateNode({0, 0}, std::max(std::abs(p.x), std::abs(p.y)) * 1.97f + 4 * this->minHalfWidth);
        while (!this->Contains(*root_, item)) {
            if (!std::isfinite(root_->halfWidth * 2)) {
                engine::Log::Error("quadtree: no node contains the item at ({0}, {1}); not added", p.x, p.y);
                return;
            }
            root_ = CreateParent(std::move(root_), p);
        }
        root_->Add(p, item);
    }

    void Remove(const TItem& item) {
        if (root_) root_->Remove(this->GetPos(item), item);
    }

    std::vector<TItem> GetCloseItems(glm::vec2 pos, float r) const {
        return root_ ? root_->GetCloseItems(pos, r) : std::vector<TItem>{};
    }

    std::vector<TItem> GetAllItems() const { return root_ ? root_->GetAllItems() : std::vector<TItem>{}; }

    void Clear() {
        if (root_) DestroyNode(std::move(root_));
    }

    void DestroyNode(std::unique_ptr<Node> node) {
        node->Clear();
        nodesPool.Return(std::move(node));
    }

    void ClearChildren(Node& node) override {
        for (auto& child : node.children)
            if (child) DestroyNode(std::move(child));
    }

    void CreateChild(Node& node, QuadPos pos) override {
        const float h = node.childHalfWidth();
        const bool highX = pos == QuadPos::XY || pos == QuadPos::Xy;
        const bool highY = pos == QuadPos::XY || pos == QuadPos::xY;
        node.children[Node::Index(pos)] =
            CreateNode(node.center + glm::vec2(highX ? h : -h, highY ? h : -h), h);
    }

    std::unique_ptr<Node> CreateNode(glm::vec2 center, float halfWidth) {
        std::unique_ptr<Node> node = nodesPool.Get();
        node->Init(center, halfWidth);
        return node;
    }

    // Depth-first: a node for which `openingCondition` is false is reported closed and not
    // entered; an open node reports its items, then its children are visited in quadrant
    // order.
    void IteratePartialOpening(const std::function<void(TNode&)>& onClosedNodeFound,
                               const std::function<void(const TItem&)>& onItemFound,
                               const std::function<bool(TNode&)>& openingCondition) {
        if (root_) Iterate(static_cast<TNode&>(*root_), onClosedNodeFound, onItemFound, openingCondition);
    }

    TNode* root() const { return static_cast<TNode*>(root_.get()); }

    const int startNodeCapacity;

private:
    static NodeFactory DefaultFactory() {
        if constexpr (std::is_constructible_v<TNode, typename Node::QuadTree&, int>)
            return [](typename Node::QuadTree& tree) { return std::make_unique<TNode>(tree, 0); };
        else
            return nullptr;
    }

    std::unique_ptr<Node> CreateParent(std::unique_ptr<Node> oldRoot, glm::vec2 p) {
        const float hw = oldRoot->halfWidth;
        const glm::vec2 c = oldRoot->center;
        auto parent = CreateNode(c + glm::vec2(p.x > c.x ? hw : -hw, p.y > c.y ? hw : -hw), hw * 2);
        const QuadPos q = parent->GetChildQuadPos(c);
        parent->children[Node::Index(q)] = std::move(oldRoot);
        return parent;
    }

    static void Iterate(TNode& node, const std::function<void(TNode&)>& onClosed,
                        const std::function<void(const TItem&)>& onItem, const std::function<bool(TNode&)>& open) {
        if (!open(node)) {
            onClosed(node);
            return;
        }
        for (const TItem& item : node.items) onItem(item);
        for (auto& child : node.children)
            if (child) Iterate(static_cast<TNode&>(*child), onClosed, onItem, open);
    }

    NodeFactory createNode_;
    Pool<std::unique_ptr<Node>> nodesPool;
    std::unique_ptr<Node> root_;

public:
    const Pool<std::unique_ptr<Node>>& pool() const { return nodesPool; }
};

}  // namespace KestruneTools
