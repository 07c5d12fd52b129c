// The core toolkit's pieces that show things in the canvas UI: the build string view, the
// progress bar, and the safe sprite and text setters on live and destroyed widgets.
#include "tests/ui/UiFixture.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/UI/BuildInfoView.h"
#include "toolkit/UI/ShowProgressbar.h"
#include "toolkit/core/Build/BuildInfoManager.h"
#include "toolkit/core/Scene/SceneObjectUtils.h"

#include <cmath>
#include <climits>

namespace {

class CoreViews : public uitest::UiTest {};

TEST_F(CoreViews, BuildInfoViewShowsTheBuildStringOnEveryEnable) {
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& r = MakeRect(canvas, "Info", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 60});
    auto& label = r.gameObject().AddComponent<ui::Label>();
    // Switched off before the view is added, so that the view's first enable happens with its
    // label already assigned.
    r.gameObject().SetActive(false);
    auto& view = r.gameObject().AddComponent<KestruneTools::BuildInfoView>();
    view.buildInfo = &label;
    r.gameObject().SetActive(true);
    EXPECT_EQ(label.text, KestruneTools::BuildInfoManager::buildInfo());
    EXPECT_FALSE(label.text.empty());
    // Overwriting the text shows that the second enable writes it again and does not rely on the
    // first.
    label.text = "changed";
    r.gameObject().SetActive(false);
    r.gameObject().SetActive(true);
    EXPECT_EQ(label.text, KestruneTools::BuildInfoManager::buildInfo());

    // Without a label nothing happens.
    engine::SceneObject::Create("Bare").AddComponent<KestruneTools::BuildInfoView>();
}

TEST_F(CoreViews, ProgressbarTextAndFill) {
    struct Case {
        int curr, max;
        const char* text;
        float fill;
    };
    // The fill is curr / max without clamping, so 12 of 10 gives 1.2 and -2 of 4 gives -0.5. A max
    // of 0 is a case of its own: above zero counts as full, zero and below as empty. The text
    // shows the numbers as they are, even then.
    const Case cases[] = {
        {3, 10, "3/10", 0.3f},       {10, 10, "10/10", 1.0f}, {0, 5, "0/5", 0.0f},
        {12, 10, "12/10", 1.2f},     {-2, 4, "-2/4", -0.5f},  {0, 0, "0/0", 0.0f},
        {7, 0, "7/0", 1.0f},         {-7, 0, "-7/0", 0.0f},
        {INT_MAX, INT_MAX, "2147483647/2147483647", 1.0f},
    };
    ui::Canvas& canvas = MakeCanvas();
    auto& label = MakeRect(canvas, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 50})
                      .gameObject()
                      .AddComponent<ui::Label>();
    ui::Image& fill = MakeImage(canvas, "Fill", {0, 60}, {200, 20});
    for (const Case& c : cases) {
        KestruneTools::Utils::ShowProgressbar(c.curr, c.max, &label, &fill);
        EXPECT_EQ(label.text, c.text);
        // Catches a division by zero, which in floating point gives infinity or NaN, not an error.
        EXPECT_TRUE(std::isfinite(fill.fillAmount)) << c.text;
        EXPECT_FLOAT_EQ(fill.fillAmount, c.fill) << c.text;
    }
    KestruneTools::Utils::ShowProgressbar(1, 2, nullptr, nullptr);  // both absent: nothing to do
}

TEST_F(CoreViews, SafeSettersSkipWidgetsThatAreGone) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& img = MakeImage(canvas, "Img", {0, 0}, {10, 10});
    auto& label = MakeRect(canvas, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 50})
                      .gameObject()
                      .AddComponent<ui::Label>();
    // A Ref turns false once its object is destroyed, which is what the safe setters test. The
    // plain references img and label have no such check and must not be used after the destruction
    // below.
    engine::Ref<ui::Image> imgRef = &img;
    engine::Ref<ui::Label> labelRef = &label;
    render::Sprite sprite;
    // An unusual value, to recognise the sprite once it has been copied into the image.
    sprite.pixelsPerUnit = 42.0f;
    KestruneTools::Utils::SetSpriteSafe(imgRef, sprite);
    KestruneTools::Utils::SetTextSafe(labelRef, "hello");
    EXPECT_FLOAT_EQ(img.sprite.pixelsPerUnit, 42.0f);
    EXPECT_EQ(label.text, "hello");

    engine::DestroyImmediate(&img.gameObject());
    engine::DestroyImmediate(&label.gameObject());
    // Makes sure the Refs really are empty; otherwise the calls below would not reach the skipping
    // path.
    ASSERT_FALSE(imgRef);
    ASSERT_FALSE(labelRef);
    // There is nothing left to compare, so these two calls pass by returning without touching the
    // destroyed widgets.
    KestruneTools::Utils::SetSpriteSafe(imgRef, sprite);
    KestruneTools::Utils::SetTextSafe(labelRef, "gone");
}

}  // namespace
