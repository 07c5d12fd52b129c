// JSON from outside: the nesting bound checked before parsing, excerpts that stay short on any
// value, and parser messages without the input they quote.
#include "platform/engine/Json/JsonInput.h"

#include <gtest/gtest.h>

#include <string>

using engine::JsonInput;

namespace {

std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

// An array nested `depth` levels, built without parsing (so deeper than any text may be).
nlohmann::ordered_json DeepValue(int depth) {
    nlohmann::ordered_json j = 1;
    for (int i = 0; i < depth; ++i) j = nlohmann::ordered_json::array({std::move(j)});
    return j;
}

}  // namespace

TEST(JsonInput, DepthIsCountedOutsideStrings) {
    const struct {
        std::string text;
        int maxDepth;
        std::size_t tooDeepAt;
    } cases[] = {
        {"", 1, std::string::npos},
        {"[[1]]", 2, std::string::npos},
        {"[[1]]", 1, 1},
        {"{\"a\":{\"b\":[]}}", 2, 10},
        {"[[],[],[]]", 2, std::string::npos},  // siblings do not add up
        {"[\"[[[[\"]", 1, std::string::npos},  // brackets in a text do not count
        {"[\"\\\"[[\"]", 1, std::string::npos},  // nor after an escaped quote
        {"[\"\\\\\",[[]]]", 2, 7},            // an escaped backslash ends its escape
        {"]]]][[", 1, 5},                      // stray closers do not lend depth
    };
    for (const auto& c : cases) EXPECT_EQ(JsonInput::FindTooDeep(c.text, c.maxDepth), c.tooDeepAt) << c.text;
}

TEST(JsonInput, TooDeepTextIsAParseErrorWhereTheLimitIsPassed) {
    const std::string ok = Nested(JsonInput::kMaxDepth);
    EXPECT_NO_THROW(JsonInput::Parse(ok));
    std::string objects;
    for (int i = 0; i < JsonInput::kMaxDepth; ++i) objects += "{\"a\":";
    objects += "1" + std::string(JsonInput::kMaxDepth, '}');
    EXPECT_NO_THROW(JsonInput::ParseOrdered(objects));
    for (const std::string& text : {Nested(JsonInput::kMaxDepth + 1), Nested(58000), "{\"a\":" + Nested(200) + "}"}) {
        try {
            (void)JsonInput::ParseOrdered(text);
            ADD_FAILURE() << "parsed " << text.size() << " bytes";
        } catch (const nlohmann::json::parse_error& e) {
            EXPECT_NE(std::string(e.what()).find("nested deeper than 128"), std::string::npos) << e.what();
            EXPECT_LE(e.byte, static_cast<std::size_t>(JsonInput::kMaxDepth + 6));
        }
    }
    EXPECT_THROW(JsonInput::Parse("[1,"), nlohmann::json::parse_error);
    EXPECT_EQ(JsonInput::Parse("[1,{\"a\":\"[\"}]")[1]["a"], "[");
}

TEST(JsonInput, ExcerptsStayShortOnAnyValue) {
    const std::string longText(100000, 'x');
    const struct {
        nlohmann::ordered_json value;
        std::string excerpt;
    } cases[] = {
        {nlohmann::ordered_json::parse("{\"a\":[1,true,null],\"b\":\"c\"}"), "{\"a\":[1,true,null],\"b\":\"c\"}"},
        {12.5, "12.5"},
        {longText, "\"" + std::string(JsonInput::kExcerptBytes - 1, 'x') + "..."},
        {DeepValue(100000), std::string(JsonInput::kExcerptBytes, '[') + "..."},
        {nlohmann::ordered_json::array({longText}), "[\"" + std::string(JsonInput::kExcerptBytes - 2, 'x') + "..."},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonInput::Excerpt(c.value), c.excerpt);
    EXPECT_EQ(JsonInput::Excerpt(nlohmann::json::parse("{\"k\":[1]}")), "{\"k\":[1]}");
    // Cut at a character boundary: 47 ASCII bytes, then a two-byte character across the limit.
    EXPECT_EQ(JsonInput::ExcerptText(std::string(47, 'a') + "\xC3\xA9" + "zz"), std::string(47, 'a') + "...");
    EXPECT_EQ(JsonInput::ExcerptText("short"), "short");
}

TEST(JsonInput, ProblemLeavesOutTheQuotedInput) {
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {"{\"pass\": \"secret123", "syntax error while parsing value - invalid string: missing closing quote"},
        {"{\"pass\": \"secret123\x01\"}", "control character U+0001"},
        {"{\"secret123\\q\": 1}", "while parsing object key - invalid string: forbidden character after backslash; expected string literal"},
    };
    for (const auto& c : cases) {
        try {
            (void)JsonInput::Parse(c.text);
            ADD_FAILURE() << c.text;
        } catch (const nlohmann::json::exception& e) {
            const std::string problem = JsonInput::Problem(e);
            EXPECT_NE(std::string(e.what()).find("secret123"), std::string::npos);  // the library quotes it
            EXPECT_EQ(problem.find("secret123"), std::string::npos) << problem;
            EXPECT_NE(problem.find(c.kept), std::string::npos) << problem;
        }
    }
}
