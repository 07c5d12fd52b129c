#pragma once
// The free-drawing tool's spawner: it always keeps one line ready to be drawn. Each line is
// built from `lineTemplate` under the spawner's object and handed `camera`; when a stroke ends
// the finished line stays visible and a fresh line waits for the next stroke, and when that
// next stroke begins the previous drawing is erased. So at most two lines exist: the last
// finished one and the one being (or about to be) drawn.
//
// Whether a line follows the pointer by itself or is driven by the on-screen drawing frame is
// LineConfig::instance()->isDirectlyDraw; the frame object (`drawFrame`, optional) is active
// exactly when it is off. The spawner owns its lines (they are its children); the instance
// reads empty once the spawner is gone.
//   LinePainterSpawner::instance()->SetDrawDirectly(false);  // draw through the frame
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Template.h"

#include <boost/describe/class.hpp>

namespace render {
class Camera;
}

namespace Line {

class LinePainter;

class LinePainterSpawner : public engine::Component {
public:
    static LinePainterSpawner* instance() { return instance_.get(); }

    // Values of the scene.
    engine::Ref<engine::SceneObject> drawFrame;  // the drawing frame's object (optional)
    engine::Ref<render::Camera> camera;          // handed to every new line
    engine::TemplateAsset lineTemplate;          // an object with a LinePainter, spine and renderer

    // The last finished line, and the line the next stroke draws; empty when none.
    LinePainter* prevLine() const { return prevLine_.get(); }
    LinePainter* ActiveLine() const { return activeLine_.get(); }

    // Shows the drawing frame exactly when lines do not follow the pointer by themselves.
    void UpdateDrawDirectly();
    // Writes the config's isDirectlyDraw, then updates the frame. The ready line (when no stroke
    // is in progress) takes the new way of drawing at once.
    void SetDrawDirectly(bool value);
    // A new ready line from the template; the old ready line becomes prevLine. Logged, and no
    // line made, when the template is missing or holds no LinePainter.
    void AddLine();

protected:
    void Awake() override;
    void Start() override;

private:
    void LineBeginDraw(LinePainter& line);
    void LineEndDraw(LinePainter& line);
    void LineDisposed(LinePainter& line);

    static inline engine::Ref<LinePainterSpawner> instance_;

    engine::Ref<LinePainter> prevLine_;
    engine::Ref<LinePainter> activeLine_;

    BOOST_DESCRIBE_CLASS(LinePainterSpawner, (), (drawFrame, camera, lineTemplate), (), ())
};

}  // namespace Line
