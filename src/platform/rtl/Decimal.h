#pragma once
#include <QString>
#include <QVariant>
#include <QStringView>
#include <cstdint>

namespace rtl {

enum class Rounding {
    HalfEven,          // an exact half goes to the even neighbour
    HalfAwayFromZero,  // an exact half goes away from zero (the database's ROUND)
    Truncate,          // toward zero
};

// Exact decimal number for amounts and quantities: an integer of up to 38 digits and a scale
// (digits after the point). Read from and written to `numeric` as text, never through double.
// Results that do not fit raise EOverflow.
class Decimal {
public:
    static constexpr int MaxDigits = 38;

    constexpr Decimal() = default;
    Decimal(int v) : units_(v) {}                 // NOLINT: integers convert implicitly
    Decimal(std::int64_t v) : units_(v) {}        // NOLINT
    Decimal(long long v) : units_(v) {}           // NOLINT

    // `numeric` text: optional sign, digits, optional point and digits ("-1234.5600", "0.5",
    // "12"). Blanks around are allowed; anything else raises EConvertError.
    static Decimal fromString(QStringView text);
    static bool tryParse(QStringView text, Decimal& out);
    // The value's decimal text to 15 significant digits (as the display of a double), so
    // 0.1 gives 0.1 and not its binary neighbour. NaN and infinities raise EConvertError.
    static Decimal fromDouble(double v);
    // What a cell or parameter holds: a double by fromDouble (its text may be "1e+05"), integers
    // exactly, anything else as `numeric` text; null or empty gives 0.
    static Decimal fromVariant(const QVariant& v);
    // units / 10^scale.
    static Decimal fromUnits(std::int64_t units, int scale);

    // `numeric` text with the number's own scale: "-1234.5600", "0.00", "7".
    QString toString() const;
    double toDouble() const;
    // Integer part (toward zero); EOverflow when it does not fit 64 bits.
    std::int64_t toInt64() const;

    int scale() const { return scale_; }
    bool isZero() const { return units_ == 0; }
    bool isNegative() const { return units_ < 0; }
    int sign() const { return units_ < 0 ? -1 : (units_ > 0 ? 1 : 0); }
    Decimal abs() const;

    // To `places` digits after the point (0 or more); the result has exactly that scale.
    Decimal round(int places, Rounding mode) const;
    Decimal roundHalfEven(int places) const { return round(places, Rounding::HalfEven); }
    Decimal roundHalfAwayFromZero(int places) const { return round(places, Rounding::HalfAwayFromZero); }
    // Same value with at least `places` digits after the point (never drops digits).
    Decimal withScale(int places) const;
    // Trailing zeros after the point removed.
    Decimal normalized() const;

    // Quotient to `scale` digits after the point. EZeroDivide for a zero divisor.
    Decimal divide(const Decimal& divisor, int scale, Rounding mode = Rounding::HalfAwayFromZero) const;

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& o);
    Decimal& operator-=(const Decimal& o);
    Decimal& operator*=(const Decimal& o);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }

    // Numeric comparison: 1.5 == 1.50.
    static int compare(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend bool operator!=(const Decimal& a, const Decimal& b) { return compare(a, b) != 0; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return compare(a, b) < 0; }
    friend bool operator<=(const Decimal& a, const Decimal& b) { return compare(a, b) <= 0; }
    friend bool operator>(const Decimal& a, const Decimal& b) { return compare(a, b) > 0; }
    friend bool operator>=(const Decimal& a, const Decimal& b) { return compare(a, b) >= 0; }

    // The digits of the absolute value without sign or point, and the scale: 12.50 gives
    // "1250" and 2; zero gives "0".
    QByteArray digits() const;

private:
    __int128 units_ = 0;
    int scale_ = 0;
};

}  // namespace rtl
