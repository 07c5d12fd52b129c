// UI trees as templates: the example menu builds with its canvas, layout, label and widgets,
// its references resolved, and a copy of a live tree keeps the UI fields.
#include "tests/ui/UiFixture.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/Template.h"

#include <unistd.h>
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/Widgets/Toggle.h"
#include "platform/ui/Core/VerticalLayoutGroup.h"

#include <stb_image_write.h>

#include <filesystem>

using uitest::UiTest;

namespace {

class UiTemplates : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Templates name their components by type, such as ui.Image, so the types are registered
        // before a test loads or parses one.
        ui::RegisterUiComponents(registry);
    }
    reflect::Registry registry;
};

TEST_F(UiTemplates, ExampleMenuBuildsAndWorks) {
    // Log messages are echoed only while the template loads and builds, so a failure there shows
    // its reason in the test output.
    engine::Log::SetEcho(true);
    auto tpl = engine::Resources::LoadTemplate("templates/ui/ExampleMenu");
    // Fatal checks guard each pointer before it is used, so a missing object ends the test instead
    // of crashing it.
    ASSERT_TRUE(tpl);
    engine::SceneObject* menu = engine::Instantiate(tpl);
    engine::Log::SetEcho(false);
    ASSERT_TRUE(menu);
    auto* canvas = menu->GetComponent<ui::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->sortingOrder, 10);
    engine::Transform* title = menu->transform().Find("Panel/Title");
    ASSERT_TRUE(title);
    auto* label = title->gameObject().GetComponent<ui::Label>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->alignment, ui::TextAnchor::MiddleCenter);
    EXPECT_FALSE(label->raycastTarget);
    auto* play = menu->transform().Find("Panel/Play")->gameObject().GetComponent<ui::Button>();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->colors.pressedColor, render::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(play->colors.normalColor, render::Color::White());  // untouched fields keep their defaults
    // Within the template this is a reference; after building it has to point at the live graphic
    // on the button's own object. The toggle's reference below has to reach a child object.
    EXPECT_EQ(play->targetGraphic.get(), play->GetComponent<ui::Graphic>());
    auto* sound = menu->transform().Find("Panel/Sound")->gameObject().GetComponent<ui::Toggle>();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->graphic.get(), menu->transform().Find("Panel/Sound/Checkmark")->gameObject().GetComponent<ui::Image>());

    // Laid out: the column puts Play 40 + 120 + 30 units below the panel's top.
    ui::Canvas::ForceUpdateCanvases();
    auto* panel = menu->transform().Find("Panel")->gameObject().GetComponent<ui::RectTransform>();
    auto* playRect = play->GetComponent<ui::RectTransform>();
    // Corner 1 is the top-left, and y grows upwards, so the panel's top minus the button's top is
    // a positive distance down.
    EXPECT_NEAR(panel->GetWorldCorners()[1].y - playRect->GetWorldCorners()[1].y, 190, 0.01);
    EXPECT_NEAR(playRect->rect().width, 720, 0.01);
    EXPECT_NEAR(playRect->rect().height, 160, 0.01);

    // It answers taps.
    engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    int clicks = 0;
    play->onClick.Add([&] { ++clicks; });
    // Starts as true so that the false expected below can only come from the callback.
    bool soundOn = true;
    sound->onValueChanged.Add([&](bool on) { soundOn = on; });
    // Gives the newly made event system a frame to start before the scripted taps arrive.
    Steps(1);
    const auto pc = playRect->GetWorldCorners();
    // The middle of two opposite corners, taken after layout, so the tap still hits if the
    // template's sizes change.
    const glm::vec2 playCentre = (glm::vec2(pc[0]) + glm::vec2(pc[2])) * 0.5f;
    const auto sc = sound->GetComponent<ui::RectTransform>()->GetWorldCorners();
    auto s = std::make_shared<engine::InputScript>();
    // The second tap starts on frame 3, once the first is over, so one pointer can do both.
    s->Tap(0, playCentre, 0).Tap(3, (glm::vec2(sc[0]) + glm::vec2(sc[2])) * 0.5f, 0);
    Play(s);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(soundOn);
    // Turning the toggle off disables the checkmark's component; its object is still there to be
    // asked.
    EXPECT_FALSE(sound->graphic->enabled());
}

TEST_F(UiTemplates, CopiesOfLiveTreesKeepTheirUiFields) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& img = MakeImage(canvas, "Badge", {10, 20}, {30, 40}, render::Color(0.1f, 0.2f, 0.3f, 0.4f));
    // The fields set from here on get values that are easy to tell apart, so one that is lost or
    // mixed up in the copy shows.
    img.type = ui::ImageType::Filled;
    img.fillMethod = ui::FillMethod::Radial360;
    img.fillAmount = 0.3f;
    auto& rect = *img.rectTransform();
    rect.anchorMin = {0.1f, 0.2f};
    rect.pivot = {0, 1};
    auto& label = img.gameObject().AddComponent<ui::Label>();
    label.text = "x2";
    label.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
    // Passing a component copies its whole object, with the rectangle and the label beside it, and
    // returns the matching component of the copy.
    ui::Image& copy = *engine::Instantiate(img, &canvas.transform());
    EXPECT_EQ(copy.color, img.color);
    EXPECT_EQ(copy.fillMethod, ui::FillMethod::Radial360);
    EXPECT_EQ(copy.fillAmount, 0.3f);
    // Only anchorMin was changed after MakeImage, which makes this check separate from the size
    // and pivot given elsewhere.
    EXPECT_EQ(copy.rectTransform()->anchorMin, glm::vec2(0.1f, 0.2f));
    EXPECT_EQ(copy.rectTransform()->pivot, glm::vec2(0, 1));
    EXPECT_EQ(copy.rectTransform()->sizeDelta, glm::vec2(30, 40));
    EXPECT_EQ(copy.GetComponent<ui::Label>()->text, "x2");
    EXPECT_EQ(copy.GetComponent<ui::Label>()->horizontalOverflow, ui::HorizontalWrapMode::Overflow);
}

TEST_F(UiTemplates, ImagesNameTheirSpritesFromTheContentFolder) {
    // The process id keeps test runs at the same time on one machine out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("ui_sprites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sprites");
    const unsigned char px[4 * 3 * 4] = {255, 0, 0, 255};
    // 4 wide, 3 high, 4 bytes a pixel, so a row takes 16 bytes. The unequal sides let the checks
    // below catch a swapped width and height. The writer returns 0 on failure.
    ASSERT_NE(stbi_write_png((root / "sprites" / "Dot.png").string().c_str(), 4, 3, 4, px, 16), 0);
    // Resource names are looked up below this folder and without their extension: "sprites/Dot"
    // finds sprites/Dot.png.
    engine::Resources::SetContentRoot(root);
    auto tpl = engine::Template::Parse(R"({"name": "Icon", "components": [{"type": "ui.RectTransform"},
        {"type": "ui.Image", "fields": {"sprite": {"texture": {"resource": "sprites/Dot"}}}}]})");
    ASSERT_TRUE(tpl);
    engine::SceneObject* icon = engine::Instantiate(*tpl);
    ASSERT_TRUE(icon);
    auto* img = icon->GetComponent<ui::Image>();
    ASSERT_TRUE(img && img->sprite.texture);
    EXPECT_EQ(img->sprite.texture->width(), 4);
    EXPECT_EQ(img->sprite.texture->height(), 3);
    img->SetNativeSize();
    // The native size is the texture's size in pixels, here one unit for each.
    EXPECT_EQ(img->rectTransform()->sizeDelta, glm::vec2(4, 3));
    // Its description names the file again, and a second use shares the loaded image.
    const engine::Template described = engine::Template::Describe(*icon);
    EXPECT_NE(described.description().dump().find("sprites/Dot"), std::string::npos);
    engine::SceneObject* again = engine::Instantiate(*tpl);
    // Compares the texture references and not the pixels, so a second load of the same file would
    // fail.
    EXPECT_EQ(again->GetComponent<ui::Image>()->sprite.texture, img->sprite.texture);
    // A missing file leaves the image in plain colour (logged).
    auto missing = engine::Template::Parse(R"({"components": [{"type": "ui.RectTransform"},
        {"type": "ui.Image", "fields": {"sprite": {"texture": {"resource": "sprites/None"}}}}]})");
    // The object and its image are still built; only the texture is empty.
    EXPECT_FALSE(engine::Instantiate(*missing)->GetComponent<ui::Image>()->sprite.texture);
    // The content root is shared by the whole process, so it is reset for later tests before the
    // folder is deleted.
    engine::Resources::SetContentRoot({});
    std::filesystem::remove_all(root);
}

}  // namespace
