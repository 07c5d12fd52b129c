#pragma once
// Display names for simulated players: a random one, or a stable one per numeric id. The names
// are the `options` of the nickname settings asset (content/settings/NicknameGenerator.json),
// loaded on first use like every settings asset; a new record holds the built-in list (473
// entries, some repeated so that they come up more often), which the asset's list replaces.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KestruneTools {

class NicknameGenerator : public SettingsScriptable<NicknameGenerator> {
public:
    NicknameGenerator();

    // A uniformly random entry (the engine's global random); none for an empty list.
    static std::optional<std::string> GetRandomNickname();
    // The entry at |low 32 bits of id as a signed integer| modulo the count (the magnitude is
    // taken in 64 bits, so -2^31 maps to 2^31). Throws std::out_of_range for an empty list.
    static std::string GetNickname(std::int64_t id);

    std::vector<std::string> options;

    BOOST_DESCRIBE_CLASS(NicknameGenerator, (), (options), (), ())
};

}  // namespace KestruneTools
