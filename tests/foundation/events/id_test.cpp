/*
 * Checks the arithmetic of ID, a 32-bit number in which a child normally holds its parent's bits
 * above its own index. Tables of cases cover the indexers that build a child and isa, which finds
 * ancestors. The other tests cover super, the checked conversion from integers, the integer views
 * and the ordering. Zero is the value of ID::none, and several cases pin down how it behaves.
 */
#include "foundation/events/id.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct IndexCase {
    std::uint32_t parent;
    // 64 bits wide, so that it can hold each signed and each unsigned 32-bit index.
    std::int64_t index;
    bool isSigned;
    std::uint32_t expected;
};

ID Index(const IndexCase& c) {
    const ID parent(c.parent);
    // The cast picks the overload, and the two differ from 256 on: parent 1 with index 300 gives
    // 0x01012C signed and 0x012C unsigned. In the unsigned result the parent's bit is lost in the
    // index, since 0x0100 or'ed with 0x012C is 0x012C.
    return c.isSigned ? parent[static_cast<std::int32_t>(c.index)] : parent[static_cast<std::uint32_t>(c.index)];
}

TEST(ID, IndexersShiftAndOrInTheChildIndex) {
    const IndexCase cases[] = {
        {1, 3, true, 0x0103},
        {1, 3, false, 0x0103},
        {1, 255, true, 0x01FF},
        {1, 300, false, 0x012C},       // unsigned: always 8 bits
        {1, 256, true, 0x010100},      // signed: 16 bits from 256
        {1, 300, true, 0x01012C},
        {1, 512, true, 0x01000200},    // 24 bits from 512
        {1, 768, true, 0x0301},        // no shift from 768
        {1, 800, true, 0x0321},
        {0x0A01, 5, true, 0x0A0105},
        {0x01020304, 1, false, 0x02030401},  // the top byte is shifted out
        {1, -1, true, 0xFFFFFFFF},     // a negative index is or'ed in as 32 bits
    };
    for (const IndexCase& c : cases) {
        EXPECT_EQ(Index(c).mID(), c.expected)
            << std::hex << c.parent << (c.isSigned ? " signed [" : " unsigned [") << std::dec << c.index << "]";
    }
}

TEST(ID, SuperIsTheParentId) {
    EXPECT_EQ(ID(0x0103U).super(), ID(1U));
    EXPECT_EQ(ID(1U).super(), ID::none);
    EXPECT_EQ(ID::none.super(), ID::none);
    EXPECT_EQ(ID(0x0A0101U).super().super(), ID(0x0AU));
}

TEST(ID, IsaIsTrueOnlyForProperAncestors) {
    struct Case {
        std::uint32_t id;
        std::uint32_t ancestor;
        bool expected;
    };
    // An id is not its own ancestor. Zero counts as an ancestor of the nonzero ids tried here, but
    // not of itself.
    const Case cases[] = {
        {0x0A0101, 0x0A01, true}, {0x0A0101, 0x0A, true}, {0x0A0101, 0x0B, false},
        {0x0A0101, 0x0A0101, false}, {0x0A01, 0x0A0101, false}, {0, 0, false},
        {5, 0, true}, {0x0100, 0, true}, {0x0100, 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ID(c.id).isa(ID(c.ancestor)), c.expected) << std::hex << c.id << " isa " << c.ancestor;
    }
}

// From gives an empty optional for zero, while the plain constructor accepts zero and yields
// ID::none.
TEST(ID, CheckedConversionRefusesZero) {
    EXPECT_FALSE(ID::From(0U).has_value());
    EXPECT_FALSE(ID::From(0).has_value());
    EXPECT_EQ(ID::kZeroError, "top level id cannot be 0");
    EXPECT_EQ(ID::From(5), ID(5U));
    EXPECT_EQ(ID::From(-1), ID(0xFFFFFFFFU));
    EXPECT_EQ(ID(0U), ID::none);
    EXPECT_EQ(ID(), ID::none);
}

TEST(ID, IntegerViewsKeepTheBits) {
    const ID high(0xFFFFFFFEU);
    EXPECT_EQ(static_cast<std::uint32_t>(high), 0xFFFFFFFEU);
    EXPECT_EQ(static_cast<std::int32_t>(high), -2);
    EXPECT_EQ(high.GetHashCode(), -2);
    EXPECT_EQ(ID(0x0109U).GetHashCode(), 0x0109);
}

TEST(ID, CompareToOrdersUnsignedValues) {
    EXPECT_EQ(ID(0x80000000U).CompareTo(ID(1U)), 1);  // negative when read as signed
    EXPECT_EQ(ID(1U).CompareTo(ID(0x80000000U)), -1);
    EXPECT_EQ(ID(7U).CompareTo(ID(7U)), 0);
    EXPECT_TRUE(ID(7U) == ID(7U));
    EXPECT_TRUE(ID(7U) != ID(8U));
}

}  // namespace
