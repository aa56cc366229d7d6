/*
 * Tests the value types and conversions that need no running engine: JSON text and its mapping to
 * structs, number formatting, rounding, big integers and smoothing. The structs declare their
 * fields once, and the mapping tests read and write them through that declaration. Most cases are
 * pairs of input and exact result, chosen at a limit: the ends of 64 bits, a rounding tie, a sign
 * on zero or malformed text.
 */
#include "support/engine_test.h"

namespace {

enum class Shade { Light, Dark };
BOOST_DESCRIBE_ENUM(Shade, Light, Dark)

struct Base {
    // A default other than zero shows when reading has left the field alone.
    int id = 7;
    JSON_FIELDS(Base, id)
};

// Covers a base class, an enumeration, a big number, an optional list of structs and a map whose
// order is kept.
struct Record : Base {
    float weight = 0;
    Shade shade{};
    BigInteger gold;
    std::optional<std::vector<Base>> parts;
    OrderedMap<int, std::string> names;
    JSON_FIELDS_EXTENDING(Record, Base, weight, shade, gold, parts, names)
};

} // namespace

TEST(JsonText, KeepsOrderAndEveryDigit) {
    // The 400 digits exceed any built-in number and -2.50 ends in a zero, so numbers must keep
    // their text. The é stays as it is, while the control character stays escaped.
    const std::string text = R"({"z":[1,-2.50,true,null],"a":)" + std::string(400, '9') + R"(,"é":"\"\n\u0001"})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::Parse(Json::Parse(text).Pretty()).Dump(), text);
}

TEST(JsonText, IntegersAreHeldWithoutTextYetWriteAndCompareAsWritten) {
    // Includes the last integers that fit 64 bits and the first beyond them, as well as -0, which
    // an integer cannot hold.
    for (const std::string text : {"0", "-0", "-7", "9223372036854775807", "9223372036854775808",
                                   "-9223372036854775809", "1.0", "1e3", "[12,-0]"}) {
        EXPECT_EQ(Json::Parse(text).Dump(), text);
    }
    const Json twelve = Json::Parse("12");
    EXPECT_EQ(twelve, Json(12));
    EXPECT_EQ(twelve.AsString(), "12");
    EXPECT_EQ(twelve, Json(12)) << "reading it as text leaves it the same number";
    EXPECT_EQ(twelve.AsInt64() + twelve.AsFloat(), 24);
    EXPECT_EQ(Json(BigInteger::Pow(2, 64)).Dump(), "18446744073709551616");
    EXPECT_EQ(Json(UINT64_MAX).AsBigInteger().ToString(), "18446744073709551615");
    // Equality goes by the written form: -0 differs from 0, 12.0 from 12, and a string from a
    // number.
    EXPECT_NE(Json::Parse("-0"), Json::Parse("0"));
    EXPECT_NE(Json::Parse("12.0"), twelve);
    EXPECT_NE(Json::Parse(R"("12")"), twelve);
}

TEST(JsonText, RefusesBadInput) {
    // Nesting of 100,000 levels must end in an error and not in an exhausted stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The bytes C3 28 are invalid UTF-8, because C3 needs a continuation byte after it.
    for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "1 2", "\"\xC3\x28\"", deep}) {
        EXPECT_THROW(Json::Parse(text), engine::JsonError) << text.substr(0, 10);
    }
}

TEST(JsonMapping, ReadsLenientlyAndWritesAsDeclared) {
    // Field and enumeration names match in any case, the unknown "other" is skipped, and null
    // leaves id at 7. Written back, fields have their declared names and order, and the shade is a
    // number.
    const auto record = FromJson<Record>(Json::Parse(
        R"({"WEIGHT":2,"shade":"dark","gold":18446744073709551616,"names":{"9":"b","1":"a"},"other":1,"id":null})"));
    EXPECT_EQ(ToJson(record).Dump(),
              R"({"id":7,"weight":2.0,"shade":1,"gold":18446744073709551616,"parts":null,"names":{"9":"b","1":"a"}})");
    EXPECT_EQ(ToJson(0.1f).Dump(), "0.1");
}

TEST(JsonMapping, AnErrorNamesItsPlace) {
    // The id exceeds 32 bits. The message gives the path to it and counts rows from 1, so the
    // second element is row 2.
    EXPECT_THAT([] { FromJson<Record>(Json::Parse(R"({"parts":[{},{"id":3000000000}]})")); },
                testing::ThrowsMessage<engine::JsonError>(testing::StartsWith("parts: row 2: id: ")));
}

TEST(JsonMapping, TableRowsReadAsObjectsWould) {
    // The names stand for columns: each value of a row goes to the field named at its position,
    // with the same leniency as for objects.
    const std::vector<std::string> names = {"other", "WEIGHT", "id", "Shade"};
    const engine::JsonRows<Record> rows(names);
    const Record record = rows.Read(Json::Parse(R"([1,2.5,null,"dark"])").Items());
    EXPECT_EQ(ToJson(record).Dump(), R"({"id":7,"weight":2.5,"shade":1,"gold":0,"parts":null,"names":{}})");
    EXPECT_THAT([&] { rows.Read(Json::Parse(R"([1,"heavy",3,0])").Items()); },
                testing::ThrowsMessage<engine::JsonError>(testing::StartsWith("weight: ")));
}

TEST(Formatting, FillsPatterns) {
    // Rounding works on decimal digits: 1.005f is stored slightly below 1.005 and still gives
    // 1.01. A negative value that rounds to zero loses its sign, and 3,725 s is 1 h 2 min 5 s, of
    // which the pattern shows only minutes and seconds.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}/{0} {{x}}", 2.5f, 10.f), "10/2.5 {x}"},
        {Format("{0} {1}", true, Shade::Dark), "True Dark"},
        {Format("{0:.00}", 0.5), ".50"},
        {ToText(999.999f, "0.00"), "1000.00"},
        {ToText(1.005f, "0.##"), "1.01"},
        {ToText(3.001, "0.##"), "3"},
        {ToText(-0.001, "F"), "0.00"},
        {ToText(7, "00"), "07"},
        {engine::FormatDuration(3'725'000, "mm':'ss"), "02:05"},
        {engine::FormatDate(EngineTest::kStartUnixMs + 3'909'000, "yyyy-MM-dd hh:mm:ss"), "2026-01-05 01:05:09"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // The pattern asks for a second argument, but only one is given.
    EXPECT_THROW(Format("{1}", 0), engine::FormatError);
}

TEST(Formatting, FloatsToSevenSignificantDigitsInPlainDecimals) {
    // The eighth digit is rounded and zeros fill its place. In 12345665 the dropped 5 is an exact
    // tie and goes up, to 12345670. Exponents are written out, and minus zero becomes plain 0.
    const std::pair<float, const char*> cases[] = {
        {1.1f * 3, "3.3"},
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {6, "6"},
        {-2.5f, "-2.5"},
        {0, "0"},
        {-0.f, "0"},
        {1e7f, "10000000"},
        {123456789.f, "123456800"},
        {1234.5678f, "1234.568"},
        {12345665.f, "12345670"},
        {1e11f, "100000000000"},
        {-0.000012345678f, "-0.00001234568"},
        {std::numeric_limits<float>::max(), "340282300000000000000000000000000000000"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(engine::SignificantText(value), expected) << ToText(value);
    EXPECT_EQ(ToText(1.1f * 3), "3.3000002");
}

TEST(Numbers, ConversionsSaturateAndRoundToEven) {
    // Ties go to the even neighbour, so 2.5 falls and 3.5 rises. Values beyond the range stop at
    // its end, and NaN becomes 0.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(TruncateToInt(engine::kInfinity), INT32_MAX);
    EXPECT_EQ(FloorToInt<int64_t>(-1e30), INT64_MIN);
    EXPECT_EQ(CeilToInt(std::nan("")), 0);
}

TEST(Numbers, BigIntegersCrossTheWordBoundaryBothWays) {
    const BigInteger past = BigInteger(INT64_MAX) + 1;
    EXPECT_EQ(past.ToString(), "9223372036854775808");
    EXPECT_EQ(past, BigInteger::Pow(2, 63));
    EXPECT_EQ(past - 1, INT64_MAX);
    // This quotient is 2^63, one more than 64 signed bits can hold.
    EXPECT_EQ(BigInteger(INT64_MIN) / -1, past);
    EXPECT_LT(-past * past, -5);
    // The number is too large for a double, so its logarithm cannot come from a plain conversion.
    EXPECT_NEAR(BigInteger::Pow(10, 400).Log10(), 400, 1e-9);
    EXPECT_ANY_THROW(past / 0);
}

TEST(Smoothing, OneStepIsTheCubicCriticallyDampedStep) {
    // A sixtieth of a second toward 1 from 0.7, moving at 0.5, over 0.3 s.
    float velocity = 0.5f;
    // With a rate of 2 / 0.3 and a decay of about 0.894967, the position is 1 - (0.3 + 0.025) *
    // 0.894967 = 0.709136.
    EXPECT_NEAR(engine::SmoothDamp(0.7f, 1.f, velocity, 0.3f, 1 / 60.f), 0.709135663, 1e-6);
    EXPECT_NEAR(velocity, 0.596644794, 1e-6);

    // A top speed of 4 lets it aim only 2 below where it is.
    velocity = 0;
    // The reach is 4 * 0.5 = 2, so the step aims at 8: 8 + (2 + 0.8) * 0.670313 = 9.876877.
    EXPECT_NEAR(engine::SmoothDamp(10.f, 0.f, velocity, 0.5f, 0.1f, 4), 9.876876877, 1e-5);
    EXPECT_NEAR(velocity, -2.145002145, 1e-6);

    // Vectors go component by component: y would pass its target and stops on it, x goes on as alone.
    Vec2 velocities{0.5f, 3};
    const Vec2 next = engine::SmoothDamp(Vec2(0.7f, 0.98f), Vec2(1), velocities, 0.3f, 1 / 60.f);
    EXPECT_NEAR(next.x, 0.709135663, 1e-6);
    EXPECT_NEAR(velocities.x, 0.596644794, 1e-6);
    // Alone, y would come to about 1.025. Passing the target puts it exactly there and clears its
    // velocity.
    EXPECT_EQ(next.y, 1);
    EXPECT_EQ(velocities.y, 0);

    // No time, no motion; the least smoothing time reaches the target at once.
    velocity = 2;
    EXPECT_EQ(engine::SmoothDamp(0.25f, 1.f, velocity, 0.3f, 0), 0.25f);
    EXPECT_NEAR(engine::SmoothDamp(0.25f, 1.f, velocity, 0, 1 / 60.f), 1, 1e-4);
}
