#pragma once
// The eight primitive kinds a save can hold, in their fixed order, with their encoders and
// decoders.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/FieldMap.h"
#include "toolkit/core/Serialization/BinaryReader.h"
#include "toolkit/core/Serialization/BinaryWriter.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace KestruneTools::ECSGame {

enum class PrimitiveKind { Boolean, Byte, Char, Decimal, Double, Single, Int32, Int64 };

class WorldMetaDataUtils {
public:
    struct Primitive {
        PrimitiveKind kind;
        const char* fullName;
        const char* shortName;
    };
    // Table order: Boolean, Byte, Char, Decimal, Double, Single, Int32, Int64.
    static const std::array<Primitive, 8>& AllowedPrimitiveTypes();

    static bool PrimitiveTypeIsAllowed(std::string_view typeFullName);
    static std::optional<PrimitiveKind> GetPrimitiveType(std::string_view typeFullName);
    // The primitive kind a value holds, if it holds one.
    static std::optional<PrimitiveKind> KindOf(const UnversionedValue& value);
    // The zero value of a kind.
    static UnversionedValue DefaultOf(PrimitiveKind kind);

    // Throws SaveDataError when the value is not a primitive scalar.
    static void WritePrimitive(BinaryWriter& writer, const UnversionedValue& value);
    // Throws SerializationError for a name that is none of the eight kinds.
    static UnversionedValue ReadPrimitive(BinaryReader& reader, std::string_view typeFullName);
    // Fewest bytes one value of the kind takes in a file.
    static std::size_t MinByteSize(PrimitiveKind kind);
};

}  // namespace KestruneTools::ECSGame
