#pragma once
// The developers' importer of the cross-marketing table: a CSV text with the header
//   Index,AppName,Apple ID,Google ID,Icon Name,Show IOS,Show Android
// and one app per line. Lines are split at line feeds only, cells at commas; a cell that
// starts with a double quote runs on over commas until a cell that ends with one (the quotes
// stay in the cell, doubled quotes mean nothing special).
//   std::vector<CrossMarketingAppData> apps;  std::vector<CrossMarketingShowFlag> flags;
//   bool ok = CrossMarketingFileProcessor::ImportCSV(text, apps, flags);
#include "toolkit/Services/CrossMarketing/CrossMarketingAppData.h"
#include "toolkit/Services/CrossMarketing/CrossMarketingShowFlag.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace KestruneTools::CrossMarketing {

// A cell of the index or a show flag that does not parse.
class CrossMarketingParseError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class CrossMarketingFileProcessor {
public:
    static constexpr const char* noId = "???????";
    static constexpr std::array<const char*, 7> columnNames{"Index",     "AppName",  "Apple ID",    "Google ID",
                                                            "Icon Name", "Show IOS", "Show Android"};
    // The names joined by ",".
    static std::string columnsLine();

    struct Icon {
        std::string name;
        std::shared_ptr<const render::Sprite> sprite;
    };
    // Every PNG of the content folder "Icons", named by file name without extension, in
    // ordinal order of the names; none when the folder is missing.
    static std::vector<Icon> LoadIcons();

    // Appends the table's rows to both lists (each app also gets a show flag set to true) and
    // returns true. False, with nothing changed, for an empty text or a header that is not
    // columnsLine exactly (a CRLF file fails here); false at the first row that has not 7
    // cells, keeping the rows before it. An index that is no whole number or a show flag that
    // is not "true"/"false" (any case) throws CrossMarketingParseError, the rows before it kept.
    // An app's icon is the first icon whose name contains its icon cell.
    static bool ImportCSV(const std::string& text, std::vector<CrossMarketingAppData>& data,
                          std::vector<CrossMarketingShowFlag>& data1);
    static bool ImportCSV(const std::string& text, std::vector<CrossMarketingAppData>& data,
                          std::vector<CrossMarketingShowFlag>& data1, const std::vector<Icon>& icons);

    static std::vector<std::string> SplitCSVLine(std::string_view line);
};

}  // namespace KestruneTools::CrossMarketing
