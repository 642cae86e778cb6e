#include "base/decimal_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

// What a precision may be here; to_chars itself takes any.
constexpr int maximumPrecision = 17;
// What to_chars takes a negative precision to mean, as printf does.
constexpr int defaultPrecision = 6;

// An unsigned integer of up to 1280 bits, on the stack: room for a double's exact value
// (m * 2^e, m < 2^53, e in [-1074, 971]) times 10^(maximumPrecision + 324).
class Natural {
public:
    explicit Natural(std::uint64_t value) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        used_ = 2;
        trim();
    }

    bool isZero() const { return used_ == 0; }
    bool isOdd() const { return used_ > 0 && (limbs_[0] & 1) != 0; }
    int bitLength() const { return used_ == 0 ? 0 : (used_ - 1) * 32 + std::bit_width(limbs_[used_ - 1]); }

    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < used_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_[used_++] = static_cast<std::uint32_t>(carry);
    }

    void multiplyByPowerOfTen(int exponent) {
        for (; exponent >= 9; exponent -= 9) multiply(1'000'000'000);
        for (; exponent > 0; --exponent) multiply(10);
    }

    // Divides in place and returns the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = used_ - 1; i >= 0; --i) {
            const std::uint64_t part = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(part / divisor);
            remainder = part % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(remainder);
    }

    void shiftLeft(int bits) {
        if (used_ == 0) return;
        const int whole = bits / 32;
        const int part = bits % 32;
        limbs_[used_ + whole] = 0;
        for (int i = used_ - 1; i >= 0; --i) {
            const std::uint64_t wide = std::uint64_t{limbs_[i]} << part;
            limbs_[i + whole + 1] |= static_cast<std::uint32_t>(wide >> 32);
            limbs_[i + whole] = static_cast<std::uint32_t>(wide);
        }
        std::fill_n(limbs_.begin(), whole, 0);
        used_ += whole + 1;
        trim();
    }

    void shiftRightByOne() {
        for (int i = 0; i < used_; ++i) {
            const std::uint32_t next = i + 1 < used_ ? limbs_[i + 1] : 0;
            limbs_[i] = (limbs_[i] >> 1) | (next << 31);
        }
        trim();
    }

    // Takes away a value not greater than this one.
    void subtract(const Natural& other) {
        std::int64_t borrow = 0;
        for (int i = 0; i < used_; ++i) {
            const std::int64_t difference =
                std::int64_t{limbs_[i]} - (i < other.used_ ? std::int64_t{other.limbs_[i]} : 0) - borrow;
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        trim();
    }

    void increment() {
        for (int i = 0; i < used_; ++i) {
            if (++limbs_[i] != 0) return;
        }
        limbs_[used_++] = 1;
    }

    void setBit(int bit) {
        limbs_[bit / 32] |= std::uint32_t{1} << (bit % 32);
        used_ = std::max(used_, bit / 32 + 1);
    }

    friend std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
        if (a.used_ != b.used_) return a.used_ <=> b.used_;
        for (int i = a.used_ - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
        }
        return std::strong_ordering::equal;
    }
    friend bool operator==(const Natural& a, const Natural& b) { return (a <=> b) == 0; }

private:
    void trim() {
        while (used_ > 0 && limbs_[used_ - 1] == 0) --used_;
    }

    static constexpr int capacity = 40;
    std::array<std::uint32_t, capacity> limbs_{};
    int used_ = 0;
};

// numerator / denominator rounded to the nearest integer, ties to even.
Natural roundedQuotient(Natural numerator, const Natural& denominator) {
    Natural quotient(0);
    const int shift = numerator.bitLength() - denominator.bitLength();
    if (shift >= 0) {
        Natural shifted = denominator;
        shifted.shiftLeft(shift);
        for (int bit = shift; bit >= 0; --bit) {
            if (shifted <= numerator) {
                numerator.subtract(shifted);
                quotient.setBit(bit);
            }
            shifted.shiftRightByOne();
        }
    }
    Natural twiceRemainder = numerator;
    twiceRemainder.shiftLeft(1);
    const auto half = twiceRemainder <=> denominator;
    if (half > 0 || (half == 0 && quotient.isOdd())) quotient.increment();
    return quotient;
}

// A positive finite double as significand * 2^exponent.
struct Binary {
    std::uint64_t significand = 0;
    int exponent = 0;
};

Binary binaryOf(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0) return {fraction, -1074};
    return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// The same in 64-bit arithmetic where that is exact: an amount with up to three decimals, whose
// significand times 10^decimals stays below 2^63. Nothing when it does not fit.
std::optional<std::uint64_t> scaledAndRoundedQuickly(const Binary& binary, int decimals) {
    if (decimals < 0 || decimals > 3) return std::nullopt;
    std::uint64_t scaled = binary.significand;
    for (int i = 0; i < decimals; ++i) scaled *= 10;
    if (binary.exponent >= 0) {
        if (binary.exponent > 63 || (scaled >> (63 - binary.exponent)) != 0) return std::nullopt;
        return scaled << binary.exponent;
    }
    const int shift = -binary.exponent;
    if (shift > 63) return 0; // below half of one
    const std::uint64_t quotient = scaled >> shift;
    const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return quotient + ((remainder > half || (remainder == half && (quotient & 1) != 0)) ? 1 : 0);
}

// value * 10^decimals, rounded to an integer, ties to even.
Natural scaledAndRounded(double value, int decimals) {
    const Binary binary = binaryOf(value);
    if (const auto quick = scaledAndRoundedQuickly(binary, decimals)) return Natural(*quick);
    Natural numerator(binary.significand);
    Natural denominator(1);
    if (binary.exponent >= 0)
        numerator.shiftLeft(binary.exponent);
    else
        denominator.shiftLeft(-binary.exponent);
    if (decimals >= 0)
        numerator.multiplyByPowerOfTen(decimals);
    else
        denominator.multiplyByPowerOfTen(-decimals);
    return roundedQuotient(numerator, denominator);
}

// The decimal digits of `value`, at least `minimumDigits` of them, written at the end of `room`.
template <std::size_t size> std::string_view digitsOf(Natural value, int minimumDigits, std::array<char, size>& room) {
    char* const end = room.data() + room.size();
    char* start = end;
    do {
        std::uint32_t chunk = value.divide(1'000'000'000);
        const bool moreChunks = !value.isZero();
        for (int i = 0; i < 9 && (moreChunks || chunk != 0); ++i) {
            *--start = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    } while (!value.isZero());
    while (end - start < minimumDigits) *--start = '0';
    return {start, static_cast<std::size_t>(end - start)};
}

std::string_view withoutTrailingZeros(std::string_view digits) {
    while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
    return digits;
}

// Writes pieces in turn, remembering whether they all fit.
class Output {
public:
    Output(char* first, char* last) : next_(first), last_(last) {}

    void put(std::string_view text) {
        if (text.size() > static_cast<std::size_t>(last_ - next_)) {
            fits_ = false;
            return;
        }
        next_ = std::copy(text.begin(), text.end(), next_);
    }
    void put(char c) { put(std::string_view(&c, 1)); }
    void putZeros(int count) {
        for (int i = 0; i < count; ++i) put('0');
    }

    std::to_chars_result result() const {
        if (!fits_) return {last_, std::errc::value_too_large};
        return {next_, std::errc{}};
    }

private:
    char* next_;
    char* last_;
    bool fits_ = true;
};

// The sign, and "inf" or "nan" for what has no digits; true when the digits are still to come.
bool putSignAndNonFinite(Output& output, double value) {
    if (std::signbit(value)) output.put('-');
    if (std::isnan(value)) {
        output.put("nan");
        return false;
    }
    if (std::isinf(value)) {
        output.put("inf");
        return false;
    }
    return true;
}

std::to_chars_result outOfReach(char* last) { return {last, std::errc::invalid_argument}; }

} // namespace

std::to_chars_result decimalFixed(char* first, char* last, double value, int precision) {
    if (precision < 0) precision = defaultPrecision;
    if (precision > maximumPrecision) return outOfReach(last);
    Output output(first, last);
    if (putSignAndNonFinite(output, value)) {
        std::array<char, 400> room;
        const std::string_view digits = digitsOf(scaledAndRounded(std::fabs(value), precision), precision + 1, room);
        const std::size_t whole = digits.size() - static_cast<std::size_t>(precision);
        output.put(digits.substr(0, whole));
        if (precision > 0) {
            output.put('.');
            output.put(digits.substr(whole));
        }
    }
    return output.result();
}

std::to_chars_result decimalGeneral(char* first, char* last, double value, int precision) {
    if (precision < 0) precision = defaultPrecision;
    if (precision == 0) precision = 1;
    if (precision > maximumPrecision) return outOfReach(last);
    Output output(first, last);
    if (!putSignAndNonFinite(output, value)) return output.result();
    const double magnitude = std::fabs(value);
    if (magnitude == 0) {
        output.put('0');
        return output.result();
    }

    // The decimal exponent of the value rounded to `precision` digits: log10 guesses it, the
    // exact digits settle it.
    Natural lowest(1);
    lowest.multiplyByPowerOfTen(precision - 1);
    Natural beyond = lowest;
    beyond.multiply(10);
    auto exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    Natural significant(0);
    for (;;) {
        significant = scaledAndRounded(magnitude, precision - 1 - exponent);
        if (significant < lowest) {
            --exponent;
        } else if (significant > beyond) {
            ++exponent;
        } else {
            if (significant == beyond) { // rounded up to the next power of ten
                ++exponent;
                significant = lowest;
            }
            break;
        }
    }

    std::array<char, 32> room;
    const std::string_view digits = digitsOf(significant, precision, room);
    if (exponent < -4 || exponent >= precision) {
        output.put(digits.front());
        const std::string_view rest = withoutTrailingZeros(digits.substr(1));
        if (!rest.empty()) {
            output.put('.');
            output.put(rest);
        }
        output.put(exponent < 0 ? "e-" : "e+");
        std::array<char, 8> exponentRoom;
        output.put(digitsOf(Natural(static_cast<std::uint64_t>(std::abs(exponent))), 2, exponentRoom));
    } else if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent + 1);
        output.put(digits.substr(0, whole));
        const std::string_view fraction = withoutTrailingZeros(digits.substr(whole));
        if (!fraction.empty()) {
            output.put('.');
            output.put(fraction);
        }
    } else {
        output.put("0.");
        output.putZeros(-exponent - 1);
        output.put(withoutTrailingZeros(digits));
    }
    return output.result();
}
