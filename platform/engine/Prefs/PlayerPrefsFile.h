#pragma once
// The text form of the stored preferences (the file format PlayerPrefs.h describes): the whole
// key/value map read from and written to one JSON text. PlayerPrefs owns the file; this class
// only converts, so a text can be checked without touching the data folder.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PlayerPrefsFile {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value>;

    // Every entry of `text`. Throws std::runtime_error, or a nlohmann::json exception for text
    // that is not JSON or nests deeper than JsonInput allows, when the text is not the format:
    // an entry that is not one kind, an unknown kind, an integer outside the 32-bit range
    // (unsigned JSON numbers included), a float outside the float range. Messages quote keys
    // and kinds as short excerpts only.
    static Values Parse(std::string_view text);
    // Members in key order, one tab per level, ending in a line feed.
    static std::string Serialize(const Values& values);
};

}  // namespace engine
