/*
 * Runs the cycle of lines through the events of each line. Start makes the first one; the end of
 * its stroke calls AddLine, which moves it to prevLine_ and puts a new one in activeLine_; the
 * beginning of the next stroke disposes the line in prevLine_. The way of drawing is read from
 * LineConfig and copied into a line when it is made or when the mode is switched.
 */
#include "game/Line/Drawing/LinePainterSpawner.h"

#include "game/Line/LineConfig.h"
#include "game/Line/LinePainter.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/Camera.h"

namespace Line {

namespace {
bool DrawsDirectly() {
    const LineConfig* config = LineConfig::instance();
    // Without a config this yields false, so the frame is shown and new lines do not read the
    // pointer themselves.
    return config && config->isDirectlyDraw;
}
}  // namespace

void LinePainterSpawner::Awake() { instance_ = engine::Ref<LinePainterSpawner>(this); }

void LinePainterSpawner::Start() {
    if (!LineConfig::instance()) {
        engine::Log::Error("LinePainterSpawner {0}: the scene has no LineConfig; lines are drawn through the frame",
                           name());
    }
    UpdateDrawDirectly();
    AddLine();
}

void LinePainterSpawner::UpdateDrawDirectly() {
    if (engine::SceneObject* frame = drawFrame.get()) frame->SetActive(!DrawsDirectly());
}

void LinePainterSpawner::SetDrawDirectly(bool value) {
    if (LineConfig* config = LineConfig::instance()) {
        config->isDirectlyDraw = value;
    } else {
        engine::Log::Error("LinePainterSpawner {0}: no LineConfig to switch direct drawing on", name());
    }
    UpdateDrawDirectly();
    // A line made before the switch would otherwise keep drawing the old way until it is done.
    LinePainter* line = activeLine_.get();
    // A stroke in progress keeps its way of drawing to its end, and a finished line is left alone.
    if (line && line->CanDraw() && !line->IsDrawing()) line->isDirectlyDraw = DrawsDirectly();
}

void LinePainterSpawner::AddLine() {
    // The shift comes before the template checks, so after a failure ActiveLine() is empty while
    // the finished line is still known and can be erased.
    prevLine_ = activeLine_;
    activeLine_ = {};
    if (!lineTemplate) {
        engine::Log::Error("LinePainterSpawner {0} has no line template", name());
        return;
    }
    engine::SceneObject* object = engine::Instantiate(lineTemplate, &transform());
    LinePainter* line = object ? object->GetComponent<LinePainter>() : nullptr;
    if (!line) {
        engine::Log::Error("LinePainterSpawner {0}: line template {1} holds no LinePainter", name(),
                           lineTemplate->name());
        // The instance is already a child of the spawner, so it is removed here rather than left
        // in the scene without a pen.
        if (object) engine::DestroyImmediate(object);
        return;
    }
    activeLine_ = engine::Ref<LinePainter>(line);
    line->isDirectlyDraw = DrawsDirectly();
    const engine::Ref<LinePainterSpawner> self(this);
    // The handlers are added before Init, so they are in place before the line can begin a stroke.
    line->onBeginDraw.Add(self, [this](LinePainter& l) { LineBeginDraw(l); });
    line->onEndDraw.Add(self, [this](LinePainter& l) { LineEndDraw(l); });
    line->onDisposed.Add(self, [this](LinePainter& l) { LineDisposed(l); });
    line->Init(camera.get());
}

void LinePainterSpawner::LineBeginDraw(LinePainter&) {
    // Dispose raises onDisposed and so re-enters LineDisposed, which finds a line other than the
    // active one and leaves activeLine_ as it is.
    if (LinePainter* prev = prevLine_.get()) prev->Dispose();
    prevLine_ = {};
}

void LinePainterSpawner::LineEndDraw(LinePainter&) { AddLine(); }

void LinePainterSpawner::LineDisposed(LinePainter& line) {
    // Erasing the previous line also arrives here, hence the comparison: only the loss of the
    // active line empties activeLine_.
    if (activeLine_.get() == &line) activeLine_ = {};
}

}  // namespace Line
