// Font roles: the title face is found at run time, can be overridden, and a missing or broken
// title file falls back to the text font with one logged error.
#include "platform/base/Log.h"
#include "platform/render/Font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace render;

namespace {

class FontRoles : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { Font::SetTitlePath(""); }
};

TEST_F(FontRoles, TitleIsQuicksandAndTextIsDejaVu) {
    EXPECT_EQ(Font::PathFor(FontRole::Text), Font::DefaultPath());
    EXPECT_NE(Font::DefaultPath().find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_NE(Font::TitlePath().find("quicksand/Quicksand-Bold.ttf"), std::string::npos);
    if (!std::filesystem::exists(Font::TitlePath())) GTEST_SKIP() << "fonts-quicksand is not installed";

    engine::LogCapture log;
    auto title = Font::Load(FontRole::Title, 40);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->path(), Font::TitlePath());
    EXPECT_EQ(title->pixelSize(), 40);
    auto text = Font::Load(FontRole::Text, 40);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->path(), Font::DefaultPath());
    // Two faces: the same digits come out at different widths.
    auto a = title->Render("1234567890");
    auto b = text->Render("1234567890");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->width(), b->width());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(FontRoles, MissingTitleFontFallsBackToTextWithOneError) {
    Font::SetTitlePath("/nonexistent/fonts/Rounded-Title.ttf");
    EXPECT_EQ(Font::TitlePath(), "/nonexistent/fonts/Rounded-Title.ttf");
    engine::LogCapture log;
    EXPECT_EQ(Font::PathFor(FontRole::Title), Font::DefaultPath());
    for (int size : {24, 48}) {
        auto f = Font::Load(FontRole::Title, size);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->path(), Font::DefaultPath());
        EXPECT_TRUE(f->Render("Level 3"));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    // Going back to the default finds the packaged face again.
    Font::SetTitlePath("");
    EXPECT_NE(Font::TitlePath().find("Quicksand-Bold.ttf"), std::string::npos);
}

TEST_F(FontRoles, TitleFileThatIsNoFontFallsBackToText) {
    const auto broken = std::filesystem::temp_directory_path() / "kt_font_role_not_a_font.ttf";
    {
        std::ofstream out(broken);
        out << "not a font";
    }
    Font::SetTitlePath(broken.string());
    engine::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        auto f = Font::Load(FontRole::Title, 30);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->path(), Font::DefaultPath());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);  // the broken file, once
    std::filesystem::remove(broken);
}

}  // namespace
