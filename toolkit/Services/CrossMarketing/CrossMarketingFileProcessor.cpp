/*
 * Turns the cross-marketing CSV text into app entries and matching show flags, appended row by row
 * to the caller's lists. The shorter ImportCSV checks the header, loads the icons from disk and
 * hands over to the longer one, which does the parsing. There each line is split, its cells are
 * counted, and they are read by position, so columnNames and the cell indexes must change
 * together.
 */
#include "toolkit/Services/CrossMarketing/CrossMarketingFileProcessor.h"

#include "platform/engine/Scene/Resources.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace KestruneTools::CrossMarketing {
namespace {

std::string_view TrimWhite(std::string_view s) {
    // NUL characters count as white space too; the cast is needed because isspace is undefined for
    // negative char values.
    auto white = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '\0'; };
    while (!s.empty() && white(s.front())) s.remove_prefix(1);
    while (!s.empty() && white(s.back())) s.remove_suffix(1);
    return s;
}

int ParseInt(std::string_view cell, const char* column) {
    std::string_view t = TrimWhite(cell);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole trimmed cell must be a number that fits an int: "12a", an empty cell and a quoted
    // "7" all throw, while "-1" passes.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw CrossMarketingParseError(std::string(column) + ": \"" + std::string(cell) + "\" is not a whole number");
    return value;
}

bool ParseBool(std::string_view cell, const char* column) {
    // Trimmed and lowercased first, so " TRUE " is accepted.
    std::string t(TrimWhite(cell));
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true") return true;
    if (t == "false") return false;
    throw CrossMarketingParseError(std::string(column) + ": \"" + std::string(cell) + "\" is neither true nor false");
}

}  // namespace

std::string CrossMarketingFileProcessor::columnsLine() {
    std::string line;
    for (const char* name : columnNames) {
        if (!line.empty()) line += ',';
        line += name;
    }
    return line;
}

std::vector<CrossMarketingFileProcessor::Icon> CrossMarketingFileProcessor::LoadIcons() {
    namespace fs = std::filesystem;
    std::vector<Icon> icons;
    std::error_code ec;
    const fs::path folder = engine::Resources::contentRoot() / "Icons";
    // The error-code form makes a missing or unreadable folder give an empty list instead of an
    // exception.
    if (!fs::is_directory(folder, ec)) return icons;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // The extension is compared exactly, so a file ending in ".PNG" is passed over.
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        auto sprite = std::make_shared<render::Sprite>();
        sprite->texture = render::Texture::Load(entry.path().string());
        icons.push_back({entry.path().stem().string(), std::move(sprite)});
    }
    // Directory order is unspecified and the importer takes the first matching icon, so sorting
    // makes the choice repeatable.
    std::sort(icons.begin(), icons.end(), [](const Icon& a, const Icon& b) { return a.name < b.name; });
    return icons;
}

bool CrossMarketingFileProcessor::ImportCSV(const std::string& text, std::vector<CrossMarketingAppData>& data,
                                            std::vector<CrossMarketingShowFlag>& data1) {
    if (text.empty()) return false;
    const std::size_t firstBreak = text.find('\n');
    // Checked here as well as in the other overload so that a text with the wrong header is
    // refused before any texture is loaded.
    if (text.substr(0, firstBreak) != columnsLine()) return false;
    return ImportCSV(text, data, data1, LoadIcons());
}

bool CrossMarketingFileProcessor::ImportCSV(const std::string& text, std::vector<CrossMarketingAppData>& data,
                                            std::vector<CrossMarketingShowFlag>& data1, const std::vector<Icon>& icons) {
    if (text.empty()) return false;
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    while (true) {
        const std::size_t at = rest.find('\n');
        lines.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    if (lines.front() != columnsLine()) return false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A text ending in a line feed yields a last empty line, which is skipped here and not
        // taken for a row with too few cells.
        if (lines[i].empty()) continue;
        const std::vector<std::string> cells = SplitCSVLine(lines[i]);
        if (cells.size() != columnNames.size()) return false;
        CrossMarketingAppData app;
        app.id = ParseInt(cells[0], columnNames[0]);
        app.appName = cells[1];
        app.appleID = cells[2].empty() ? noId : cells[2];
        app.androidPackageId = cells[3].empty() ? noId : cells[3];
        for (const Icon& icon : icons) {
            // With icons "Puzzle" and "PuzzlePro", the cell "Puzzle" takes the former, which sorts
            // first. The cell is compared as it stands, with case and spaces counting.
            if (icon.name.find(cells[4]) != std::string::npos) {
                app.icon = icon.sprite;
                break;
            }
        }
        app.showIOS = ParseBool(cells[5], columnNames[5]);
        app.showAndroid = ParseBool(cells[6], columnNames[6]);
        // Reached only once every cell has parsed, so a row that throws adds to neither list and
        // the two stay in step.
        data.push_back(std::move(app));
        // Reads the id from the stored entry because `app` has been moved from.
        data1.push_back({data.back().id, true});
    }
    return true;
}

std::vector<std::string> CrossMarketingFileProcessor::SplitCSVLine(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        cells.emplace_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Rejoins quoted cells that the comma split cut apart: 1,"a,b",c splits into four pieces, and
    // the one starting with a quote absorbs its neighbour, leaving three. Going from the end means
    // that erasing a following cell never shifts one still to be visited.
    for (std::size_t i = cells.size(); i-- > 0;) {
        std::string& cell = cells[i];
        if (cell.empty() || cell.front() != '"') continue;
        // Without a closing quote the cell takes in the rest of the line, which usually leaves the
        // row short of cells and makes the import return false.
        while (cell.back() != '"' && i + 1 < cells.size()) {
            cell += ',';
            cell += cells[i + 1];
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
    return cells;
}

}  // namespace KestruneTools::CrossMarketing
