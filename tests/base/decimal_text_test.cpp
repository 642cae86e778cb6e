// The program's decimal text against the standard library's: the same characters for every
// double, in both formats and at every precision it is used with.
#include "base/decimal_text.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace {

using Formatter = std::to_chars_result (*)(char*, char*, double, int);

struct Format {
    const char* name;
    Formatter ours;
    std::chars_format standard;
};

constexpr std::array formats{Format{"fixed", decimalFixed, std::chars_format::fixed},
                             Format{"general", decimalGeneral, std::chars_format::general}};

std::string written(Formatter formatter, double value, int precision) {
    std::array<char, 400> room;
    const auto result = formatter(room.data(), room.data() + room.size(), value, precision);
    if (result.ec != std::errc{}) return "<error>";
    return {room.data(), result.ptr};
}

std::string standard(std::chars_format format, double value, int precision) {
    std::array<char, 400> room;
    const auto result = std::to_chars(room.data(), room.data() + room.size(), value, format, precision);
    return {room.data(), result.ptr};
}

void expectSameAsStandard(double value, int precision) {
    for (const Format& format : formats) {
        EXPECT_EQ(written(format.ours, value, precision), standard(format.standard, value, precision))
            << format.name << " precision " << precision << " of " << std::bit_cast<std::uint64_t>(value);
    }
}

struct NamedValue {
    const char* name;
    double value;
};

void PrintTo(const NamedValue& named, std::ostream* out) { *out << named.name; }

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

const NamedValue edgeValues[] = {
    {"zero", 0.0},
    {"negative zero", -0.0},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min()},
    {"smallest normal", std::numeric_limits<double>::min()},
    {"largest", std::numeric_limits<double>::max()},
    {"lowest", std::numeric_limits<double>::lowest()},
    {"infinity", infinity},
    {"negative infinity", -infinity},
    {"nan", nan},
    {"negative nan", -nan},
    {"a cent", 0.01},
    {"just under half a cent", 0.0049999999999999},
    {"an eighth, a tie at two decimals", 0.125},
    {"three eighths, a tie rounding up", 0.375},
    {"a day's wage", 350.0},
    {"a day's wage part way", 175.55555555},
    {"a tie at six digits", 1234565.0},
    {"rounds up to the next power of ten", 999999.5},
    {"rounds up past six digits", 9999995.0},
    {"ten to the twelfth", 1e12},
    {"two to the fifty-third", 9007199254740992.0},
    {"the smallest number %g writes without an exponent", 0.0001},
    {"just below it", 0.000099999},
    {"a million, written with an exponent", 1e6},
    {"a negative amount", -12.345},
    {"a large amount with cents", 86399.995},
};

class DecimalTextEdges : public testing::TestWithParam<NamedValue> {};

TEST_P(DecimalTextEdges, MatchTheStandardLibraryAtEveryPrecision) {
    for (int precision = 0; precision <= 17; ++precision) expectSameAsStandard(GetParam().value, precision);
    expectSameAsStandard(GetParam().value, -1);
}

INSTANTIATE_TEST_SUITE_P(Values, DecimalTextEdges, testing::ValuesIn(edgeValues),
                         [](const testing::TestParamInfo<NamedValue>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

// Every exponent a double can have, and the amounts a pet shows: whole cents, ties between
// them, and arbitrary fractions.
TEST(DecimalText, MatchesTheStandardLibraryOverRandomDoubles) {
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 40000; ++i) {
        const double anyBits = std::bit_cast<double>(random());
        const double amount = static_cast<double>(random() % 100'000'000'000'000) / 100.0;
        const double eighths = static_cast<double>(random() % 8'000'000) / 8.0;
        const double fraction = std::ldexp(static_cast<double>(random() >> 11), -53) * 1000.0;
        for (const double value : {anyBits, amount, eighths, fraction}) {
            expectSameAsStandard(value, 2);
            expectSameAsStandard(value, 6);
        }
        if (HasFailure()) return;
    }
}

TEST(DecimalText, TooLittleRoomIsReportedAsToChars) {
    for (const Format& format : formats) {
        std::array<char, 4> room;
        const auto result = format.ours(room.data(), room.data() + room.size(), 12345.5, 2);
        EXPECT_EQ(result.ec, std::errc::value_too_large) << format.name;
        EXPECT_EQ(result.ptr, room.data() + room.size()) << format.name;
    }
}

} // namespace
