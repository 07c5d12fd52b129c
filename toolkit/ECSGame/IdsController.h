#pragma once
// Hands out entity ids: they start at 1 and are never handed out twice within one world.
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/Id.h"
#include "toolkit/ECSGame/Ids.h"

#include <cstdint>

namespace KestruneTools::ECSGame {

class IdsController : public Controller {
public:
    IdsController();
    ~IdsController() override;

    // The latest constructed controller (null once it is gone).
    static IdsController* instance;

    // The Ids entity, or the null entity.
    static ecs::Entity e();
    static Id CreateId();
    // The last entity visited holding that id; the null entity for -1 or when none has it.
    static ecs::Entity GetEntity(std::int64_t id);
    static void RemoveEntity(std::int64_t id);
};

namespace IdsUtils {
// -1 for the null entity or an entity without an Id.
std::int64_t GetId(ecs::Entity e);
}  // namespace IdsUtils

}  // namespace KestruneTools::ECSGame
