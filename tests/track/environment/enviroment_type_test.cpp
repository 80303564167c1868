/*
 * Checks a value that combines one style bit mask per city, Generic and Rio, with a bit mask of
 * lane layouts. Small helpers build such values, and tables of cases pin how they contain, hash,
 * equal and order one another. The rest covers adding and removing bits, the text form and the two
 * ways of numbering cities. Equality and hash must agree because the type serves as a key in
 * hashed containers.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "support/log_capture.h"
#include "track/environment/enviroment_type.h"

namespace {

using Generic = EnviromentStyleGeneric;
using Rio = EnviromentStyleRio;
using Lanes = EnviromentLaneWidth;

// The masks are added to an empty value, so a None leaves that city or the lanes at zero.
EnviromentType Type(Generic generic, Rio rio, Lanes lanes) {
    EnviromentType type;
    type.AddStyle(EnviromentCity::Generic, generic);
    type.AddStyle(EnviromentCity::Rio, rio);
    type.SetLanes(lanes);
    return type;
}
// The enum type of the first argument selects the city; the other city's mask stays None.
EnviromentType Type(Generic generic, Lanes lanes = Lanes::None) { return Type(generic, Rio::None, lanes); }
EnviromentType Type(Rio rio, Lanes lanes = Lanes::None) { return Type(Generic::None, rio, lanes); }

// Joins the bits but keeps the enum type, so that a combined mask still selects the right Type
// overload.
constexpr Generic operator|(Generic a, Generic b) {
    return static_cast<Generic>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Rio operator|(Rio a, Rio b) { return static_cast<Rio>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)); }
constexpr Lanes operator|(Lanes a, Lanes b) { return static_cast<Lanes>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)); }

// The question is whether a contains b, and the order matters: an empty b is in everything, while
// an empty a holds only another empty value.
struct ContainsCase {
    const char* name;
    EnviromentType a;
    EnviromentType b;
    bool contains;
};

TEST(EnviromentType, ContainsSharesAStyleInEveryNamedCityAndALaneLayout) {
    // A zero mask in b asks for nothing, and a non-zero one needs just one shared bit. So Park
    // with Moderno and Colonial contains plain Colonial: Generic is not asked and Colonial is
    // shared. City alone does not contain Moderno, since its Rio mask is zero.
    const ContainsCase cases[] = {
        {"sharing Beach", Type(Generic::City | Generic::Beach), Type(Generic::Beach | Generic::Forest), true},
        {"sharing Beach, reversed", Type(Generic::Beach | Generic::Forest), Type(Generic::City | Generic::Beach), true},
        {"no common style", Type(Generic::City), Type(Generic::Beach), false},
        {"no lanes asked", Type(Generic::City, Lanes::Three), Type(Generic::City), true},
        {"other lanes", Type(Generic::City, Lanes::Two), Type(Generic::City, Lanes::Three), false},
        {"a common lane", Type(Generic::City, Lanes::Two | Lanes::Three), Type(Generic::City, Lanes::Three), true},
        {"Rio only, any Generic", Type(Generic::Park, Rio::Moderno | Rio::Colonial, Lanes::None), Type(Rio::Colonial), true},
        {"Rio only, no common Rio", Type(Generic::City, Rio::Jungla, Lanes::None), Type(Rio::Colonial), false},
        {"Rio asked of a Generic-only type", Type(Generic::City), Type(Rio::Moderno), false},
        {"empty is in every type", Type(Generic::City, Lanes::Five), EnviromentType(), true},
        {"empty contains only empty", EnviromentType(), Type(Generic::City), false},
        {"empty contains empty", EnviromentType(), EnviromentType(), true},
        {"all bits", Type(Generic::All, Rio::All, Lanes::All), Type(Generic::Unclassified, Rio::Tutorial, Lanes::ThreeTurnRight), true},
    };
    for (const ContainsCase& c : cases) {
        EXPECT_EQ(c.a.Contains(c.b), c.contains) << c.name;
        EXPECT_EQ(c.a.Contains(c.b.style()), c.a.ContainsStyles(c.b.style())) << c.name;
    }
}

TEST(EnviromentType, HashFollowsTheSevenfoldRecipe) {
    struct Case {
        const char* name;
        EnviromentType type;
        std::int32_t hash;
    };
    // The steps from the empty hash show the weights, 49 for Generic, 7 for Rio and 1 for lanes:
    // City with Three adds 49 + 4 = 53, Moderno with Three adds 7 + 4 = 11. Changing the order of
    // the fields or the factor changes these numbers.
    const Case cases[] = {
        {"empty", EnviromentType(), -741330067},
        {"Generic City, Three", Type(Generic::City, Lanes::Three), -741330014},
        {"Rio Moderno, Three", Type(Rio::Moderno, Lanes::Three), -741330056},
    };
    for (const Case& c : cases) EXPECT_EQ(c.type.GetHashCode(), c.hash) << c.name;
    const EnviromentType all = Type(Generic::All, Rio::All, Lanes::All);
    // With all bits set the sum leaves the 32-bit range; it has to wrap to the same value each
    // time.
    EXPECT_EQ(all.GetHashCode(), Type(Generic::All, Rio::All, Lanes::All).GetHashCode()) << "wrapping, stable";
}

TEST(EnviromentType, EqualityAgreesWithHashAsADictionaryKey) {
    const EnviromentType a = Type(Generic::City, Rio::Moderno, Lanes::Three);
    EnviromentType b;
    // Built by a different route than a, through the call that takes style and lanes together, to
    // show that only the resulting masks count.
    b.Add(EnviromentCity::Generic, Generic::City, Lanes::Three);
    b.AddStyle(EnviromentCity::Rio, Rio::Moderno);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_TRUE(a != Type(Generic::City, Rio::Moderno, Lanes::Two));
    EXPECT_TRUE(a.EqualsStyles(b.style()));
    std::unordered_map<EnviromentType, int> streets;
    streets[a] = 1;
    // Finds the entry made through a, because equal values hash alike; its count becomes 2 and
    // Beach adds the second entry.
    streets[b] += 1;
    streets[Type(Generic::Beach)] = 5;
    EXPECT_EQ(streets.size(), 2u);
    EXPECT_EQ(streets[a], 2);
}

TEST(EnviromentType, OrderingComparesLanesSignedThenMasksUnsignedRioFirst) {
    struct Case {
        const char* name;
        EnviromentType a;
        EnviromentType b;
        int order;
    };
    // Lanes decide first, then the Rio mask, then Generic. In the fourth case Generic All is
    // larger than City, yet Moderno is below Colonial and Rio is compared earlier, so the result
    // is -1.
    const Case cases[] = {
        {"more lanes wins whatever the masks", Type(Generic::City, Lanes::Five), Type(Generic::All, Rio::All, Lanes::Three), 1},
        {"fewer lanes", Type(Generic::All, Lanes::Three), Type(Generic::City, Lanes::Five), -1},
        {"unsigned Rio mask", Type(Rio::Unclassified, Lanes::Three),
         Type(static_cast<Rio>(0x7FFFFFFF), Lanes::Three), 1},
        {"Rio before Generic", Type(Generic::All, Rio::Moderno, Lanes::One), Type(Generic::City, Rio::Colonial, Lanes::One), -1},
        {"then Generic", Type(Generic::Beach, Rio::Moderno, Lanes::One), Type(Generic::City, Rio::Moderno, Lanes::One), 1},
        {"equal", Type(Generic::City, Lanes::One), Type(Generic::City, Lanes::One), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.CompareTo(c.b), c.order) << c.name;
        // Swapping the operands must flip the sign, which sorting depends on.
        EXPECT_EQ(c.b.CompareTo(c.a), -c.order) << c.name;
        EXPECT_EQ(c.a > c.b, c.order > 0) << c.name;
        EXPECT_EQ(c.a < c.b, c.order < 0) << c.name;
    }
    // Null orders before every value, even an empty one.
    EXPECT_EQ(EnviromentType().CompareTo(nullptr), 1);
    EXPECT_EQ(Type(Generic::Beach).CompareStyles(Type(Generic::City).style()), 1);
}

TEST(EnviromentType, CityStyleAndLaneTestsTakeCityNumbersFromOne) {
    const EnviromentType type = Type(Generic::None, Rio::Jungla | Rio::Moderno, Lanes::Two);
    // As plain numbers, cities count from 1: 1 is Generic and 2 is Rio. The style masks themselves
    // are indexed from 0.
    EXPECT_FALSE(type.ContainsCity(1));
    EXPECT_TRUE(type.ContainsCity(2));
    EXPECT_TRUE(type.ContainsCity(EnviromentCity::Rio));
    EXPECT_FALSE(type.ContainsCity(EnviromentCity::Generic));
    EXPECT_TRUE(type.ContainsStyle(2, static_cast<int>(Rio::Jungla)));
    EXPECT_FALSE(type.ContainsStyle(2, static_cast<int>(Rio::Colonial)));
    EXPECT_TRUE(type.ContainsStyle(EnviromentCity::Rio, ToStyle(Rio::Moderno)));
    // One shared layout is enough: Two matches although Five is absent.
    EXPECT_TRUE(type.ContainsLanes(Lanes::Two | Lanes::Five));
    EXPECT_FALSE(type.ContainsLanes(static_cast<int>(Lanes::Three)));
    test::LogCapture log;
    // City 3 becomes index 2 and city 0 becomes index -1; both are answered with false and a log
    // line, not an exception.
    EXPECT_FALSE(type.ContainsCity(3));
    EXPECT_FALSE(type.ContainsStyle(0, -1));
    EXPECT_TRUE(log.Contains("out of range 0..1"));
    // The second argument is a mask, not a bit position, and all its bits must be present: 6 is 4
    // + 2, so it has 2 but not 1, and a mask of 0 is always met.
    EXPECT_TRUE(EnviromentType::HasFlag(6, 2));
    EXPECT_TRUE(EnviromentType::HasFlag(6, 0));
    EXPECT_FALSE(EnviromentType::HasFlag(6, 1));
}

TEST(EnviromentType, AddAndRemoveWorkBitByBit) {
    EnviromentType type = Type(Generic::City, Lanes::Three);
    type.Add(Type(Generic::Beach, Rio::Tutorial, Lanes::Five));
    EXPECT_EQ(type, Type(Generic::City | Generic::Beach, Rio::Tutorial, Lanes::Three | Lanes::Five));
    // Clears only the named bits, so Beach and Five stay; Rio drops to zero and the value again
    // equals one that never had a Rio style.
    type.Remove(Type(Generic::City, Rio::Tutorial, Lanes::Three));
    EXPECT_EQ(type, Type(Generic::Beach, Lanes::Five));
    // As a signed number, -1 has every bit set, which is the All mask.
    type.AddStyle(EnviromentCity::Rio, -1);
    EXPECT_EQ(type.style()[EnviromentCity::Rio], EnviromentStyle::All);
}

TEST(EnviromentStyleDef, ToStringNamesEachNonZeroMaskInCityOrder) {
    EXPECT_EQ(EnviromentType().style().ToString(), "");
    EXPECT_EQ(Type(Generic::City).style().ToString(), "Generic: City");
    // Styles within a city are parted by commas and cities by a line break; the lanes do not
    // appear.
    EXPECT_EQ(Type(Generic::City | Generic::Beach, Rio::Colonial, Lanes::One).style().ToString(),
              "Generic: City, Beach\nRio: Colonial");
    // A full mask prints as the single name All instead of a list of its bits.
    EXPECT_EQ(Type(Rio::All).style().ToString(), "Rio: All");
    // Names follow the bit order, not the order in which the styles were joined, so E17 comes
    // before the top bit.
    EXPECT_EQ(Type(Generic::Unclassified | Generic::E17).style().ToString(), "Generic: E17, Unclassified");
}

TEST(EnviromentStyleDef, IndexesCitiesZeroAndOneOnly) {
    EnviromentStyleDef def;
    EXPECT_EQ(EnviromentStyleDef::Length(), 2);
    EXPECT_TRUE(def.Set(1, EnviromentStyle::E04));
    EXPECT_EQ(def.Get(1), EnviromentStyle::E04);
    EXPECT_EQ(def.Get(0), EnviromentStyle::None);
    test::LogCapture log;
    // An index out of range gives an empty optional, which keeps it apart from a valid city whose
    // style is None.
    EXPECT_EQ(def.Get(2), std::nullopt);
    EXPECT_FALSE(def.Set(-1, EnviromentStyle::All));
    EXPECT_EQ(log.lines().size(), 2u);
    // The refused write must leave the stored masks as they were.
    EXPECT_EQ(def.Get(0), EnviromentStyle::None);
}

}  // namespace
