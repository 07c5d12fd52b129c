// The cross-marketing table importer: its header check, the cell splitting with quoted cells,
// rows of the wrong width, parse errors, the placeholder for missing store ids and the icons
// matched by name.
#include "toolkit/Services/CrossMarketing/CrossMarketingFileProcessor.h"

#include <gtest/gtest.h>

namespace {

using namespace KestruneTools::CrossMarketing;
using Cells = std::vector<std::string>;

// The header the importer insists on, written out here so that a change to its columns fails a
// test. The tables below are built on it.
const std::string kHeader = "Index,AppName,Apple ID,Google ID,Icon Name,Show IOS,Show Android";

TEST(CrossMarketing, ColumnsLine) {
    EXPECT_EQ(CrossMarketingFileProcessor::columnsLine(), kHeader);
    // Compared as text, since noId is a character pointer and == would compare addresses.
    EXPECT_STREQ(CrossMarketingFileProcessor::noId, "???????");
    // A new record starts with an id of -1 and the placeholder in both store ids, so unfilled data
    // can be told from imported data.
    CrossMarketingAppData fresh;
    EXPECT_EQ(fresh.id, -1);
    EXPECT_EQ(fresh.appleID, "???????");
    EXPECT_EQ(fresh.androidPackageId, "???????");
    EXPECT_TRUE(fresh.showIOS && fresh.showAndroid);
}

TEST(CrossMarketing, SplitCSVLine) {
    struct Case {
        const char* line;
        Cells cells;
    };
    // Quotes stay in the cells; they just stop commas from splitting. A cell that opens with a
    // quote runs on to the next piece ending in one, or to the end of the line if there is none. A
    // lone quote opens and closes at once.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"", {""}},
        {"a,,", {"a", "", ""}},
        {R"(1,"Sew, Mend",x)", {"1", R"("Sew, Mend")", "x"}},
        {R"("a,b","c,d")", {R"("a,b")", R"("c,d")"}},
        {R"(1,"never closed,x,y)", {"1", R"("never closed,x,y)"}},
        {R"(1,"",2)", {"1", R"("")", "2"}},
        {R"(1,",2)", {"1", R"(")", "2"}},
        // Doubled quotes mean nothing: the cell that ends in one closes the quoted cell.
        {R"(1,"say ""hi"", ok",2)", {"1", R"("say ""hi"")", R"( ok")", "2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(CrossMarketingFileProcessor::SplitCSVLine(c.line), c.cells) << c.line;
}

TEST(CrossMarketing, ImportTable) {
    // A cell picks the first icon whose name contains it. "sew" fits entries 1 and 2 and gives 1,
    // "big" gives 2, an empty cell fits all three and gives 0, and "zzz" gives none.
    const std::vector<CrossMarketingFileProcessor::Icon> icons{
        {"icon_knit", std::make_shared<render::Sprite>()},
        {"icon_sew", std::make_shared<render::Sprite>()},
        {"icon_sew_big", std::make_shared<render::Sprite>()},
    };
    struct Row {
        int id;
        std::string name, apple, android;
        int icon;  // index into icons, -1 for none
        bool ios, androidShown;
    };
    struct Case {
        const char* name;
        std::string text;
        // False does not mean that nothing was imported: the case with six cells fails at its
        // second row, keeps the first and never reaches the well-formed third.
        bool result;
        std::vector<Row> rows;
    };
    // Numbers and booleans may have spaces around them, and booleans may be in any case, as " 2 "
    // and "FALSE" show. With CRLF the header line keeps its carriage return and so no longer
    // equals the expected text.
    const Case cases[] = {
        {"empty text", "", false, {}},
        {"wrong header", "Index,Name\n1,a,b,c,d,true,true", false, {}},
        {"CRLF fails at the header", kHeader + "\r\n1,A,1,a,sew,true,true\r\n", false, {}},
        {"header only", kHeader, true, {}},
        {"two rows and blank lines", kHeader + "\n1,Sew,111,com.a.sew,sew,true,false\n\n 2 ,Knit,,,knit,FALSE, True \n", true,
         {{1, "Sew", "111", "com.a.sew", 1, true, false}, {2, "Knit", "???????", "???????", 0, false, true}}},
        {"quoted name with a comma, empty store ids", kHeader + "\n3,\"Mend, Sew\",,,big,true,true", true,
         {{3, "\"Mend, Sew\"", "???????", "???????", 2, true, true}}},
        {"empty icon cell matches the first icon, none matches nothing", kHeader + "\n4,A,1,a,,true,true\n5,B,2,b,zzz,true,true",
         true, {{4, "A", "1", "a", 0, true, true}, {5, "B", "2", "b", -1, true, true}}},
        {"six cells stop the import, earlier rows kept", kHeader + "\n1,A,1,a,sew,true,true\n2,B,2,b,sew,true\n3,C,3,c,sew,true,true",
         false, {{1, "A", "1", "a", 1, true, true}}},
        {"eight cells too", kHeader + "\n1,A,1,a,sew,true,true,extra", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<CrossMarketingAppData> data;
        std::vector<CrossMarketingShowFlag> flags;
        EXPECT_EQ(CrossMarketingFileProcessor::ImportCSV(c.text, data, flags, icons), c.result) << c.name;
        // Both lengths are checked before the loop, which indexes data and flags by the expected
        // rows.
        ASSERT_EQ(data.size(), c.rows.size()) << c.name;
        ASSERT_EQ(flags.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const Row& r = c.rows[i];
            EXPECT_EQ(data[i].id, r.id) << c.name;
            EXPECT_EQ(data[i].appName, r.name) << c.name;
            EXPECT_EQ(data[i].appleID, r.apple) << c.name;
            EXPECT_EQ(data[i].androidPackageId, r.android) << c.name;
            // Compares pointers, so the record has to share the very sprite from the list. -1
            // stands for a null icon.
            EXPECT_EQ(data[i].icon, r.icon < 0 ? nullptr : icons[static_cast<std::size_t>(r.icon)].sprite) << c.name;
            EXPECT_EQ(data[i].showIOS, r.ios) << c.name;
            EXPECT_EQ(data[i].showAndroid, r.androidShown) << c.name;
            // Each imported row adds one flag with the same id, set to true even when the row
            // itself hides the app on a platform.
            EXPECT_EQ(flags[i], (CrossMarketingShowFlag{r.id, true})) << c.name;
        }
    }
}

TEST(CrossMarketing, CellsThatDoNotParseRaiseWithEarlierRowsKept) {
    // Letters, an empty cell, a number too large for an int, and a fraction. The last must not be
    // cut down to 1.
    const char* bad[] = {"x1", "", "99999999999", "1.5"};
    for (const char* index : bad) {
        std::vector<CrossMarketingAppData> data;
        std::vector<CrossMarketingShowFlag> flags;
        // A good row stands before the bad one, to show what is left after the exception.
        const std::string text = kHeader + "\n1,A,1,a,,true,true\n" + index + ",B,2,b,,true,true";
        // A cell that cannot be parsed throws, whereas a wrong header or a wrong number of cells
        // returns false. Callers have to handle both.
        EXPECT_THROW(CrossMarketingFileProcessor::ImportCSV(text, data, flags, {}), CrossMarketingParseError) << index;
        // The bad row leaves nothing behind, not even a half-filled record.
        EXPECT_EQ(data.size(), 1u);
    }
    std::vector<CrossMarketingAppData> data;
    std::vector<CrossMarketingShowFlag> flags;
    // "yes" is no accepted boolean. The id and name before it are fine, yet the row is not added.
    EXPECT_THROW(CrossMarketingFileProcessor::ImportCSV(kHeader + "\n1,A,1,a,,yes,true", data, flags, {}),
                 CrossMarketingParseError);
    EXPECT_TRUE(data.empty());
    // Without an Icons folder in the content no icons are loaded.
    EXPECT_TRUE(CrossMarketingFileProcessor::ImportCSV(kHeader + "\n1,A,1,a,,true,true", data, flags));
    // The list was empty before this import, so back() is the row just read. Its empty icon cell
    // would match any icon, so null means there were none to match.
    EXPECT_EQ(data.back().icon, nullptr);
}

}  // namespace
