/*
 * Takes two balances out of a save without touching a running world. The loader turns the file
 * into entities with named components; each record is then found by its reflected full type name,
 * and its field by name and value type. Both balances have to be present: a failed load or one
 * missing value gives no result at all, with the reason left in error.
 */
#include "game/App/Monkey/SavedBalances.h"

#include "game/App/TipsCount.h"
#include "platform/reflect/TypeOf.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "toolkit/ECSGame/PlayerMoney.h"

#include <exception>

namespace Brodix {

namespace {
using KestruneTools::ECSGame::UnversionedValue;
using KestruneTools::ECSGame::UnversionedWorldData;

// The field of the one entity holding `component`; null when no entity or no such field.
const UnversionedValue* FindField(const UnversionedWorldData& data, const std::string& component,
                                  const char* field) {
    for (const auto& entity : data.entities) {
        // The first entity with the component decides. If its map has no such field, the search
        // ends with null and later entities are not tried.
        if (const auto* map = entity.components.Find(component)) return map->Find(field);
    }
    return nullptr;
}
}  // namespace

std::optional<SavedBalances> SavedBalances::Read(const std::filesystem::path& path, std::string& error) {
    std::optional<UnversionedWorldData> data;
    try {
        data = UnversionedWorldData::LoadVersionIndependant(path);
    } catch (const std::exception& e) {
        // A throwing load and an empty result are told apart, so each leaves its own message.
        error = std::string("the save cannot be read: ") + e.what();
        return std::nullopt;
    }
    if (!data) {
        error = "no readable save at " + path.string();
        return std::nullopt;
    }
    const std::string moneyName(reflect::TypeOf<KestruneTools::ECSGame::Player::Money::PlayerMoney>().FullName());
    const std::string tipsName(reflect::TypeOf<::TipsCount>().FullName());
    const UnversionedValue* amount = FindField(*data, moneyName, "amount");
    const UnversionedValue* count = FindField(*data, tipsName, "count");
    const double* coins = amount ? amount->Get<double>() : nullptr;
    const std::int32_t* hints = count ? count->Get<std::int32_t>() : nullptr;
    // When both balances are missing, only the coin message is reported.
    if (!coins || !hints) {
        error = !coins ? "the save holds no coin balance" : "the save holds no hint balance";
        return std::nullopt;
    }
    // The hint count is read as 32 bits and widened here to the 64-bit field.
    return SavedBalances{*coins, *hints};
}

}  // namespace Brodix
