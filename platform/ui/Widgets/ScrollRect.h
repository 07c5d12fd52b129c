#pragma once
// A scroll view: dragging inside it moves `content` within `viewport` (its own rectangle when
// none is set; put a Mask on the viewport to clip). Along each enabled axis the content is
// kept covering the view: Unrestricted lets it go anywhere, Elastic lets a drag pull it past
// the edge with growing resistance and springs it back (over about `elasticity` seconds),
// Clamped stops it at the edge. Let go with inertia, it glides on, slowing by
// decelerationRate per second. The mouse wheel scrolls it by scrollSensitivity units a notch.
// normalizedPosition is 0 at the left / bottom end of the content and 1 at the right / top;
// optional scrollbars show it and move it. onValueChanged reports each change of position.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/ui/Events/EventInterfaces.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Widgets/Scrollbar.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace ui {

enum class MovementType { Unrestricted, Elastic, Clamped };
BOOST_DESCRIBE_ENUM(MovementType, Unrestricted, Elastic, Clamped)

class ScrollRect : public engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // Values of the template.
    engine::Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    engine::Ref<RectTransform> viewport;
    engine::Ref<Scrollbar> horizontalScrollbar;
    engine::Ref<Scrollbar> verticalScrollbar;

    // State others read and set.
    glm::vec2 velocity{0.0f};
    engine::Event<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity = {0.0f, 0.0f}; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* viewRect();
    void UpdateBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars();
    bool ListenToScrollbars();  // true when the scrollbars changed

    Rect viewBounds_;
    Rect contentBounds_;
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    bool dragging_ = false;
    bool scrolling_ = false;
    bool hasPrevious_ = false;
    glm::vec2 prevPosition_{0.0f};
    Rect prevViewBounds_, prevContentBounds_;
    engine::Ref<Scrollbar> listenedH_, listenedV_;
    engine::EventHandle hHandle_, vHandle_;
    bool updatingScrollbars_ = false;

    BOOST_DESCRIBE_CLASS(ScrollRect, (engine::Component),
                         (content, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
                          scrollSensitivity, viewport, horizontalScrollbar, verticalScrollbar),
                         (), ())
};

}  // namespace ui
