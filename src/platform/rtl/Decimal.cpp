/*
 * Implements decimal arithmetic on a 128-bit integer of units and a count of decimal places, so
 * 123.45 is 12345 units at scale 2. Operations first bring operands to a common scale, then work
 * on the integers through helpers that raise EOverflow once a magnitude reaches 10^38. Rounding of
 * quotients is concentrated in divRound, which both round and divide use. Conversions from text,
 * doubles and variants end in the same two fields, and equal values may have different scales.
 */
#include "platform/rtl/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/rtl/Errors.h"

namespace rtl {

namespace decimal_detail {

using i128 = __int128;

// 10^0 .. 10^38
const i128* powers() {
    // The static initializer runs once, even with several threads calling; the valid indexes are 0
    // to MaxDigits.
    static const auto table = [] {
        static i128 p[Decimal::MaxDigits + 1];
        p[0] = 1;
        for (int i = 1; i <= Decimal::MaxDigits; ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    return table;
}

i128 limit() { return powers()[Decimal::MaxDigits]; }  // magnitudes stay below 10^38

[[noreturn]] void overflow() {
    throw EOverflow(QStringLiteral("Estouro na aritmética decimal: o resultado excede %1 dígitos.")
                        .arg(Decimal::MaxDigits));
}

i128 checked(i128 v) {
    // A 128-bit integer reaches about 1.7·10^38, so a result can fit the type and still be past
    // the limit. The builtins in mul and add catch the rest.
    if (v >= limit() || v <= -limit()) overflow();
    return v;
}

i128 mul(i128 a, i128 b) {
    i128 r;
    if (__builtin_mul_overflow(a, b, &r)) overflow();
    return checked(r);
}

i128 add(i128 a, i128 b) {
    i128 r;
    if (__builtin_add_overflow(a, b, &r)) overflow();
    return checked(r);
}

i128 scaleUp(i128 v, int by) {
    if (by == 0) return v;
    if (by > Decimal::MaxDigits) {
        // Zero stays zero at any scale, so it must not raise although the table has no such power.
        if (v == 0) return 0;
        overflow();
    }
    return mul(v, powers()[by]);
}

// q = n / d rounded by mode; d > 0.
i128 divRound(i128 n, i128 d, Rounding mode) {
    // C++ division truncates toward zero, and the remainder decides whether to move one step away
    // from it. For 25 / 10, q is 2 and both ar and rest are 5, a tie: HalfAwayFromZero gives 3,
    // while the even rule keeps 2. 35 / 10 gives 4 in both.
    i128 q = n / d;
    i128 r = n % d;
    if (r == 0 || mode == Rounding::Truncate) return q;
    i128 ar = r < 0 ? -r : r;
    i128 rest = d - ar;  // compared with ar, so that 2·ar never has to fit
    bool up;
    if (ar > rest)
        up = true;
    else if (ar < rest)
        up = false;
    else
        up = (mode == Rounding::HalfAwayFromZero) || (q % 2 != 0);
    // The direction comes from n because q may be 0 and has no sign then: -7 / 10 gives q = 0 and
    // must become -1.
    if (up) q += (n < 0) ? -1 : 1;
    return q;
}

QByteArray absDigits(i128 v) {
    if (v == 0) return QByteArrayLiteral("0");
    // Adding 1 before negating avoids overflow for the smallest 128-bit value, whose positive
    // counterpart does not fit the signed type.
    unsigned __int128 u = v < 0 ? static_cast<unsigned __int128>(-(v + 1)) + 1 : static_cast<unsigned __int128>(v);
    char buf[48];
    int n = 0;
    while (u > 0) {
        buf[n++] = char('0' + int(u % 10));
        u /= 10;
    }
    QByteArray out(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) out[i] = buf[n - 1 - i];
    return out;
}

}  // namespace decimal_detail

using namespace decimal_detail;

// Accepts an optional sign, digits and one point, so "5." and ".5" pass, but no exponent or
// thousands separator. On failure out is left untouched. Trailing zeros are kept in the scale:
// "1.50" becomes 150 at scale 2.
bool Decimal::tryParse(QStringView text, Decimal& out) {
    QStringView t = text.trimmed();
    qsizetype i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        neg = t[i] == u'-';
        ++i;
    }
    i128 units = 0;
    int scale = 0;
    int digits = 0;
    int significant = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        QChar c = t[i];
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9') return false;
        ++digits;
        // Leading zeros do not count towards the limit: "0.05" has three digits but one
        // significant. Checking before the multiplication below keeps units within range.
        if (significant > 0 || c != u'0') ++significant;
        if (significant > MaxDigits) return false;
        units = units * 10 + (c.unicode() - u'0');
        if (point) ++scale;
    }
    if (digits == 0) return false;
    out.units_ = neg ? -units : units;
    out.scale_ = scale;
    return true;
}

Decimal Decimal::fromString(QStringView text) {
    Decimal d;
    if (!tryParse(text, d))
        throw EConvertError(QStringLiteral("'%1' não é um número decimal válido").arg(text.toString()));
    return d;
}

Decimal Decimal::fromDouble(double v) {
    if (!std::isfinite(v)) throw EConvertError(QStringLiteral("Valor numérico inválido (não finito)"));
    char buf[64];
    // Fourteen places after the point make 15 significant digits, which drops binary noise: 0.1 +
    // 0.2 becomes 0.3. For 0.1 the text is 1.00000000000000e-01, so units is 10^14 and shift is -1
    // - 14 = -15; normalized then reduces this to 1 at scale 1.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    *res.ptr = 0;
    // d.dddddddddddddde±xx
    char* e = std::strchr(buf, 'e');
    int exp = std::atoi(e + 1);
    bool neg = buf[0] == '-';
    const char* p = buf + (neg ? 1 : 0);
    i128 units = 0;
    int nd = 0;
    for (; p < e; ++p) {
        if (*p == '.') continue;
        units = units * 10 + (*p - '0');
        ++nd;
    }
    // value = units · 10^(exp - (nd - 1))
    int shift = exp - (nd - 1);
    Decimal d;
    if (shift >= 0) {
        d.units_ = scaleUp(units, shift);
        d.scale_ = 0;
    } else {
        d.units_ = units;
        d.scale_ = -shift;
    }
    if (neg) d.units_ = -d.units_;
    return d.normalized();
}

Decimal Decimal::fromVariant(const QVariant& v) {
    // A null variant counts as zero, as does blank text below; other text that is no number raises
    // EConvertError through fromString.
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return fromDouble(v.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar: return fromUnits(v.toLongLong(), 0);
    default: break;
    }
    const QString t = v.toString().trimmed();
    return t.isEmpty() ? Decimal() : fromString(t);
}

Decimal Decimal::fromUnits(std::int64_t units, int scale) {
    if (scale < 0 || scale > MaxDigits)
        throw EConvertError(QStringLiteral("Escala decimal inválida: %1").arg(scale));
    Decimal d;
    d.units_ = units;
    d.scale_ = scale;
    return d;
}

QByteArray Decimal::digits() const { return absDigits(units_); }

QString Decimal::toString() const {
    QByteArray ds = absDigits(units_);
    QByteArray out;
    out.reserve(ds.size() + scale_ + 3);
    if (units_ < 0) out.append('-');
    if (scale_ == 0) {
        out.append(ds);
    } else {
        // With no digit left for the integer part, zeros fill the gap: 5 at scale 2 prints as
        // 0.05, while 12345 at scale 2 splits into 123 and 45.
        if (ds.size() <= scale_) {
            out.append("0.");
            out.append(QByteArray(scale_ - ds.size(), '0'));
            out.append(ds);
        } else {
            out.append(ds.constData(), ds.size() - scale_);
            out.append('.');
            out.append(ds.constData() + ds.size() - scale_, scale_);
        }
    }
    return QString::fromLatin1(out);
}

double Decimal::toDouble() const {
    // Reading the exact text rounds correctly, which a division of two doubles would not;
    // from_chars ignores the process locale.
    QByteArray t = toString().toLatin1();
    double v = 0;
    std::from_chars(t.constData(), t.constData() + t.size(), v);
    return v;
}

std::int64_t Decimal::toInt64() const {
    // The fraction is cut off, not rounded: -1.9 gives -1.
    i128 q = units_ / powers()[scale_];
    if (q > INT64_MAX || q < INT64_MIN) overflow();
    return static_cast<std::int64_t>(q);
}

Decimal Decimal::abs() const {
    Decimal d = *this;
    if (d.units_ < 0) d.units_ = -d.units_;
    return d;
}

Decimal Decimal::round(int places, Rounding mode) const {
    if (places < -MaxDigits || places > MaxDigits)
        throw EConvertError(QStringLiteral("Número de casas decimais inválido: %1").arg(places));
    Decimal d;
    if (places < 0) {
        // to tens, hundreds …: the result is an integer
        d.units_ = scaleUp(divRound(units_, scaleUp(1, scale_ - places), mode), -places);
        return d;
    }
    d.scale_ = places;
    if (places >= scale_)
        d.units_ = scaleUp(units_, places - scale_);
    else
        d.units_ = divRound(units_, powers()[scale_ - places], mode);
    return d;
}

Decimal Decimal::withScale(int places) const {
    // Only ever adds places; a value with more places than asked is returned unchanged, so the
    // Truncate mode never cuts a digit.
    if (places <= scale_) return *this;
    return round(places, Rounding::Truncate);
}

Decimal Decimal::normalized() const {
    Decimal d = *this;
    // The scale test stops at the point, so 15.00 becomes 15 but the integer 100 keeps its zeros.
    // It also ends the loop for zero.
    while (d.scale_ > 0 && d.units_ % 10 == 0) {
        d.units_ /= 10;
        --d.scale_;
    }
    return d;
}

Decimal Decimal::divide(const Decimal& divisor, int scale, Rounding mode) const {
    if (divisor.units_ == 0) throw EZeroDivide(QStringLiteral("Divisão por zero"));
    if (scale < 0 || scale > MaxDigits)
        throw EConvertError(QStringLiteral("Número de casas decimais inválido: %1").arg(scale));
    // result units = this.units · 10^(scale + d.scale − this.scale) / d.units
    int shift = scale + divisor.scale_ - scale_;
    i128 n = units_;
    i128 den = divisor.units_;
    // divRound needs a positive divisor, so the sign moves to the numerator.
    if (den < 0) {
        den = -den;
        n = -n;
    }
    Decimal r;
    r.scale_ = scale;
    if (shift >= 0) {
        // Normalize the numerator first so that a long but exact operand still fits.
        r.units_ = divRound(scaleUp(n, shift), den, mode);
    } else {
        r.units_ = divRound(n, mul(den, powers()[-shift]), mode);
    }
    return r;
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.units_ = -d.units_;
    return d;
}

Decimal& Decimal::operator+=(const Decimal& o) {
    // The larger scale is kept: 1.5 + 0.25 becomes 150 + 25 = 175 at scale 2. An overflow raises
    // before either field is assigned, leaving this value as it was.
    int s = scale_ > o.scale_ ? scale_ : o.scale_;
    units_ = add(scaleUp(units_, s - scale_), scaleUp(o.units_, s - o.scale_));
    scale_ = s;
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& o) { return *this += -o; }

Decimal& Decimal::operator*=(const Decimal& o) {
    i128 u = mul(units_, o.units_);
    int s = scale_ + o.scale_;
    // Drop exact trailing zeros beyond the scale of the operands instead of overflowing the
    // scale limit (0.0000000001 · 0.0000000001 …).
    while (s > MaxDigits) {
        if (u % 10 != 0) overflow();
        u /= 10;
        --s;
    }
    units_ = u;
    scale_ = s;
    return *this;
}

int Decimal::compare(const Decimal& a, const Decimal& b) {
    // Values of different sign are settled here, so the steps below compare numbers on the same
    // side of zero.
    if (a.sign() != b.sign()) return a.sign() < b.sign() ? -1 : 1;
    int s = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    // Both scaled up may overflow for huge operands of very different scale; then compare
    // the integer parts first, which differ in that case.
    i128 ia = a.units_ / powers()[a.scale_], ib = b.units_ / powers()[b.scale_];
    if (ia != ib) return ia < ib ? -1 : 1;
    // Remainders keep the sign of the units, so the order also holds for negatives: -1.5 and -1.25
    // give -50 and -25, hence -1. Scaled up, a fraction stays below 10^s, so plain multiplication
    // is enough. 1.5 and 1.50 compare equal.
    i128 fa = (a.units_ % powers()[a.scale_]) * powers()[s - a.scale_];
    i128 fb = (b.units_ % powers()[b.scale_]) * powers()[s - b.scale_];
    if (fa == fb) return 0;
    return fa < fb ? -1 : 1;
}

}  // namespace rtl
