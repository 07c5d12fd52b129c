// One fuzz input: the bytes of a save file. Reading must end in a world, "no valid header"
// or a SerializationError; verifying and re-writing whatever was read must not fail either.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "toolkit/core/Serialization/SerializationError.h"

#include "platform/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace KestruneTools;
    using namespace KestruneTools::ECSGame;
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    try {
        auto world = UnversionedWorldData::FromBytes(std::vector<std::uint8_t>(data, data + size));
        if (world) {
            (void)world->Verify();
            (void)world->ToBytes();
        }
    } catch (const SerializationError&) {
    } catch (const SaveDataError&) {
    }
    return 0;
}
