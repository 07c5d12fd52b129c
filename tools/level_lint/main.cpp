// level_lint [level names...]: checks levels against the sewing rules; without names, every
// shipped regular level, every easier level, every regular-mode bonus level, every nails level,
// every ordered-holes level (the variants' own rules are added to theirs) and every dot-to-dot
// level (which has rules of its own). Prints each problem as "<level>: <problem>" and exits 1
// when any level fails.
#include "game/Sewing/LevelLinter.h"
#include "game/Sewing/Nails/NailsLevelLinter.h"
#include "game/Sewing/Nails/NailsRegistration.h"
#include "game/Sewing/Nails/SewingNailsManager.h"
#include "game/Sewing/SewChain/SewChainLevelLinter.h"
#include "game/Sewing/SewChain/SewChainManager.h"
#include "game/Sewing/SewChain/SewChainRegistration.h"
#include "game/Sewing/StarChain/StarChainLevelLinter.h"
#include "game/Sewing/StarChain/StarChainManager.h"
#include "game/Sewing/StarChain/StarChainRegistration.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    PointNumbers::RegisterNailsTypes(reflect::Registry::Default());
    Sewing::RegisterSewChainTypes(reflect::Registry::Default());
    Sewing::RegisterStarChainTypes(reflect::Registry::Default());
    engine::Engine eng;

    std::vector<std::string> levels(argv + 1, argv + argc);
    if (levels.empty()) {
        levels = Sewing::LevelLinter::RegularLevels();
        for (std::string& name : Sewing::LevelLinter::EasierLevels()) levels.push_back(std::move(name));
        for (const char* prefix : Sewing::LevelLinter::kRegularBonusPrefixes)
            for (std::string& name : Sewing::LevelLinter::NumberedLevels(prefix)) levels.push_back(std::move(name));
        for (std::string& name : PointNumbers::NailsLevelLinter::Levels()) levels.push_back(std::move(name));
        for (std::string& name : Sewing::SewChainLevelLinter::Levels()) levels.push_back(std::move(name));
        for (std::string& name : Sewing::StarChainLevelLinter::Levels()) levels.push_back(std::move(name));
    }
    if (levels.empty()) {
        std::fputs("level_lint: no levels found\n", stderr);
        return 1;
    }
    int failed = 0;
    for (const std::string& level : levels) {
        const bool nails = level.find(Sewing::SewingNailsManager::kLevelPrefix) != std::string::npos;
        const bool sewChain = level.find(Sewing::SewChainManager::kLevelPrefix) != std::string::npos;
        const bool dots = level.find(Sewing::StarChainManager::kLevelPrefix) != std::string::npos;
        const auto problems = dots       ? Sewing::StarChainLevelLinter::Check(level)
                              : nails    ? PointNumbers::NailsLevelLinter::Check(level)
                              : sewChain ? Sewing::SewChainLevelLinter::Check(level)
                                         : Sewing::LevelLinter::Check(level);
        for (const auto& p : problems) fmt::print("{}: {}\n", level, p);
        if (!problems.empty()) ++failed;
    }
    fmt::print("level_lint: {} of {} levels pass\n", levels.size() - static_cast<std::size_t>(failed), levels.size());
    return failed == 0 ? 0 : 1;
}
