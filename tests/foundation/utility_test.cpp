/*
 * Pins down the edge cases of the small helpers: looping numbers, formatting texts, big integers,
 * growing grids, pools, JSON shapes and reflection. Most tests are tables or single calls whose
 * expected values sit at a boundary, such as a rounding half, a reversed range or a duplicate key.
 * Tests share no state of their own; the few types declared first exist to be converted, parsed or
 * reached by name.
 */
#include "foundation/containers/array_extentions.h"
#include "foundation/containers/big_matrix.h"
#include "foundation/containers/inspector_dictionary.h"
#include "foundation/di/pool.h"
#include "foundation/reflection/enum_string_converter.h"
#include "foundation/reflection/json_object_extensions.h"
#include "foundation/reflection/reflection_extentions.h"
#include "foundation/utility/big_integer_extentions.h"
#include "foundation/utility/language_extentions.h"
#include "foundation/utility/math_extentions.h"
#include "foundation/utility/string_extentions.h"
#include "foundation/utility/text_formatting.h"
#include "support/engine_test.h"

namespace {

namespace Big = BigIntegerExtentions;
using namespace AdvMatrix;

class Utility : public EngineTest {};

struct Shape {
    int a = 0, b = 0;
    JSON_FIELDS(Shape, a, b)
};

enum class Craft { Provision, Nameless };
std::span<const engine::EnumMember<Craft>> WireNames(Craft) {
    // Nameless is left out on purpose, so that converting it yields "invalid". The array is static
    // because the returned span only points at it.
    static constexpr engine::EnumMember<Craft> kNames[] = {{Craft::Provision, "provisions"}};
    return kNames;
}

class Safe {
public:
    // Only a member of the class may form pointers to its private members, so the table that opens
    // them to reflection has to be built in here.
    static ReflectionTest::Members NamedMembers() {
        return {{"Add", &Safe::Add}, {"Doubled", &Safe::Doubled}, {"_gold", &Safe::_gold}};
    }

private:
    void Add(const int& gold) { _gold += gold; }
    int Doubled() const { return _gold * 2; }
    int _gold = 0;
};

TEST_F(Utility, WrappingBitsAndWeights) {
    using namespace MathExtentions;
    // Looping rounds towards minus infinity, unlike the % operator: -6 over 5 is step -2 with 4
    // left, since -2 * 5 + 4 = -6. An exact -5 gives 0 and step -1.
    for (const auto& [value, looped, step] : {std::tuple{7, 2, 1}, {4, 4, 0}, {-1, 4, -1}, {-5, 0, -1}, {-6, 4, -2}}) {
        EXPECT_EQ(Looped(value, 5), looped) << value;
        EXPECT_EQ(Looped(static_cast<float>(value), 5.f), looped) << value;
        EXPECT_EQ(LoopedStep(value, 5), step) << value;
    }
    EXPECT_EQ(SetBit(0b101, 0, false), 0b101);
    // The bit index wraps at 32, so 33 sets bit 1 and 0b101 becomes 0b111.
    EXPECT_EQ(SetBit(0b101, 33, true), 0b111);
    // With its bounds reversed the lower one wins, whereas std::clamp has undefined behaviour for
    // such a range.
    EXPECT_EQ(Clamp(5, 10, 0), 10);
    // No weights give -1, and weights that sum to zero give the last index. With one positive
    // weight the pick is certain, which makes the last case repeatable.
    EXPECT_EQ(GetWeightedRandom({}), -1);
    EXPECT_EQ(GetWeightedRandom(std::array{0.f, 0.f}), 1);
    EXPECT_EQ(GetWeightedRandom(std::array{0.f, 3.f, 0.f}), 1);
}

// Among the texts, string parameters are quoted and escaped byte by byte in UTF-8, so ñ becomes
// %C3%B1, while the number 2 stays bare. Upper-casing likewise has to treat ñ as one character of
// two bytes.
TEST_F(Utility, Texts) {
    // The unit is chosen before rounding, so 999'999 reads 1000.00K and not 1.00M. Letter pairs
    // start at 1000^5 with AA; 1000^31 is 26 steps further and reads BA. Halves of hours and days
    // go to the even number: 1.5 h gives 2h and 2.5 d gives 2d. -2^63 still fits 64 bits and is
    // written out, but 2^63 does not and is shortened.
    const std::pair<std::string, std::string_view> cases[] = {
        {Big::Format(0), "0"},
        {Big::Format(999), "999"},
        {Big::Format(1000), "1.00K"},
        {Big::Format(999'999), "1000.00K"},
        {Big::Format(1'234'567), "1.23M"},
        {Big::Format(BigInteger::Pow(1000, 5) * 2), "2.00AA"},
        {Big::Format(BigInteger::Pow(1000, 31) * 20), "20.00BA"},
        {Big::FormatTime(0, false), "0s"},
        {Big::FormatTime(3'599'999, true), "59m"},
        {Big::FormatTime(90 * 60, false), "2h"},
        {Big::FormatTime(60 * 3600, false), "2d"},
        {Big::FormatTime(2'147'483'647, false), "Infinity"},
        {Big::FormatTimeLong(90'061, false, true, true, true, true), "1d 1h 01m 01s"},
        {Big::FormatTimeLong(3'720, false, false, true, true, false), " 1h 02m"},
        {TextFormatting::FormatXdotXX(3.5f), "3.50"},
        {TextFormatting::FormatXdotXX(2.999f, 70), "3.<size=70%>00</size>"},
        {TextFormatting::FormatXdotXX(12.05f, 70), "12.<size=70%>05</size>"},
        {TextFormatting::FormatXdotXX(1e30f, 70), "1.00AF"},
        {TextFormatting::FormatWhole(-0x1p63), "-9223372036854775808"},
        {TextFormatting::FormatWhole(0x1p63), "9.22AB"},
        {TextFormatting::FormatWhole(-1e30), "-1.00AF"},
        {TextFormatting::FormatRange(80, 120), "80-120"},
        {TextFormatting::FormatRange(80, 80), "80"},
        {StringExtentions::AddUrlParametrs("shop", {{"q", "a b&ñ"}, {"n", 2}}), "shop?q=%22a+b%26%C3%B1%22&n=2"},
        {StringExtentions::FirstCharToUpper("ñu ñu"), "Ñu ñu"},
        {LanguageExtentions::ToCountryCode(SystemLanguage::Czech), "HK"},
        {LanguageExtentions::ToCountryCode(SystemLanguage::Unknown), "US"},
        {LanguageExtentions::ToCountryCode(static_cast<SystemLanguage>(99)), "Unknown"},
        {EnumStringConverter<Craft>::GetString(Craft::Provision), "provisions"},
        {EnumStringConverter<Craft>::GetString(Craft::Nameless), "invalid"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    // Reads two characters from index 1 in base 16: "1f" is 16 + 15. Asking for more characters
    // than there are throws.
    EXPECT_EQ(StringExtentions::ToDecimal("x1f", 16, 1, 2), 31);
    EXPECT_THROW(StringExtentions::ToDecimal("1", 16, 0, 2), std::out_of_range);
    // A dot before the @ is enough; a second @, or no dot at all, fails.
    EXPECT_TRUE(StringExtentions::IsEmail("a.b@c"));
    for (const char* text : {"a@b@c.d", "a.b", "a@b", " "}) EXPECT_FALSE(StringExtentions::IsEmail(text)) << text;
}

TEST_F(Utility, BigRatiosWorkInThousandths) {
    // 10^400 is beyond the range of a double, so the ratio has to be taken in integers before it
    // becomes a float.
    const BigInteger huge = BigInteger::Pow(10, 400);
    EXPECT_FLOAT_EQ(Big::Normalize(huge, huge * 4), 0.25f);
    // Ratios above one are cut to one, here 5/4, and so is the 1.5 given to Lerp.
    EXPECT_EQ(Big::Normalize(5, 4), 1);
    EXPECT_EQ(Big::Lerp(10, 2010, 1.5f), 2010);
    // The factor keeps three decimals: 10'000 * 1.234 is 12'340, where the full factor would give
    // 12'344.
    EXPECT_EQ(Big::Multiply(10'000, 1.2344f), 12'340);
}

TEST_F(Utility, CompassGridStaysBackedAcrossItsBounds) {
    // Blocks are 12 cells wide, and 9 is what a cell holds until it is set.
    CompassBigMatrix<int> grid(12, 9);
    EXPECT_EQ(grid.ToString(), "X: (0 : 11), Y: (0 : 11)");
    EXPECT_FALSE(grid.Empty() || grid.TryGet(-1, 0));

    // Each direction grows outwards from zero in whole blocks: 30 lies in the third, 24 to 35, and
    // 13 in the second, 12 to 23. The negative side mirrors this, so -30 extends the bound to -35.
    grid.Set(1, -30, -30);
    grid.Set(2, 30, 0);
    grid.Set(3, -1, 13);
    EXPECT_EQ(grid.ToString(), "X: (-35 : 35), Y: (-35 : 23)");
    int changed = 0;
    // Visits the whole rectangle, including corners where nothing was set. Each cell must be
    // readable, and all but the three set ones must still hold 9.
    for (int x = grid.XMin(); x <= grid.XMax(); ++x) {
        for (int y = grid.YMin(); y <= grid.YMax(); ++y) changed += grid(x, y) != 9;
    }
    EXPECT_EQ(changed, 3);
    EXPECT_THROW(grid(36, 0), std::out_of_range);
}

TEST_F(Utility, TypedInContainers) {
    const InspectorMatrix<int> stamp{{1, 2}, {3, 4}};
    // Rows are typed from the top down but y counts from the bottom, so (0, 0) is the first number
    // of the last row.
    EXPECT_EQ(stamp(0, 0), 3);
    EXPECT_EQ(stamp(1, 1), 2);
    EXPECT_THROW(stamp(0, 2), std::out_of_range);

    // A repeated key passes construction here and throws at the lookup; the read-only dictionary
    // below keeps the first value and logs an error instead.
    const InspectorDictionary<int, int> strict{{1, 1}, {1, 2}};
    EXPECT_THROW(strict[1], std::invalid_argument);
    const SerializableReadOnlyDictionary<int, char> lenient{{1, 'a'}, {1, 'b'}};
    EXPECT_EQ(lenient.Dictionary().at(1), 'a');
    EXPECT_EQ(log.TakeErrors("Duplicate key 1"), 1);

    std::array<int, 2> pair{};
    EXPECT_THROW(ArrayExtentions::Fill(pair, std::vector{1}), InvalidOperationError);

    DI::Pool<DI::ReusableArray<int>> pool([] { return DI::ReusableArray<int>(2); });
    // The reference must survive further calls to Get, since its address is compared after a
    // second object was handed out and the first one released and reused.
    auto& first = pool.Get();
    EXPECT_NE(&pool.Get(), &first);
    pool.Release(first);
    EXPECT_EQ(&pool.Get(), &first);
    // Asking for 5 enlarges an array made for 2.
    EXPECT_EQ(first.Get(5).size(), 5u);
}

TEST_F(Utility, JsonShapesGoByExactKeys) {
    const std::tuple<std::string_view, bool, bool> cases[] = {
        {R"({"a":1,"b":2})", true, true}, {R"({"a":1,"b":2,"c":3})", true, false},
        {R"({"a":1})", false, false},     {R"({"A":1,"b":2})", false, false},
        {"null", false, false},
    };
    // CanCast wants every field present and ignores extra keys; Is allows no extras either. Keys
    // are case-sensitive, so "A" does not stand in for "a".
    for (const auto& [text, canCast, is] : cases) {
        EXPECT_EQ(JsonObjectExtensions::CanCast<Shape>(Json::Parse(text)), canCast) << text;
        EXPECT_EQ(JsonObjectExtensions::Is<Shape>(Json::Parse(text)), is) << text;
    }
}

TEST_F(Utility, MembersAreReachedByNameAndExactTypes) {
    Safe safe;
    ReflectionExtentions::InvokeMethod(safe, "Add", {4});
    // A 64-bit argument does not match the int parameter, so the call changes nothing and throws
    // nothing: _gold stays 4, not 104.
    ReflectionExtentions::InvokeMethod(safe, "Add", {int64_t{100}});
    EXPECT_EQ(ReflectionExtentions::GetValue<int>(safe, "_gold"), 4);
    // A method without arguments can be read by name just like a field.
    EXPECT_EQ(ReflectionExtentions::GetValue<int>(safe, "Doubled"), 8);
    EXPECT_THAT([&] { ReflectionExtentions::GetValue<int>(safe, "Gems"); },
                testing::ThrowsMessage<NullReferenceError>(R"(There is no field or property "Gems" in type "Safe")"));
}

} // namespace
