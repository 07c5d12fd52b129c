#pragma once
// A record that writes itself to a binary writer and fills itself from a binary reader.
// Records read with SerializationUtils::ReadList also need a default constructor.
#include "toolkit/core/Serialization/BinaryReader.h"
#include "toolkit/core/Serialization/BinaryWriter.h"

namespace KestruneTools {

class IBinarySerializable {
public:
    virtual ~IBinarySerializable() = default;
    virtual void Write(BinaryWriter& bw) const = 0;
    virtual void Read(BinaryReader& br) = 0;
};

}  // namespace KestruneTools
