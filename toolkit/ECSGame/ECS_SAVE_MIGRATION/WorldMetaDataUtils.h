#pragma once
// The eight primitive kinds a save can hold, in their fixed order, with their encoders and
// decoders; and the build's saved types, found in the type registry.
#include "platform/reflect/Registry.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/FieldMap.h"
#include "toolkit/core/Serialization/BinaryReader.h"
#include "toolkit/core/Serialization/BinaryWriter.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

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

    // The build's saved types, in registry order:
    // - componentTypes: structs registered with ecs::IComponentData among their interfaces;
    // - bufferItemTypes: likewise with ecs::IBufferElementData;
    // - serializedStructs: structs registered Serializable() that some saved record holds in
    //   a field (found by repeated passes, last candidate first);
    // - enumTypes: registered enums that some saved record holds in a field;
    // - allStructTypes: components, list elements, then serializable structures.
    struct SavedTypes {
        std::vector<const reflect::TypeInfo*> componentTypes;
        std::vector<const reflect::TypeInfo*> bufferItemTypes;
        std::vector<const reflect::TypeInfo*> serializedStructs;
        std::vector<const reflect::TypeInfo*> enumTypes;
        std::vector<const reflect::TypeInfo*> allStructTypes;
        std::unordered_set<const reflect::TypeInfo*> records;  // allStructTypes as a set
    };
    // Found in the type registry on first use, and again after more types were registered.
    static const SavedTypes& Types();
    // The registry the saved types come from (null: reflect::Registry::Default()). The types
    // are found again on next use; register every saved type before that.
    static void SetTypeRegistry(reflect::Registry* registry);
    static reflect::Registry& TypeRegistry();

    // The instance fields that are saved, in declaration order.
    static const std::vector<reflect::Field>& GetFieldsToSerialize(const reflect::TypeInfo& type);

    // Checks every saved type; appends one line per problem to report (when given).
    static bool IsCurrentMetaValid(std::string* report);
    // A primitive kind of the eight, a registered enum, or a saved record whose fields pass.
    static bool TypeAllowed(const reflect::TypeInfo& type, std::string* report);
    // A saved record whose fields all pass TypeAllowed (checked in order, up to the first
    // that fails).
    static bool SerializedStructDataTypeAllowed(const reflect::TypeInfo& type, std::string* report);
};

}  // namespace KestruneTools::ECSGame
