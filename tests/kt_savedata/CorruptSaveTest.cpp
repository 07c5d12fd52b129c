// Reading damaged saves: every truncation and thousands of seeded byte flips of a full save
// must end in a clean result or a SerializationError: no crash, no hang, and no allocation
// out of proportion to the file's size.
#include "tests/kt_savedata/CurrentSchemaTable.h"
#include "tests/support/AllocationCounter.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "toolkit/core/Serialization/SerializationError.h"

#include "platform/base/Random.h"

#include <gtest/gtest.h>

using namespace KestruneTools;
using namespace KestruneTools::ECSGame;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A full world of the current schema: every component on its own entity, every list with
// three elements, values that differ from each other.
UnversionedWorldData FullWorld() {
    UnversionedWorldData w;
    w.meta = SaveTestData::CurrentSchemaTable();
    int n = 1;
    auto value = [&](const std::string& type) -> UnversionedValue {
        ++n;
        if (const auto* e = w.meta.GetEnumMeta(type)) return e->values[static_cast<std::size_t>(n) % e->values.size()];
        switch (*WorldMetaDataUtils::GetPrimitiveType(type)) {
            case PrimitiveKind::Boolean: return n % 2 == 0;
            case PrimitiveKind::Int32: return std::int32_t{n * 1000003};
            case PrimitiveKind::Int64: return std::int64_t{n} * 0x100000001LL;
            case PrimitiveKind::Single: return static_cast<float>(n) / 3.f;
            case PrimitiveKind::Double: return static_cast<double>(n) / 7.0;
            default: return std::uint8_t{0};
        }
    };
    auto record = [&](const SerializedStructMetaData& d) {
        FieldMap m;
        for (const auto& f : d.fields) m.Set(f.name, value(f.typeFullName));
        return m;
    };
    for (const auto& c : w.meta.components) w.entities.emplace_back().components.Add(c.fullName, record(c));
    for (const auto& b : w.meta.buffers) {
        auto& e = w.entities.emplace_back();
        e.components.Add("Brodix.RateUsData", record(*w.meta.GetComponentMeta("Brodix.RateUsData")));
        e.buffers.Add(b.fullName, {record(b), record(b), record(b)});
    }
    return w;
}

// Parses; true when it read a world, false when the header was invalid. Anything but a
// SerializationError escapes and fails the test.
bool Parse(const Bytes& bytes) {
    try {
        auto w = UnversionedWorldData::FromBytes(bytes);
        if (w) (void)w->Verify();
        return w.has_value();
    } catch (const SerializationError&) {
        return false;
    }
}

class CorruptSave : public ::testing::Test {
protected:
    void SetUp() override { valid_ = FullWorld().ToBytes(); }
    void Track(const Bytes& b) {
        alloc_counter::largest = 0;
        alloc_counter::trackLargest = true;
        Parse(b);
        alloc_counter::trackLargest = false;
        EXPECT_LE(alloc_counter::largest.load(), 32 * b.size() + 4096) << "allocation out of proportion";
    }
    Bytes valid_;
};

}  // namespace

TEST_F(CorruptSave, FullWorldRoundTripsByteForByte) {
    auto back = UnversionedWorldData::FromBytes(valid_);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ToBytes(), valid_);
    EXPECT_TRUE(back->Verify().first);
}

TEST_F(CorruptSave, EveryTruncationFailsCleanly) {
    for (std::size_t len = 0; len < valid_.size(); ++len) {
        const Bytes cut(valid_.begin(), valid_.begin() + static_cast<std::ptrdiff_t>(len));
        EXPECT_FALSE(Parse(cut)) << "length " << len;
    }
}

TEST_F(CorruptSave, SeededByteFlipsNeverCrashOrOverAllocate) {
    engine::Random::Seed(20240611);
    for (int round = 0; round < 4000; ++round) {
        Bytes b = valid_;
        const int flips = engine::Random::Range(1, 5);
        for (int i = 0; i < flips; ++i) {
            const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(b.size())));
            b[at] = static_cast<std::uint8_t>(engine::Random::Range(0, 256));
        }
        if (round % 8 == 0) {
            Track(b);
        } else {
            Parse(b);
        }
    }
}

TEST_F(CorruptSave, HugeCountsAreRejectedBeforeAllocating) {
    // Every 4-byte window set to a large count: whatever it hits, nothing big is allocated.
    for (std::size_t at = 8; at + 4 <= valid_.size(); at += 3) {
        Bytes b = valid_;
        b[at] = 0xF0;
        b[at + 1] = 0xFF;
        b[at + 2] = 0xFF;
        b[at + 3] = 0x7F;
        Track(b);
    }
}
