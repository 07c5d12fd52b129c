/*
 * Turns the argument list into a LaunchOptions value in one left-to-right pass and holds the texts
 * that describe it. Each value goes through a strict string-to-number helper or an exact word
 * match, then a range check, and lands directly in the output struct. Rules that involve two flags
 * wait until the whole list has been read. The SDK flags are only stored during the pass; they
 * take effect when they are later laid over a settings object, which must therefore be loaded
 * first.
 */
#include "LaunchOptions.h"

#include "platform/render/RenderTarget.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Sewing {

namespace {
// Succeeds only when the whole string is a number: "12x" stops at the x, so the end pointer
// differs and the result is false, though `out` already holds 12. Empty text and values too large
// for int give an error code and leave `out` as it was. A minus sign is accepted, so callers check
// the range themselves.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
// from_chars takes no minus sign for an unsigned type, so "-1" fails here instead of wrapping to a
// huge value as strtoull would let it. A number past 64 bits fails too.
bool ParseU64(const std::string& s, std::uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
bool ParseFloat(const std::string& s, float& out) {
    // Needed because strtof on empty text converts nothing and leaves `end` at the start, which is
    // also the end of the string: the check below would take that for a valid 0.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // strtof also reads "inf" and "nan", and returns infinity on overflow, so reaching the end of
    // the text is not enough; isfinite turns those away.
    return end == s.c_str() + s.size() && std::isfinite(out);
}
}  // namespace

// The names are the same words that --build-mode accepts, so a printed mode can be passed back as
// a flag value.
const char* BuildModeName(BuildMode mode) {
    switch (mode) {
        case BuildMode::Develop: return "Develop";
        case BuildMode::Test: return "Test";
        case BuildMode::Release: return "Release";
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets a compiler
    // warn when a new mode has no name.
    return "Release";
}

// The adjacent literals join into one static string, so the caller never frees it. Nothing ties
// this text to Parse: a new flag needs its branch there and its own entry here and in Help.
const char* LaunchOptions::Usage() {
    return "usage: sewing [--headless] [--frames N] [--fixed-dt S] [--data-dir DIR]\n"
           "              [--screenshot FILE] [--seed N] [--build-mode Develop|Test|Release]\n"
           "              [--level N] [--levels N] [--autoplay] [--autoplay-game N] [--ui-demo]\n"
           "              [--verbose] [--help]\n"
           "              [--sdk-cohort NAME] [--sdk-premium] [--sdk-completion immediate|frame|manual]\n"
           "              [--sdk-rewarded earned|closed|unavailable] [--sdk-log]\n";
}

const char* LaunchOptions::Help() {
    return "usage: sewing [flags]\n"
           "A sewing puzzle game: drag the thread through the holes of a torn toy.\n"
           "\n"
           "  --headless            no window; frames are drawn by SDL's software renderer. Also\n"
           "                        chosen, with a message, when no display can be reached. A\n"
           "                        headless run without --frames or --level lets the scripted\n"
           "                        player play the current level, then ends.\n"
           "  --frames N            stop after N frames\n"
           "  --fixed-dt S          every frame advances the clocks by exactly S seconds\n"
           "  --data-dir DIR        folder for saves, stored preferences and the log (created when\n"
           "                        missing) instead of the platform's one\n"
           "  --screenshot FILE     write the last frame when the run ends: FILE.png or FILE.jpg\n"
           "  --seed N              seed the global random generator\n"
           "  --build-mode MODE     Develop, Test or Release (the shipped content says Release);\n"
           "                        developer keyboard shortcuts are live only in Develop\n"
           "  --level N             play regular level N (from 1) alone; drag the thread head with\n"
           "                        the mouse. Without it the game plays the current level of the\n"
           "                        saved progress, and each win moves on to the next level,\n"
           "                        credits its coins and saves the progress\n"
           "  --levels N            without --level: end the run after N levels (headless runs\n"
           "                        play one unless told; a window goes on)\n"
           "  --autoplay            a scripted player plays the level (the current one unless\n"
           "                        --level is given); the run prints\n"
           "                        \"level N: win|lose, S stars, T s\" (or \"level N: unfinished\"\n"
           "                        when --frames ends it first) and exits 0 on a win; with\n"
           "                        --screenshot the run goes on 3 s, through the toy's swing\n"
           "  --autoplay-game N     a scripted player boots the game and plays N levels through its\n"
           "                        screens, pressing the buttons with a finger (Play; the\n"
           "                        multiplier bar on every third level, no thanks on the others;\n"
           "                        restart after a loss; try, then close, on the new-skin and\n"
           "                        skins windows; a bonus level offered is played) and sewing\n"
           "                        each level as --autoplay does. It prints\n"
           "                        \"level I: win, S stars, +C coins\" per level (\"bonus level B:\n"
           "                        ...\" for a bonus level, which does not count) and then\n"
           "                        \"saved: level index L, C coins, H hints\" read back from the\n"
           "                        save file; exits 0 when all N levels were won\n"
           "  --ui-demo             show the interface demo: a window with a title, a toggle, three\n"
           "                        tabs, a scroll view of 30 cells and a button\n"
           "  --verbose             show every log line on the console, not only errors; the\n"
           "                        whole log is always written to sewing.log in the data folder\n"
           "  --help                print this text\n"
           "\n"
           "The simulated publisher SDK (ads, cohorts, purchases) follows\n"
           "content/settings/SimulatedSdkSettings.json; these flags override it:\n"
           "  --sdk-cohort NAME     the player's A/B cohort (exact name, e.g. 30_NewBonus)\n"
           "  --sdk-premium         the player owns no-ads: no banner, no no-ads offer\n"
           "  --sdk-completion M    when ads and purchases answer: immediate (inside the call),\n"
           "                        frame (the next frame) or manual (never by themselves;\n"
           "                        whatever waits for an ad keeps waiting)\n"
           "  --sdk-rewarded R      every rewarded video: earned, closed (ends without a reward)\n"
           "                        or unavailable\n"
           "  --sdk-log             print every SDK call (frame, operation, placement or event,\n"
           "                        arguments) when the run ends\n"
           "\n"
           "Exit codes: 0 success (a won level; with --autoplay-game every level won), 1 a lost\n"
           "or unfinished level, a failed check of --autoplay-game or a failed screenshot, 2 a\n"
           "bad flag or value, an unknown level or a data folder that cannot be created.\n";
}

// An override that was not given leaves the setting alone, so this must run after the settings are
// loaded or the loaded values would replace the overrides.
void LaunchOptions::ApplySdkOverrides(services::SimulatedSdkSettings& settings) const {
    if (sdkCohort) settings.cohort = *sdkCohort;
    // A plain bool can only switch this on: without the flag, a premium setting that is already
    // true stays true.
    if (sdkPremium) settings.premium = true;
    if (sdkCompletion) settings.completionMode = *sdkCompletion;
    if (sdkRewarded) {
        settings.rewardedOutcome = *sdkRewarded;
        settings.rewardedQueue.clear();  // every video, not only those after the asset's queue
    }
}

// `out` is not reset first, so fields without a flag keep what the caller put there, and a
// repeated flag takes its last value. After a false return `out` may be half filled, even with the
// rejected number, and should not be used.
bool LaunchOptions::Parse(const std::vector<std::string>& args, LaunchOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value whatever it looks like: in "--frames --headless"
        // the second word is read as the frame count and refused as a number.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moving the loop's own index keeps the value from being read as a flag. With
            // {"--level", "3", "--autoplay"}, i goes from 0 to 1 here, and the loop's step then
            // lands on 2.
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad flag later in the list still makes the call
            // fail.
            out.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Zero is refused because in this field it means no limit. The range test comes
            // second, so it only sees a number that parsed.
            if (!ParseInt(v, out.frames) || out.frames <= 0) {
                error = "--frames needs a whole number above 0, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--fixed-dt") {
            if (!value(v)) return false;
            // The upper bound is inclusive: 1 passes and 1.5 does not. Zero would select the real
            // clock, so it cannot be asked for as a step.
            if (!ParseFloat(v, out.fixedDt) || !(out.fixedDt > 0.0f) || out.fixedDt > 1.0f) {
                error = "--fixed-dt needs seconds above 0 and at most 1, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            // An empty folder is how the field says "use the platform's", so an explicit empty
            // value is an error rather than a silent default.
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            out.dataDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            // Checked now because the picture is written only when the run ends; a wrong extension
            // would otherwise surface after the whole run.
            if (!render::RenderTarget::IsScreenshotName(v)) {
                error = "--screenshot writes .png or .jpg files, not \"" + v + "\"";
                return false;
            }
            out.screenshot = v;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // Parsed into a local so the optional is set only on success, which keeps "--seed 0"
            // distinct from no seed at all.
            std::uint64_t s = 0;
            if (!ParseU64(v, s)) {
                error = "--seed needs a whole number of 0 or more, not \"" + v + "\"";
                return false;
            }
            out.seed = s;
        } else if (a == "--build-mode") {
            if (!value(v)) return false;
            // The match is exact and case-sensitive: "release" is refused.
            if (v == "Develop") out.buildMode = BuildMode::Develop;
            else if (v == "Test") out.buildMode = BuildMode::Test;
            else if (v == "Release") out.buildMode = BuildMode::Release;
            else {
                error = "--build-mode is Develop, Test or Release, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--level") {
            if (!value(v)) return false;
            // Only the lower bound is known here. A number past the last level passes, and
            // BuildLevel reports it as not found when the scene is built.
            if (!ParseInt(v, out.level) || out.level < 1) {
                error = "--level needs a level number from 1, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--levels") {
            if (!value(v)) return false;
            if (!ParseInt(v, out.levels) || out.levels < 1) {
                error = "--levels needs a count from 1, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--autoplay-game") {
            if (!value(v)) return false;
            if (!ParseInt(v, out.autoplayGame) || out.autoplayGame < 1) {
                error = "--autoplay-game needs a count from 1, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--ui-demo") {
            out.uiDemo = true;
        } else if (a == "--verbose") {
            out.verbose = true;
        } else if (a == "--sdk-cohort") {
            if (!value(v)) return false;
            // Stored unchecked, since this parser has no list of cohort names.
            out.sdkCohort = v;
        } else if (a == "--sdk-premium") {
            out.sdkPremium = true;
        } else if (a == "--sdk-completion") {
            if (!value(v)) return false;
            // Stays unset unless the flag is given, which is how ApplySdkOverrides knows to keep
            // the asset's own mode.
            if (v == "immediate") out.sdkCompletion = services::CompletionMode::Immediate;
            else if (v == "frame") out.sdkCompletion = services::CompletionMode::NextFrame;
            else if (v == "manual") out.sdkCompletion = services::CompletionMode::Manual;
            else {
                error = "--sdk-completion is immediate, frame or manual, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--sdk-rewarded") {
            if (!value(v)) return false;
            if (v == "earned") out.sdkRewarded = services::RewardedOutcome::Earned;
            else if (v == "closed") out.sdkRewarded = services::RewardedOutcome::NotEarned;
            else if (v == "unavailable") out.sdkRewarded = services::RewardedOutcome::Unavailable;
            else {
                error = "--sdk-rewarded is earned, closed or unavailable, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--sdk-log") {
            out.sdkLog = true;
        } else {
            // Flags are compared as whole strings, so stray words and the joined form "--level=3"
            // end up here too.
            error = "unknown flag \"" + a + "\"";
            return false;
        }
    }
    // Tested after the loop so the order of the flags does not matter. With --level, BuildMain
    // would build the single level and never create the game player, yet LevelExitCode would still
    // ask that player and return 1 even after a win.
    if (out.autoplayGame > 0 && (out.level > 0 || out.uiDemo)) {
        error = "--autoplay-game plays the game's own levels: it does not go with --level or --ui-demo";
        return false;
    }
    // --level together with --ui-demo gets through; BuildMain looks at the level first, so the
    // level is what plays.
    return true;
}

}  // namespace Sewing
