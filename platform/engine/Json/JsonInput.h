#pragma once
// JSON that comes from outside the program (balance texts, stored preferences, settings,
// templates): parsing with a bound on nesting, and short excerpts for messages.
//
// The library parses without recursion, but printing, copying and comparing a value recurse
// once per level, and so does any reader that walks a value; a text of some ten thousand
// brackets would overflow the stack there. Every reader of outside JSON therefore parses
// through Parse, which refuses a text nested deeper than kMaxDepth arrays and objects before
// the library sees it. Messages about a value quote Excerpt(value), never value.dump(): a
// value from outside may be huge, and some files (mail settings) hold secrets.
//   auto j = engine::JsonInput::ParseOrdered(text);       // throws Json::parse_error
//   Log::Error("{0}: found {1}", where, engine::JsonInput::Excerpt(j));
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class JsonInput {
public:
    // Arrays and objects nested deeper than this are refused. The shipped content nests
    // about a dozen levels; a template object nested in children takes two levels per object.
    static constexpr int kMaxDepth = 128;
    // Excerpts are cut to this many bytes (at a character boundary) and end in "...".
    static constexpr std::size_t kExcerptBytes = 48;

    // The byte offset of the bracket that opens level maxDepth + 1 (counted outside strings),
    // or std::string_view::npos when the text nests no deeper than maxDepth. Linear, no
    // recursion; for text that is not JSON it only bounds what a parser would build.
    static std::size_t FindTooDeep(std::string_view text, int maxDepth = kMaxDepth);

    // nlohmann::json::parse / ordered_json::parse after the depth check. Throws
    // nlohmann::json::parse_error for a text that is not JSON or nests deeper than maxDepth
    // (its byte() is where reading stopped).
    static nlohmann::json Parse(std::string_view text, int maxDepth = kMaxDepth);
    static nlohmann::ordered_json ParseOrdered(std::string_view text, int maxDepth = kMaxDepth);

    // The start of the value's compact JSON text, at most kExcerptBytes bytes followed by
    // "..." when cut. Safe on values of any depth or size: it stops once it has enough.
    static std::string Excerpt(const nlohmann::json& value);
    static std::string Excerpt(const nlohmann::ordered_json& value);
    // A text (a key, a name, a path) cut the same way.
    static std::string ExcerptText(std::string_view text);

    // The library's message for a failed read without the input it quotes (the parser's
    // "last read: '...'" part is left out), so it can be logged for any file.
    static std::string Problem(const nlohmann::json::exception& e);
};

}  // namespace engine
