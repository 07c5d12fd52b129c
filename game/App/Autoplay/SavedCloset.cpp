/*
 * Loads a save into version-independent records and totals the closet's toys over the
 * "Brodix.ToyInfo" buffers of all entities. Loading can fail by an exception or by an empty
 * result, and both become an error text with no value returned.
 */
#include "game/App/Autoplay/SavedCloset.h"

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"

#include <exception>

namespace Brodix::Autoplay {

std::optional<SavedCloset> SavedCloset::Read(const std::filesystem::path& file, std::string& error) {
    using KestruneTools::ECSGame::UnversionedWorldData;
    std::optional<UnversionedWorldData> world;
    try {
        world = UnversionedWorldData::LoadVersionIndependant(file);
    } catch (const std::exception& ex) {
        error = "the save " + file.string() + " is unreadable: " + ex.what();
        return std::nullopt;
    }
    if (!world) {
        error = "no readable save at " + file.string();
        return std::nullopt;
    }
    SavedCloset closet;
    for (const auto& entity : world->entities) {
        for (const auto& [name, list] : entity.buffers) {
            if (name != "Brodix.ToyInfo") continue;
            for (const auto& toy : list) {
                const auto* value = toy.Find("starsCount");
                // Null when the field is absent or not a 32-bit integer; such a toy still counts
                // in `toys` but not in `played` or `stars`.
                const std::int32_t* stars = value ? value->Get<std::int32_t>() : nullptr;
                ++closet.toys;
                if (stars && *stars > 0) {
                    ++closet.played;
                    closet.stars += *stars;
                }
            }
        }
    }
    return closet;
}

}  // namespace Brodix::Autoplay
