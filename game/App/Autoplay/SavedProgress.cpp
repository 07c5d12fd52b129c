/*
 * Loads a save into version-independent records and picks three numbers out of it by record and
 * field name. FindRecord locates a record whatever its namespace, and Whole brings its number to
 * int64 whatever numeric type it was saved with. A failed load or a single missing number ends the
 * read with an error, so a caller never gets partly filled progress.
 */
#include "game/App/Autoplay/SavedProgress.h"

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string_view>

namespace Brodix::Autoplay {

namespace {

using KestruneTools::ECSGame::FieldMap;
using KestruneTools::ECSGame::UnversionedValue;
using KestruneTools::ECSGame::UnversionedWorldData;

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The first record whose full name ends with ".<shortName>" (or is it).
const FieldMap* FindRecord(const UnversionedWorldData& world, std::string_view shortName) {
    // The leading dot makes the match stop at a name boundary: "Brodix.PlayerMoney" fits
    // "PlayerMoney", while "Brodix.OldPlayerMoney" does not.
    const std::string dotted = "." + std::string(shortName);
    for (const auto& entity : world.entities)
        for (const auto& [name, record] : entity.components)
            if (name == shortName || EndsWith(name, dotted)) return &record;
    return nullptr;
}

// A saved number as a whole number; none for another kind or a value outside int64.
std::optional<std::int64_t> Whole(const UnversionedValue* value) {
    if (!value) return std::nullopt;
    // Each stored type is asked for in turn, since Get answers only for the type the value really
    // holds. Integers return at once and never pass through double, which would lose digits above
    // 2^53.
    if (const auto* v = value->Get<std::int32_t>()) return *v;
    if (const auto* v = value->Get<std::int64_t>()) return *v;
    if (const auto* v = value->Get<std::uint8_t>()) return *v;
    double d = 0;
    if (const auto* v = value->Get<double>()) {
        d = *v;
    } else if (const auto* f = value->Get<float>()) {
        d = *f;
    } else {
        return std::nullopt;
    }
    // A float outside int64 (or NaN) has no whole value.
    if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18) return std::nullopt;
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    // The 9.2e18 bound lies just inside the int64 limit of about 9.223e18, so the rounding cannot
    // overflow.
    return static_cast<std::int64_t>(std::llround(d));
}

}  // namespace

std::optional<SavedProgress> SavedProgress::Read(const std::filesystem::path& file, std::string& error) {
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
    struct Field {
        const char* record;
        const char* field;
        std::int64_t SavedProgress::*out;
    };
    SavedProgress progress;
    for (const Field& f : {Field{"PlayerMoney", "amount", &SavedProgress::coins},
                           Field{"TipsCount", "count", &SavedProgress::hints},
                           Field{"LocationsData", "currLocationInd", &SavedProgress::levelIndex}}) {
        // The pointer leads into `world`, which must stay alive until the value has been read.
        const FieldMap* record = FindRecord(*world, f.record);
        const std::optional<std::int64_t> value = record ? Whole(record->Find(f.field)) : std::nullopt;
        if (!value) {
            error = std::string("the save holds no ") + f.record + "." + f.field;
            return std::nullopt;
        }
        progress.*f.out = *value;
    }
    return progress;
}

}  // namespace Brodix::Autoplay
