#include "platform/engine/Json/JsonInput.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Cuts `text` to at most `limit` bytes without splitting a UTF-8 sequence, marking the cut.
std::string Cut(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    text += "...";
    return text;
}

// Appends the compact text of `j` to `out` until `out` holds more than `limit` bytes. Each
// nested call follows an appended bracket, so the recursion is never deeper than `limit`.
template <class J>
void AppendExcerpt(const J& j, std::string& out, std::size_t limit) {
    auto full = [&] { return out.size() > limit; };
    if (full()) return;
    auto quoted = [&](const std::string& s) {
        // Only the start of a long text is quoted; dump checks UTF-8, so a split character
        // at the cut is replaced rather than refused.
        const J piece = s.size() > limit ? s.substr(0, limit + 1) : s;
        out += piece.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    if (j.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = j.begin(); it != j.end() && !full(); ++it) {
            if (!first) out += ',';
            first = false;
            quoted(it.key());
            out += ':';
            AppendExcerpt(it.value(), out, limit);
        }
        if (!full()) out += '}';
    } else if (j.is_array()) {
        out += '[';
        bool first = true;
        for (auto it = j.begin(); it != j.end() && !full(); ++it) {
            if (!first) out += ',';
            first = false;
            AppendExcerpt(*it, out, limit);
        }
        if (!full()) out += ']';
    } else if (j.is_string()) {
        quoted(j.template get_ref<const std::string&>());
    } else if (j.is_binary()) {
        out += "(binary)";
    } else {
        out += j.dump();
    }
}

template <class J>
std::string ExcerptOf(const J& value) {
    std::string out;
    AppendExcerpt(value, out, JsonInput::kExcerptBytes);
    return Cut(std::move(out), JsonInput::kExcerptBytes);
}

template <class J>
J ParseBounded(std::string_view text, int maxDepth) {
    if (const std::size_t at = JsonInput::FindTooDeep(text, maxDepth); at != std::string_view::npos)
        throw nlohmann::json::parse_error::create(
            101, at + 1, fmt::format("nested deeper than {} arrays and objects", maxDepth), nullptr);
    return J::parse(text);
}

}  // namespace

std::size_t JsonInput::FindTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character cannot end the string
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth) return i;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return std::string_view::npos;
}

nlohmann::json JsonInput::Parse(std::string_view text, int maxDepth) {
    return ParseBounded<nlohmann::json>(text, maxDepth);
}

nlohmann::ordered_json JsonInput::ParseOrdered(std::string_view text, int maxDepth) {
    return ParseBounded<nlohmann::ordered_json>(text, maxDepth);
}

std::string JsonInput::Excerpt(const nlohmann::json& value) { return ExcerptOf(value); }
std::string JsonInput::Excerpt(const nlohmann::ordered_json& value) { return ExcerptOf(value); }
std::string JsonInput::ExcerptText(std::string_view text) { return Cut(std::string(text), kExcerptBytes); }

std::string JsonInput::Problem(const nlohmann::json::exception& e) {
    std::string message = e.what();
    // The parser writes "...; last read: '<input>'" and, for some faults, "; expected <token>".
    constexpr std::string_view kLastRead = "; last read: '";
    const std::size_t start = message.find(kLastRead);
    if (start == std::string::npos) return message;
    const std::size_t expected = message.rfind("'; expected ");
    if (expected != std::string::npos && expected >= start + kLastRead.size())
        message.erase(start, expected + 1 - start);
    else
        message.erase(start);
    return message;
}

}  // namespace engine
