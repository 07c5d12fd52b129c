// The localization data record: its defaults and a record with keys read from its resource.
#include "CoreTestSupport.h"

#include "toolkit/core/Localization/LocalizationSettings.h"

namespace coretest {
namespace {

using KestruneTools::Language;
using KestruneTools::LocalizationKeyData;
using KestruneTools::LocalizationSettings;

// Loads the localization record twice, first without a resource to get the built-in defaults and
// then from JSON that sets some of the fields. The order matters, since the defaults can be seen
// only before the resource is written. Each load is held in its own variable.
TEST(LocalizationSettingsTest, DefaultsAndRecordFromResource) {
    engine::Log::SetEcho(false);
    TempContent content;
    auto d = LocalizationSettings::LoadFromResources();
    EXPECT_EQ(d->defaultPlayerLanguage, Language::EN);
    EXPECT_EQ(d->activeLanguages, std::vector<Language>{Language::EN});
    EXPECT_EQ(d->exportFormat, LocalizationSettings::ExportFormat::PlainText);
    ASSERT_EQ(d->replaceOnImport.size(), 1u);
    // The default rule turns the full-width question mark into an ASCII one with a space on each
    // side.
    EXPECT_EQ(d->replaceOnImport[0].replaceWhat, "\uFF1F");
    EXPECT_EQ(d->replaceOnImport[0].replaceToWhat, " ? ");
    ASSERT_EQ(d->fontSettings.size(), 1u);

    // Enum values are written by name, not by number.
    content.WriteSettings("LocalizationSettings", R"({
        "defaultPlayerLanguage": "UA", "activeLanguages": ["EN", "CHt"], "exportFormat": "CSV",
        "keys": [{"localizationKey": "UI_Header_Level", "paramsCount": 1, "status": "Obsolete",
                  "translations": [{"language": "RU", "localizedText": "x"}]}]})");
    auto s = LocalizationSettings::LoadFromResources();
    EXPECT_EQ(s->defaultPlayerLanguage, Language::UA);
    // A list in the resource replaces the default one; appending would have given EN twice.
    EXPECT_EQ(s->activeLanguages, (std::vector<Language>{Language::EN, Language::CHt}));
    EXPECT_EQ(s->exportFormat, LocalizationSettings::ExportFormat::CSV);
    ASSERT_EQ(s->keys.size(), 1u);
    EXPECT_EQ(s->keys[0].status, LocalizationKeyData::Status::Obsolete);
    ASSERT_EQ(s->keys[0].translations.size(), 1u);
    EXPECT_EQ(s->keys[0].translations[0].language, Language::RU);
    EXPECT_EQ(s->fontSettings.size(), 1u);  // absent: default kept
}

}  // namespace
}  // namespace coretest
