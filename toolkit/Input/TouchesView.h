#pragma once
// Debug markers under the tracked pointers of the TouchesManager, shown while `showTouches`
// (switched on from the debug panel). Each frame the markers are brought in line with the
// tracked pointers by id: a pointer gone makes its marker disappear, a new one takes a marker
// from the pool, every marker follows its pointer. Markers are pooled: StartCount made at
// creation under this object, more on demand, none destroyed.
#include "platform/engine/Scene/Ref.h"
#include "platform/render/Camera.h"
#include "toolkit/Input/Touch.h"
#include "toolkit/Input/TouchView.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace KestruneTools {

class TouchesView : public ComponentHasInstance<TouchesView> {
public:
    // Values of the template.
    engine::Ref<TouchView> template_;       // the marker copied into the pool
    engine::Ref<render::Camera> uiCamera;  // of the markers' canvas; none for an overlay canvas
    int StartCount = 2;
    bool showTouches = false;

    // State.
    std::deque<engine::Ref<TouchView>> pool;  // idle markers, oldest first
    std::map<std::int64_t, std::shared_ptr<Touch>> touchesFromInput;
    std::map<std::int64_t, engine::Ref<TouchView>> touchViewsFromInputTouches;

    // The oldest idle marker, or a new one under this object; Appear() on it. Null (logged)
    // without a template.
    TouchView* GetFromPool();
    // GetFromPool and a second Appear().
    TouchView* CreateTouch();
    void ReturnToPool(TouchView& view);

protected:
    void Awake() override;
    void Update() override;

private:
    TouchView* NewMarker();

    BOOST_DESCRIBE_CLASS(TouchesView, (), (template_, uiCamera, StartCount, showTouches), (), ())
};

}  // namespace KestruneTools
