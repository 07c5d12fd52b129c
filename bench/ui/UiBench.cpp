// The canvas UI against the 16.7 ms frame budget: one frame of a menu-sized tree (about 150
// elements, 40 labels of which 10 change text every frame) laid out and drawn headless; the
// texture uploads of those steady frames (0 is the only good answer); and one RaycastAll
// over 200 elements.
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/CanvasDrawer.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/HorizontalLayoutGroup.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/LayoutElement.h"
#include "platform/ui/Core/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// In seconds, like the measured frame time it divides.
constexpr double kBudget = 1.0 / 60.0;

// Creates a child object with a RectTransform and sets nothing but its size. Callers change
// anchors, pivot and offsets afterwards through the returned reference.
ui::RectTransform& Rect(engine::Component& parent, const std::string& name, glm::vec2 size) {
    engine::SceneObject& o = engine::SceneObject::Create(name, &parent.transform());
    auto& r = o.AddComponent<ui::RectTransform>();
    r.sizeDelta = size;
    return r;
}

ui::Label& AddLabel(engine::Component& parent, const std::string& name, const std::string& text, int size) {
    ui::RectTransform& r = Rect(parent, name, {300, 60});
    // Stretches the label over its parent: the anchors go to opposite corners and the zero
    // sizeDelta replaces the size given to Rect.
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    auto& l = r.gameObject().AddComponent<ui::Label>();
    l.text = text;
    l.fontSize = size;
    l.alignment = ui::TextAnchor::MiddleCenter;
    // Keeps the text from taking raycasts meant for what lies under it.
    l.raycastTarget = false;
    return l;
}

// A main menu: a full-screen back, a top bar with coin and star counters, a column of 12 rows
// (each a panel with an icon and its two stars, a title, a value and a button with a caption
// and a badge), a bottom bar of tabs. 148 objects, 40 labels.
struct Menu {
    // The pointers refer to components made by AddComponent; Menu doesn't own them, so they are of
    // use only while the engine that holds the scene is alive.
    ui::Canvas* canvas = nullptr;
    // The ten labels rewritten before each frame: the two counters and the values of the first
    // eight rows.
    std::vector<ui::Label*> changing;
    int objects = 0;
    int labels = 0;
};

// Builds the tree from the top down and counts as it goes. Twelve rows of 11 objects make 132; the
// root, back, top bar, row column and tab bar add 5, the counters 4 and the tabs with two captions
// 7, which gives 148.
Menu BuildMenu() {
    Menu m;
    engine::SceneObject& root = engine::SceneObject::Create("Menu");
    m.canvas = &root.AddComponent<ui::Canvas>();
    // Counting is done by hand, as neither Rect nor AddLabel does it. Each new object needs its
    // share of a count call, for example count(2) for a cell with its label, or the reported
    // element number drifts.
    auto count = [&](int n = 1) { m.objects += n; };
    count();
    ui::RectTransform& back = Rect(*m.canvas, "Back", {0, 0});
    back.anchorMin = {0, 0};
    back.anchorMax = {1, 1};
    back.gameObject().AddComponent<ui::Image>().color = render::Color(0.9f, 0.85f, 0.8f, 1);
    count();
    ui::RectTransform& top = Rect(back, "TopBar", {0, 160});
    // Both anchors and the pivot sit at the top, so the bar spans the width and hangs 160 units
    // down from the upper edge.
    top.anchorMin = {0, 1};
    top.anchorMax = {1, 1};
    top.pivot = {0.5f, 1};
    top.gameObject().AddComponent<ui::Image>().color = render::Color(0.3f, 0.4f, 0.7f, 1);
    auto& topRow = top.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    topRow.padding = {20, 20, 20, 20};
    topRow.spacing = 20;
    count();
    for (int i = 0; i < 2; ++i) {
        ui::RectTransform& cell = Rect(top, "Counter" + std::to_string(i), {100, 100});
        cell.gameObject().AddComponent<ui::Image>().color = render::Color(1, 1, 1, 0.3f);
        ui::Label& l = AddLabel(cell, "Value", "0", 56);
        m.changing.push_back(&l);
        count(2);
        ++m.labels;
    }
    ui::RectTransform& column = Rect(back, "Rows", {0, 0});
    column.anchorMin = {0, 0};
    column.anchorMax = {1, 1};
    // Leaves 200 units free above and below, enough for the 160 high bars and a gap of 40.
    column.SetOffsetMin({40, 200});
    column.SetOffsetMax({-40, -200});
    auto& v = column.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    v.spacing = 12;
    // Without forced expansion the rows can keep their preferred height of 110. Twelve of them
    // with 11 gaps of 12 take 1452 units.
    v.childForceExpandHeight = false;
    count();
    for (int i = 0; i < 12; ++i) {
        ui::RectTransform& row = Rect(column, "Row" + std::to_string(i), {0, 110});
        row.gameObject().AddComponent<ui::Image>().color = render::Color(1, 1, 1, 1);
        auto& h = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
        h.padding = {10, 10, 10, 10};
        h.spacing = 10;
        row.gameObject().AddComponent<ui::LayoutElement>().preferredHeight = 110;
        count();
        ui::RectTransform& icon = Rect(row, "Icon", {90, 90});
        icon.gameObject().AddComponent<ui::Image>().color = render::Color(0.2f, 0.6f, 0.3f, 1);
        icon.gameObject().AddComponent<ui::LayoutElement>().preferredWidth = 90;
        count();
        ui::RectTransform& titleCell = Rect(row, "TitleCell", {300, 90});
        AddLabel(titleCell, "Title", "Toy number " + std::to_string(i + 1), 40);
        count(2);
        ++m.labels;
        ui::RectTransform& valueCell = Rect(row, "ValueCell", {150, 90});
        ui::Label& value = AddLabel(valueCell, "Value", std::to_string(i * 10), 40);
        if (i < 8) m.changing.push_back(&value);
        count(2);
        ++m.labels;
        ui::RectTransform& buttonCell = Rect(row, "Button", {200, 90});
        buttonCell.gameObject().AddComponent<ui::Image>().color = render::Color(0.9f, 0.4f, 0.2f, 1);
        buttonCell.gameObject().AddComponent<ui::Button>();
        AddLabel(buttonCell, "Caption", "Open", 40);
        count(2);
        ++m.labels;
        ui::RectTransform& badge = Rect(buttonCell, "Badge", {30, 30});
        // Pins the badge to the upper right corner of the button. It is a child of the button and
        // not of the row, so it takes no slot in the row's layout.
        badge.anchorMin = badge.anchorMax = {1, 1};
        badge.gameObject().AddComponent<ui::Image>().color = render::Color(1, 0, 0, 1);
        count();
        for (int k = 0; k < 2; ++k) {  // stars over the icon
            ui::RectTransform& star = Rect(icon, "Star", {24, 24});
            // Places the two stars at 0.25 and 0.75 of the icon's width, on its lower edge.
            star.anchorMin = star.anchorMax = {0.25f + 0.5f * static_cast<float>(k), 0};
            star.gameObject().AddComponent<ui::Image>().color = render::Color(1, 0.8f, 0, 1);
            count();
        }
    }
    ui::RectTransform& bottom = Rect(back, "Tabs", {0, 160});
    bottom.anchorMin = {0, 0};
    bottom.anchorMax = {1, 0};
    bottom.pivot = {0.5f, 0};
    bottom.gameObject().AddComponent<ui::Image>().color = render::Color(0.3f, 0.4f, 0.7f, 1);
    bottom.gameObject().AddComponent<ui::HorizontalLayoutGroup>().spacing = 8;
    count();
    for (int i = 0; i < 5; ++i) {
        ui::RectTransform& tab = Rect(bottom, "Tab" + std::to_string(i), {100, 100});
        tab.gameObject().AddComponent<ui::Image>().color = render::Color(1, 1, 1, 0.5f);
        count();
        if (i < 2) {  // the others are icons only
            AddLabel(tab, "Caption", "Tab " + std::to_string(i + 1), 36);
            count();
            ++m.labels;
        }
    }
    return m;
}

void MenuFrameDrawnHeadless(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    render::RenderTargetOptions o;
    o.headless = true;
    auto target = render::RenderTarget::Create(o);
    if (!target) {
        state.SkipWithError("no render target");
        return;
    }
    render::RenderTarget* t = target.get();
    // The screen reports the size of the render target, so the canvas is laid out for the surface
    // it is drawn to.
    engine::Application::SetScreenProvider([t] {
        engine::ScreenInfo s;
        s.width = t->width();
        s.height = t->height();
        return s;
    });
    Menu menu = BuildMenu();
    int frame = 0;
    // One whole frame, used for both warming up and timing so that the two do the same work. Each
    // changing label moves on by 7 per frame and so never repeats its previous text; in frame 21
    // label 2 shows 147 + 262 = 409.
    auto draw = [&] {
        ++frame;
        for (std::size_t i = 0; i < menu.changing.size(); ++i)
            menu.changing[i]->text = std::to_string((frame * 7 + static_cast<int>(i) * 131) % 100000);
        target->Clear(render::Color::Black());
        ui::CanvasDrawer::DrawAll(target->drawer(), t->height());
    };
    // Within the first ten of these frames the first counter runs through 7, 14, 21 and so on to
    // 70, which uses all ten digits. Later numbers therefore need no digit that hasn't been shown
    // before.
    for (int i = 0; i < 20; ++i) draw();  // warm: atlases and uploads made
    // Taken after the warm-up, so the difference reported at the end covers the timed frames
    // alone.
    const auto uploadsBefore = target->drawer().textureUploads();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perFrame = seconds / static_cast<double>(state.iterations());
    state.counters["elements"] = menu.objects;
    state.counters["labels"] = menu.labels;
    state.counters["changing_labels"] = static_cast<double>(menu.changing.size());
    // Comes from the last frame drawn and is not an average over the run.
    state.counters["draw_calls"] = ui::CanvasDrawer::lastFrame().drawCalls;
    state.counters["ms_per_frame"] = perFrame * 1e3;
    // Both are in seconds: a frame of 0.002 is reported as 2 ms and a share of 0.12.
    state.counters["share_of_16.7ms"] = perFrame / kBudget;
    state.counters["uploads_in_steady_frames"] = static_cast<double>(target->drawer().textureUploads() - uploadsBefore);
}
BENCHMARK(MenuFrameDrawnHeadless)->Unit(benchmark::kMicrosecond);

// The same frame without the software rasteriser: layout and quads only.
void MenuFrameLayoutAndQuads(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    // With no render target here, the screen is a default ScreenInfo. Its size may differ from the
    // one in MenuFrameDrawnHeadless.
    engine::Application::SetScreenProvider([] { return engine::ScreenInfo{}; });
    Menu menu = BuildMenu();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < menu.changing.size(); ++i)
            menu.changing[i]->text = std::to_string((frame * 7 + static_cast<int>(i) * 131) % 100000);
        // Called directly, since no drawer runs in this benchmark. It has to follow the text
        // changes so that the layout takes them in.
        menu.canvas->Rebuild();
        ui::UiMesh mesh;
        int quads = 0;
        for (const auto& e : menu.canvas->elements()) {
            // One mesh serves all elements of the frame, so it is emptied before each; otherwise
            // earlier quads would be counted again.
            mesh.Clear();
            e.graphic->Populate(mesh, e.rect);
            // A quad is two triangles and so six indices; 240 indices count as 40 quads.
            quads += static_cast<int>(mesh.indices.size() / 6);
        }
        benchmark::DoNotOptimize(quads);
    }
}
BENCHMARK(MenuFrameLayoutAndQuads)->Unit(benchmark::kMicrosecond);

// A canvas full of images for the raycast benchmarks. The engine is a member, so it exists before
// the constructor body creates scene objects and lasts as long as the canvas pointer is used.
struct Grid200 {
    engine::Engine eng;
    ui::Canvas* canvas = nullptr;
    Grid200() {
        engine::Log::SetEcho(false);
        engine::Application::SetScreenProvider([] {
            engine::ScreenInfo s;
            s.width = 1080;
            s.height = 1920;
            return s;
        });
        canvas = &engine::SceneObject::Create("Canvas").AddComponent<ui::Canvas>();
        // 20 panels of 9 cells and a caption: 200 graphics.
        for (int p = 0; p < 20; ++p) {
            ui::RectTransform& panel = Rect(*canvas, "Panel", {500, 180});
            // Two columns and ten rows; p / 2 is an integer division made before the cast. Panel 5
            // lands at x = 260, y = 2 * 190 - 860 = -480. The steps of 520 and 190 leave gaps of
            // 20 and 10 between panels of 500 by 180.
            panel.anchoredPosition = {static_cast<float>(p % 2) * 520 - 260, static_cast<float>(p / 2) * 190 - 860};
            // The panel's own image is its tenth graphic, which makes 20 * (1 + 9) = 200.
            panel.gameObject().AddComponent<ui::Image>();
            for (int c = 0; c < 9; ++c) {
                ui::RectTransform& cell = Rect(panel, "Cell", {50, 50});
                // Centres the nine cells: they run from -208 to 208 in steps of 52, with cell 4 at
                // 0 and 2 units between neighbours.
                cell.anchoredPosition = {static_cast<float>(c) * 52 - 208, 0};
                cell.gameObject().AddComponent<ui::Image>();
            }
        }
    }
};

void RaycastAllOver200Elements(benchmark::State& state) {
    Grid200 g;
    std::vector<ui::RaycastResult> hits;
    ui::EventSystem::RaycastAll({540, 960}, hits);  // the frame's element list is built here
    const int graphics = static_cast<int>(g.canvas->elements().size());
    for (auto _ : state) {
        // The point is (580, 985), a little off the middle of the 1080 by 1920 screen. With the
        // list already built, the loop measures the search and not the rebuild.
        ui::EventSystem::RaycastAll({540 + 40, 960 + 25}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["graphics"] = graphics;
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(RaycastAllOver200Elements);

// The first raycast of a frame also rebuilds the canvas's element list.
void FirstRaycastOfAFrameOver200Elements(benchmark::State& state) {
    Grid200 g;
    std::vector<ui::RaycastResult> hits;
    for (auto _ : state) {
        // Forces the rebuild that a new frame would bring. The gap between this time and that of
        // RaycastAllOver200Elements is roughly the price of rebuilding.
        g.canvas->Rebuild();
        ui::EventSystem::RaycastAll({540 + 40, 960 + 25}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(FirstRaycastOfAFrameOver200Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
