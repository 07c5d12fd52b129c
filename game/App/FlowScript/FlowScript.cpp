/*
 * Turns the JSON text of a flow script into a checked list of typed steps. Load reads a file and
 * passes its text to Parse, which checks the outer shape and then runs one StepReader per step.
 * Reading stops at the first problem, and its message travels back through the shared error
 * string, gaining the step number and, from Load, the path. The caller's script is replaced only
 * after the last step has passed.
 */
#include "game/App/FlowScript/FlowScript.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace Brodix {

namespace {

using json = nlohmann::json;

// The action keys; a step carries exactly one of them.
const std::set<std::string>& ActionKeys() {
    // A new action needs an entry here and a branch in StepReader::Read. With the entry alone, a
    // step would be accepted and keep its default kind.
    static const std::set<std::string> keys{"press", "wait", "expect", "expectCalls", "expectCoins",
                                            "sdk",   "sew",  "lose",   "win",        "screenshot"};
    return keys;
}

// The option keys each action accepts besides its own key and "note".
const std::set<std::string>& OptionKeys(const std::string& action) {
    // Actions without a set of their own (sdk, lose, win, screenshot) get this empty one, so
    // beside the action they accept only "note".
    static const std::set<std::string> none;
    static const std::set<std::string> press{"window", "times", "within"};
    static const std::set<std::string> wait{"clock"};
    static const std::set<std::string> expect{"only", "within"};
    static const std::set<std::string> calls{"of", "within"};
    static const std::set<std::string> within{"within"};
    if (action == "press") return press;
    if (action == "wait") return wait;
    if (action == "expect") return expect;
    if (action == "expectCalls") return calls;
    if (action == "expectCoins" || action == "sew") return within;
    return none;
}

// Reads a single step. The value readers share one contract: on a bad value they write the message
// through Fail and return false, so callers can pass the result straight on.
class StepReader {
public:
    // Keeps references to the step and the error text, so it must not outlive either; Parse uses
    // it as a temporary within one statement.
    StepReader(const json& step, int line, std::string& error) : step_(step), line_(line), error_(error) {}

    // Returns false so that a check can report and leave in one statement.
    bool Fail(const std::string& what) {
        error_ = fmt::format("step {}: {}", line_, what);
        return false;
    }
    bool String(const json& v, const char* key, std::string& out, bool allowEmpty = false) {
        if (!v.is_string()) return Fail(fmt::format("\"{}\" needs a text", key));
        out = v.get<std::string>();
        if (out.empty() && !allowEmpty) return Fail(fmt::format("\"{}\" needs a text that is not empty", key));
        return true;
    }
    bool Bool(const json& v, const char* key, bool& out) {
        if (!v.is_boolean()) return Fail(fmt::format("\"{}\" needs true or false", key));
        out = v.get<bool>();
        return true;
    }
    // Seconds: a finite number from 0 up to a day.
    bool Seconds(const json& v, const char* key, double& out) {
        if (!v.is_number()) return Fail(fmt::format("\"{}\" needs seconds (a number)", key));
        out = v.get<double>();
        // Both ends are allowed, so 0 and 86400 pass. The value is already in out when it is
        // refused, which does no harm because Parse drops the whole step on failure.
        if (!std::isfinite(out) || out < 0.0 || out > 86400.0)
            return Fail(fmt::format("\"{}\" needs seconds from 0 to 86400, not {}", key, v.dump()));
        return true;
    }
    // Both low and high are allowed. A number written as 3.0 is refused, since the JSON library
    // holds it as floating point.
    bool Int(const json& v, const char* key, int& out, int low, int high) {
        if (!v.is_number_integer()) return Fail(fmt::format("\"{}\" needs a whole number", key));
        // The range is checked in 64 bits before the cast: 5000000000 for "times" fails against 10
        // instead of wrapping into some int.
        const auto value = v.get<std::int64_t>();
        if (value < low || value > high)
            return Fail(fmt::format("\"{}\" needs a whole number from {} to {}, not {}", key, low, high, value));
        out = static_cast<int>(value);
        return true;
    }
    // An empty list passes and leaves out empty, but an empty text inside the list is refused.
    bool StringList(const json& v, const char* key, std::vector<std::string>& out) {
        if (!v.is_array()) return Fail(fmt::format("\"{}\" needs a list of texts", key));
        for (const json& e : v) {
            std::string s;
            if (!String(e, key, s)) return false;
            out.push_back(std::move(s));
        }
        return true;
    }

    // Works in two passes: the first finds the one action key, the second checks the other keys
    // against what that action allows. Only then are values read, so the branches below can take
    // each option's presence as permitted.
    bool Read(FlowStep& out) {
        if (!step_.is_object()) return Fail("a step is an object such as {\"press\": \"Play\"}");
        std::string action;
        for (const auto& [key, value] : step_.items()) {
            if (!ActionKeys().count(key)) continue;
            // Keys come in alphabetical order, not as written, so {"win": 2, "press": "Play"} is
            // reported as both "press" and "win".
            if (!action.empty()) return Fail(fmt::format("one action per step, not both \"{}\" and \"{}\"", action, key));
            action = key;
        }
        if (action.empty())
            return Fail("no action (press, wait, expect, expectCalls, expectCoins, sdk, sew, lose, win or screenshot)");
        // Unknown keys are errors, so a misspelt option such as "time" for "times" stops the
        // script instead of being ignored.
        for (const auto& [key, value] : step_.items()) {
            if (key == action || key == "note" || OptionKeys(action).count(key)) continue;
            return Fail(fmt::format("\"{}\" takes no \"{}\"", action, key));
        }
        out.line = line_;
        const json& v = step_.at(action);
        // Read once here because several actions share it. Without the key the optional stays
        // unset, which remains distinct from an explicit 0.
        if (step_.contains("within") && !Seconds(step_.at("within"), "within", out.within.emplace())) return false;
        if (action == "press") {
            out.kind = FlowStep::Kind::Press;
            if (!String(v, "press", out.text)) return false;
            if (step_.contains("window") && !String(step_.at("window"), "window", out.window)) return false;
            if (step_.contains("times") && !Int(step_.at("times"), "times", out.times, 1, 10)) return false;
        } else if (action == "wait") {
            out.kind = FlowStep::Kind::Wait;
            if (!Seconds(v, "wait", out.seconds)) return false;
            if (step_.contains("clock")) {
                std::string clock;
                if (!String(step_.at("clock"), "clock", clock)) return false;
                if (clock != "game" && clock != "real")
                    return Fail(fmt::format("\"clock\" is \"game\" or \"real\", not \"{}\"", clock));
                // Without "clock" the step keeps the default of realTime.
                out.realTime = clock == "real";
            }
        } else if (action == "expect") {
            out.kind = FlowStep::Kind::Expect;
            if (!String(v, "expect", out.text)) return false;
            if (step_.contains("only") && !Bool(step_.at("only"), "only", out.only)) return false;
        } else if (action == "expectCalls") {
            out.kind = FlowStep::Kind::ExpectCalls;
            if (!StringList(v, "expectCalls", out.names)) return false;
            if (step_.contains("of") && !StringList(step_.at("of"), "of", out.operations)) return false;
        } else if (action == "expectCoins") {
            out.kind = FlowStep::Kind::ExpectCoins;
            if (!Int(v, "expectCoins", out.number, 0, 1000000000)) return false;
        } else if (action == "sdk") {
            out.kind = FlowStep::Kind::Sdk;
            return ReadSdk(v, out);
        } else if (action == "sew") {
            out.kind = FlowStep::Kind::Sew;
            // Both spellings give the same step; which one was written is not kept. The comparison
            // is strict about type, so the number 1 does not count as true.
            if (!(v == json(true) || v == json("win"))) return Fail("\"sew\" takes \"win\" (or true)");
        } else if (action == "lose") {
            out.kind = FlowStep::Kind::Lose;
            if (v != json(true)) return Fail("\"lose\" takes true");
        } else if (action == "win") {
            out.kind = FlowStep::Kind::Win;
            // The number field also carries the coins of expectCoins, so it has meaning only
            // together with kind.
            if (!Int(v, "win", out.number, 1, 3)) return false;
        } else if (action == "screenshot") {
            out.kind = FlowStep::Kind::Screenshot;
            if (!String(v, "screenshot", out.text)) return false;
        }
        return true;
    }

private:
    // One step may set several answers: {"rewarded": "closed", "hold": true} fills both and leaves
    // the rest unset. An empty object is refused because it would change nothing.
    bool ReadSdk(const json& v, FlowStep& out) {
        if (!v.is_object() || v.empty())
            return Fail("\"sdk\" needs an object of answers (rewarded, interstitial, cohort, hold, complete)");
        for (const auto& [key, value] : v.items()) {
            if (key == "rewarded") {
                std::string s;
                if (!String(value, "rewarded", s)) return false;
                if (s != "earned" && s != "closed" && s != "unavailable")
                    return Fail(fmt::format("\"rewarded\" is earned, closed or unavailable, not \"{}\"", s));
                out.rewarded = s;
            } else if (key == "interstitial") {
                // The optional keeps three cases apart: true, false and not mentioned.
                if (!Bool(value, "interstitial", out.interstitial.emplace())) return false;
            } else if (key == "cohort") {
                // The empty text is allowed for this answer and is stored as a set value, unlike a
                // missing key.
                if (!String(value, "cohort", out.cohort.emplace(), true)) return false;
            } else if (key == "hold") {
                if (!Bool(value, "hold", out.hold.emplace())) return false;
            } else if (key == "complete") {
                std::string s;
                if (!String(value, "complete", s)) return false;
                if (s != "next" && s != "all") return Fail(fmt::format("\"complete\" is next or all, not \"{}\"", s));
                out.complete = s;
            } else {
                return Fail(fmt::format("\"sdk\" has no answer \"{}\"", key));
            }
        }
        return true;
    }

    const json& step_;
    int line_;
    std::string& error_;
};

}  // namespace

// Accepts either a bare list of steps or an object holding one under "steps". On failure out keeps
// its former content and error holds the reason; on success error is not touched.
bool FlowScript::Parse(std::string_view text, FlowScript& out, std::string& error) {
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        error = fmt::format("not valid JSON: {}", e.what());
        return false;
    }
    // Points into doc rather than copying, so doc has to stay alive and unchanged until the loop
    // below is done.
    const json* list = &doc;
    if (doc.is_object()) {
        // The object's keys are checked before "steps" is looked for, so a misspelt "step" is
        // named in the message. The value of "note" is not looked at.
        for (const auto& [key, value] : doc.items())
            if (key != "steps" && key != "note" && key != "cohort") {
                error = fmt::format("a script has \"steps\" (and a \"note\" and a \"cohort\"), not \"{}\"", key);
                return false;
            }
        if (!doc.contains("steps")) {
            error = "a script has \"steps\": a list of steps";
            return false;
        }
        list = &doc.at("steps");
    }
    // Also catches a document that is a lone number, text or null, since list then still points at
    // the document itself.
    if (!list->is_array()) {
        error = "a script is a list of steps, or an object whose \"steps\" is one";
        return false;
    }
    if (list->empty()) {
        error = "a script needs at least one step";
        return false;
    }
    FlowScript script;
    // A bare list cannot carry a cohort. Unlike a step's texts, this one may be empty.
    if (doc.is_object() && doc.contains("cohort")) {
        if (!doc.at("cohort").is_string()) {
            error = "\"cohort\" needs a text";
            return false;
        }
        script.cohort = doc.at("cohort").get<std::string>();
    }
    int line = 0;
    for (const json& step : *list) {
        FlowStep parsed;
        // Steps are numbered from 1 by their place in the list, not by lines of the file: a fault
        // in the third gives "step 3: ...".
        if (!StepReader(step, ++line, error).Read(parsed)) return false;
        script.steps.push_back(std::move(parsed));
    }
    // Assigned as a whole, so steps from an earlier parse into the same object do not remain.
    out = std::move(script);
    return true;
}

// Fails if the file cannot be opened or if Parse refuses its text; an empty file counts as the
// latter, being no valid JSON.
bool FlowScript::Load(const std::string& path, FlowScript& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read \"{}\"", path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!Parse(text.str(), out, error)) {
        // Puts the path in front of Parse's message, as in "a.json: step 2: ...". The new text is
        // complete before it replaces the old one it was built from.
        error = fmt::format("{}: {}", path, error);
        return false;
    }
    return true;
}

}  // namespace Brodix
