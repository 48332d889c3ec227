/*
 * Formats numbers and dates by mask and reads them back from text, with separators and names taken
 * from a FormatSettings. FormatFloat turns each finite number into a DigitText, so double, Decimal
 * and integer values share one path: formatDigits picks the mask section, rounds to its decimals,
 * and apply lays the digits over the placeholders, while an empty section falls to general. Dates
 * go through appendDateTime, which calls itself for tokens that stand for a whole format. Readers
 * come in pairs: a Try function that returns false on bad text, and a plain one built on it that
 * throws EConvertError.
 */
#include "platform/rtl/Format.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include <QVarLengthArray>

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"

namespace rtl {

// Built once, on first use, and shared by reference. Only the month and day names are set here;
// the other settings keep their defaults. Day names must start on Sunday, because appendDateTime
// uses index 0 for it.
const FormatSettings& FormatSettings::brasil() {
    static const FormatSettings fs = [] {
        FormatSettings s;
        s.shortMonthNames = {QStringLiteral("jan"), QStringLiteral("fev"), QStringLiteral("mar"),
                             QStringLiteral("abr"), QStringLiteral("mai"), QStringLiteral("jun"),
                             QStringLiteral("jul"), QStringLiteral("ago"), QStringLiteral("set"),
                             QStringLiteral("out"), QStringLiteral("nov"), QStringLiteral("dez")};
        s.longMonthNames = {QStringLiteral("janeiro"),  QStringLiteral("fevereiro"), QStringLiteral("março"),
                            QStringLiteral("abril"),    QStringLiteral("maio"),      QStringLiteral("junho"),
                            QStringLiteral("julho"),    QStringLiteral("agosto"),    QStringLiteral("setembro"),
                            QStringLiteral("outubro"),  QStringLiteral("novembro"),  QStringLiteral("dezembro")};
        s.shortDayNames = {QStringLiteral("dom"), QStringLiteral("seg"), QStringLiteral("ter"),
                           QStringLiteral("qua"), QStringLiteral("qui"), QStringLiteral("sex"),
                           QStringLiteral("sáb")};
        s.longDayNames = {QStringLiteral("domingo"),       QStringLiteral("segunda-feira"),
                          QStringLiteral("terça-feira"),   QStringLiteral("quarta-feira"),
                          QStringLiteral("quinta-feira"),  QStringLiteral("sexta-feira"),
                          QStringLiteral("sábado")};
        return s;
    }();
    return fs;
}

namespace format_detail {

// A number as its decimal digits: value = 0.d[0]d[1]…d[n-1] · 10^exp; n == 0 is zero.
// No leading or trailing zero digits.
struct DigitText {
    // Kept apart from the digits: round leaves it set even when no digit remains, so a caller must
    // test zero() before writing a sign.
    bool negative = false;
    int n = 0;
    int exp = 0;
    // Characters without a terminating NUL. 1234.5 is held as 12345 with n = 5 and exp = 4; 0.05
    // as the single digit 5 with exp = -1.
    char d[48];

    // Restores the rule on outer zeros once the digits are filled in. A dropped leading zero
    // lowers exp by one to keep the value: 0125 with exp 2 becomes 125 with exp 1, both 1.25.
    // Trailing zeros go without touching exp.
    void strip() {
        int lead = 0;
        while (lead < n && d[lead] == '0') ++lead;
        if (lead > 0) {
            std::memmove(d, d + lead, n - lead);
            n -= lead;
            exp -= lead;
        }
        while (n > 0 && d[n - 1] == '0') --n;
        if (n == 0) exp = 0;
    }

    // Half away from zero at `dec` digits after the point.
    void round(int dec) {
        // k is how many digits stay. For 1234.565 at two places exp is 4 and k is 6, so d[6], a 5,
        // rounds 123456 up to 123457.
        int k = exp + dec;
        if (n <= k) return;
        // The first digit lies at least two places below the last kept one, so not even a 9 can
        // round up: 0.009 at one place has exp -2 and k -1, and becomes zero.
        if (k < 0) {
            n = 0;
            exp = 0;
            return;
        }
        bool up = d[k] >= '5';
        n = k;
        if (up) {
            int i = n - 1;
            while (i >= 0 && d[i] == '9') {
                d[i] = '0';
                --i;
            }
            if (i >= 0) {
                ++d[i];
            } else {
                // The carry ran off the front, because all kept digits were 9 or none was kept.
                // 9.99 at one place becomes the digit 1 with exp 2, which is 10; 0.6 at no places
                // has k = 0 and becomes 1.
                d[0] = '1';
                n = 1;
                ++exp;
            }
        }
        while (n > 0 && d[n - 1] == '0') --n;
        if (n == 0) exp = 0;
    }

    bool zero() const { return n == 0; }
};

// Writes the double with 15 significant digits, one before the point and 14 after, which hides its
// binary tail: 0.1 gives just the digit 1 with exp 0. The value must be finite, because the
// parsing below looks for an exponent; the callers test that first.
DigitText fromDouble(double v) {
    DigitText t;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    *res.ptr = 0;
    const char* p = buf;
    if (*p == '-') {
        t.negative = true;
        ++p;
    }
    const char* e = std::strchr(p, 'e');
    for (; p < e; ++p)
        if (*p != '.') t.d[t.n++] = *p;
    int x = 0;
    // from_chars does not take a leading plus, so it is stepped over. Scientific text has one
    // digit before the point and DigitText has none, hence the added one: 1.5e+02 gives exp 3.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), res.ptr, x);
    t.exp = x + 1;
    t.strip();
    if (t.zero()) t.negative = false;
    return t;
}

// Keeps all the digits the Decimal has, without the 15-digit limit of a double. 12.50 arrives as
// 1250 with scale 2, so exp is 4 - 2 = 2, and strip leaves 125.
DigitText fromDecimal(const Decimal& v) {
    DigitText t;
    QByteArray ds = v.digits();
    t.negative = v.isNegative();
    t.n = int(ds.size());
    std::memcpy(t.d, ds.constData(), ds.size());
    t.exp = t.n - v.scale();
    t.strip();
    if (t.zero()) t.negative = false;
    return t;
}

DigitText fromInt(long long v) {
    DigitText t;
    // The magnitude is taken in unsigned arithmetic because the lowest 64-bit value has no
    // positive counterpart in long long.
    unsigned long long u = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    t.negative = v < 0;
    char tmp[24];
    int k = 0;
    // Digits come out lowest first and are reversed below. Zero skips the loop and leaves n = 0,
    // which is how DigitText writes zero.
    while (u > 0) {
        tmp[k++] = char('0' + u % 10);
        u /= 10;
    }
    for (int i = 0; i < k; ++i) t.d[i] = tmp[k - 1 - i];
    t.n = k;
    t.exp = k;
    t.strip();
    return t;
}

// One part of a mask with its placeholder positions worked out. Positions count only # and 0:
// #,##0.00 has digitCount 6, decimalIndex 4, firstDigit 3 and lastDigit 6.
struct Section {
    QString text;
    int digitCount = 0;
    int decimalIndex = -1;
    int firstDigit = 0;  // index of the first "0" placeholder
    int lastDigit = 0;   // one past the last "0" placeholder
    bool thousands = false;

    int decimals() const { return digitCount - decimalIndex; }
};

// The sections in mask order: positive, negative, zero. formatDigits decides which one stands in
// when one is absent.
struct Mask {
    Section sections[3];
    int count = 0;
};

// Skips quoted text and counts placeholders just as apply does when it prints. The two must change
// together, since apply compares its running index with the positions found here.
Section scan(const QString& text) {
    Section s;
    s.text = text;
    s.firstDigit = 0x7fff;
    const QChar* c = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t ch = c[i].unicode();
        switch (ch) {
            case u'"':
            case u'\'': {
                ++i;
                while (i < n && c[i].unicode() != ch) ++i;
                break;
            }
            case u'#':
                ++s.digitCount;
                break;
            case u'0':
                if (s.digitCount < s.firstDigit) s.firstDigit = s.digitCount;
                ++s.digitCount;
                s.lastDigit = s.digitCount;
                break;
            case u'.':
                // Only the first point splits the section; later ones are ignored here and in
                // apply.
                if (s.decimalIndex == -1) s.decimalIndex = s.digitCount;
                break;
            case u',':
                s.thousands = true;
                break;
            default:
                break;
        }
    }
    if (s.decimalIndex == -1) s.decimalIndex = s.digitCount;
    // These clamps keep the forced digit counts in apply from going negative. In #.## both
    // positions end at 1, so no zero is forced on either side and 0.5 prints with nothing before
    // the separator.
    if (s.firstDigit > s.decimalIndex) s.firstDigit = s.decimalIndex;
    if (s.lastDigit < s.decimalIndex) s.lastDigit = s.decimalIndex;
    return s;
}

Mask compile(const QString& mask) {
    Mask m;
    qsizetype start = 0;
    const qsizetype n = mask.size();
    // The loop runs one step past the end so that the last section, which no semicolon closes, is
    // added too; an empty mask thus gives one empty section. Semicolons inside quotes do not
    // split, and whatever follows a third semicolon is ignored.
    for (qsizetype i = 0; i <= n && m.count < 3; ++i) {
        if (i < n) {
            char16_t ch = mask[i].unicode();
            if (ch == u'"' || ch == u'\'') {
                ++i;
                while (i < n && mask[i].unicode() != ch) ++i;
                continue;
            }
            if (ch != u';') continue;
        }
        m.sections[m.count++] = scan(mask.mid(start, i - start));
        start = i + 1;
    }
    return m;
}

// Masks are few and used over and over: keep the last ones compiled.
const Mask& compiled(const QString& mask) {
    struct Entry {
        QString text;
        Mask mask;
    };
    // One cache per thread, so no lock is needed. The reference returned holds only until a later
    // call meets a new mask: adding an entry may move the others, and a full cache overwrites one.
    thread_local std::vector<Entry> cache;
    thread_local size_t next = 0;
    for (const Entry& e : cache)
        if (e.text == mask) return e.mask;
    constexpr size_t capacity = 32;
    if (cache.size() < capacity) {
        cache.push_back({mask, compile(mask)});
        return cache.back().mask;
    }
    // When full, entries are replaced in turn, oldest first, whether or not they were used lately.
    Entry& e = cache[next];
    next = (next + 1) % capacity;
    e.text = mask;
    e.mask = compile(mask);
    return e.mask;
}

QString general(DigitText t, const FormatSettings& fs);

// Prints digits that formatDigits has already rounded to this section, so there are never more
// fraction digits than placeholders. The sign comes only from minus; v.negative is not read here.
QString apply(const Section& s, const DigitText& v, bool minus, const FormatSettings& fs) {
    // Integer and fraction digits of the rounded value.
    QVarLengthArray<char, 64> intd;
    QVarLengthArray<char, 64> frac;
    for (int i = 0; i < v.exp; ++i) intd.append(i < v.n ? v.d[i] : '0');
    // A negative exp means zeros between the point and the first digit: 0.05 has exp -1, so the
    // fraction becomes 0 and then 5.
    for (int p = v.exp; p < v.n; ++p) frac.append(p < 0 ? '0' : v.d[p]);
    const int intLen = int(intd.size());
    const int fracLen = int(frac.size());
    // The 0 placeholders set the least number of digits on each side, and the value may need more.
    // With 0.0# the value 2.5 prints one decimal and 2.25 prints two.
    const int forcedInt = s.decimalIndex - s.firstDigit;
    const int forcedDec = s.lastDigit - s.decimalIndex;
    const int outInt = intLen > forcedInt ? intLen : forcedInt;
    const int outDec = fracLen > forcedDec ? fracLen : forcedDec;

    QString out;
    out.reserve(s.text.size() + outInt / 3 + outInt + 4);
    if (minus) out.append(u'-');

    auto intDigitAt = [&](int place) -> QChar {  // place 1 = units
        int idx = outInt - place;                // into the zero-padded integer digits
        int pad = outInt - intLen;
        return QChar(char16_t(idx < pad ? '0' : intd[idx - pad]));
    };
    auto putPlaces = [&](int from, int to) {  // places from..to, high to low
        for (int p = from; p >= to; --p) {
            // A # beyond the digits at hand prints nothing, and no thousand separator either.
            if (p > outInt) continue;
            out.append(intDigitAt(p));
            // A separator follows places 4, 7, 10 and so on, counted from the units. It depends on
            // the place alone, so one comma anywhere in the section, as in ",0", groups the whole
            // number.
            if (s.thousands && p > 1 && (p - 1) % 3 == 0) out.append(fs.thousandSeparator);
        }
    };

    const QChar* c = s.text.constData();
    const qsizetype n = s.text.size();
    int ph = 0;
    bool pointSeen = false;
    for (qsizetype i = 0; i < n; ++i) {
        char16_t ch = c[i].unicode();
        switch (ch) {
            case u'"':
            case u'\'': {
                ++i;
                while (i < n && c[i].unicode() != ch) out.append(c[i++]);
                break;
            }
            case u'#':
            case u'0':
                if (ph < s.decimalIndex) {
                    int place = s.decimalIndex - ph;
                    // The first placeholder also takes the digits the mask has no room for: under
                    // "0" the value 1234 prints places 4 down to 1 here, so the integer part is
                    // never cut.
                    putPlaces(ph == 0 ? (outInt > place ? outInt : place) : place, place);
                } else {
                    int k = ph - s.decimalIndex;
                    if (k < outDec) out.append(QChar(char16_t(k < fracLen ? frac[k] : '0')));
                }
                ++ph;
                break;
            case u'.':
                if (!pointSeen) {
                    pointSeen = true;
                    // A section such as .00 has no placeholder before the point, so the integer
                    // digits are written here instead.
                    if (s.decimalIndex == 0) putPlaces(outInt, 1);
                    // With no fraction digit to show, the separator is left out too: 5 under 0.##
                    // prints as 5.
                    if (outDec > 0) out.append(fs.decimalSeparator);
                }
                break;
            case u',':
                break;
            default:
                out.append(c[i]);
                break;
        }
    }
    return out;
}

// The section is chosen by the sign before rounding, because the number of decimals depends on the
// section.
QString formatDigits(const QString& mask, DigitText v, const FormatSettings& fs) {
    const Mask& m = compiled(mask);
    auto pick = [&](int idx, bool& minus) -> const Section& {
        minus = false;
        // An empty section counts as absent. A negative value then borrows the first section and
        // asks for a minus sign; with a section of its own it gets only what that text holds, so
        // -5 under 0.00;(0.00) shows brackets and no minus.
        if (idx == 2 && m.count >= 3 && !m.sections[2].text.isEmpty()) return m.sections[2];
        if (idx == 1 && m.count >= 2 && !m.sections[1].text.isEmpty()) return m.sections[1];
        minus = idx == 1;
        return m.sections[0];
    };
    int idx = v.zero() ? 2 : (v.negative ? 1 : 0);
    bool minus = false;
    const Section* s = &pick(idx, minus);
    if (s->text.isEmpty()) return general(v, fs);
    v.round(s->decimals());
    // Rounding may have left nothing. -0.004 under 0.00 starts in the first section with a minus;
    // choosing again as zero clears it, so the result is a plain zero without a sign.
    if (v.zero() && idx != 2) {
        s = &pick(2, minus);
        if (s->text.isEmpty()) return general(v, fs);
    }
    return apply(*s, v, minus, fs);
}

// Writes the number without a mask, showing the digits it holds and no padding decimals.
QString general(DigitText t, const FormatSettings& fs) {
    if (t.zero()) return QStringLiteral("0");
    QString out;
    if (t.negative) out.append(u'-');
    // Up to 15 integer digits are written in full, and 10^15, with exp 16, becomes 1E15. On the
    // small side 0.00001 has exp -4 and stays plain, while 0.000001 becomes 1E-6.
    if (t.exp > 15 || t.exp < -4) {
        out.append(QChar(char16_t(t.d[0])));
        if (t.n > 1) {
            out.append(fs.decimalSeparator);
            for (int i = 1; i < t.n; ++i) out.append(QChar(char16_t(t.d[i])));
        }
        out.append(u'E');
        out.append(QString::number(t.exp - 1));
        return out;
    }
    if (t.exp <= 0) {
        out.append(u'0');
    } else {
        for (int i = 0; i < t.exp; ++i) out.append(QChar(char16_t(i < t.n ? t.d[i] : '0')));
    }
    if (t.n > t.exp) {
        out.append(fs.decimalSeparator);
        // Zeros between the separator and the first digit: one for 0.05, whose exp is -1.
        for (int p = t.exp; p < 0; ++p) out.append(u'0');
        for (int p = t.exp > 0 ? t.exp : 0; p < t.n; ++p) out.append(QChar(char16_t(t.d[p])));
    }
    return out;
}

QString nonFinite(double v) {
    // NaN is tested first because any comparison with it is false and it would pass for INF.
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace format_detail

using namespace format_detail;

QString FormatFloat(const QString& mask, double value, const FormatSettings& fs) {
    if (!std::isfinite(value)) return nonFinite(value);
    return formatDigits(mask, fromDouble(value), fs);
}

// Exact for all the digits of the Decimal, where the double overload stops at 15 significant ones.
QString FormatFloat(const QString& mask, const Decimal& value, const FormatSettings& fs) {
    return formatDigits(mask, fromDecimal(value), fs);
}

QString FormatFloat(const QString& mask, std::int64_t value, const FormatSettings& fs) {
    return formatDigits(mask, fromInt(value), fs);
}

// int64_t and long long are distinct types here even at the same width. Without an overload for
// each, a call with the other would be ambiguous among the remaining conversions.
QString FormatFloat(const QString& mask, long long value, const FormatSettings& fs) {
    return formatDigits(mask, fromInt(value), fs);
}

QString FormatFloat(const QString& mask, int value, const FormatSettings& fs) {
    return formatDigits(mask, fromInt(value), fs);
}

QString FloatToStr(double value, const FormatSettings& fs) {
    if (!std::isfinite(value)) return nonFinite(value);
    return general(fromDouble(value), fs);
}

QString FormataNumero(const Decimal& value, int casas, const FormatSettings& fs) {
    // The comma only turns on grouping, and the 0 after it forces a units digit. Two places give
    // the mask ",0.00"; zero or fewer leave ",0", which rounds to a whole number.
    QString mascara = QStringLiteral(",0");
    if (casas > 0) mascara += QLatin1Char('.') + QString(casas, QLatin1Char('0'));
    return FormatFloat(mascara, value, fs);
}

QString FormataMoeda(const Decimal& value, const FormatSettings& fs) {
    // The absolute value is formatted so that the sign can go before the currency symbol. The sign
    // is then decided on the rounded text: -0.004 gives the same text as zero and loses it, while
    // -0.005 rounds to one cent and keeps it.
    const QString n = FormataNumero(value.abs(), 2, fs);
    // A value that rounds to zero carries no sign.
    const bool negativo = value < Decimal() && n != FormataNumero(Decimal(), 2, fs);
    return (negativo ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + n;
}

// Unlike the double overload, this one goes through the Decimal's own text after dropping trailing
// zeros, so 12.50 gives 12.5 with the configured separator.
QString FloatToStr(const Decimal& value, const FormatSettings& fs) {
    QString t = value.normalized().toString();
    if (fs.decimalSeparator != u'.') t.replace(u'.', fs.decimalSeparator);
    return t;
}

// ---- reading numbers ------------------------------------------------------------------

namespace format_detail {

// The text as ASCII with a point for the decimal separator, when it has the number syntax.
bool numberText(const QString& text, const FormatSettings& fs, bool allowExponent, QByteArray& out) {
    QStringView t = QStringView(text).trimmed();
    out.clear();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        if (t[i] == u'-') out.append('-');
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            out.append(char(c.unicode()));
            ++digits;
        } else if (c == fs.decimalSeparator && !point) {
            point = true;
            out.append('.');
        } else {
            // Anything else ends the number, thousand separators included: with a comma for
            // decimals, "1.234,50" stops at the point and is refused at the end.
            break;
        }
    }
    // At least one digit is needed on either side of the separator, so a lone sign or separator
    // fails.
    if (digits == 0) return false;
    if (i < t.size() && allowExponent && (t[i] == u'e' || t[i] == u'E')) {
        out.append('e');
        ++i;
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
            out.append(char(t[i].unicode()));
            ++i;
        }
        int ed = 0;
        for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i, ++ed) out.append(char(t[i].unicode()));
        if (ed == 0) return false;
    }
    // Text left over makes the whole input invalid. On false, out may hold the part already read
    // and must not be used.
    return i == t.size();
}

[[noreturn]] void notAFloat(const QString& text) {
    throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(text));
}

}  // namespace format_detail

bool TryStrToFloat(const QString& text, double& out, const FormatSettings& fs) {
    QByteArray a;
    if (!numberText(text, fs, true, a)) return false;
    const char* b = a.constData();
    if (*b == '+') ++b;
    double v = 0;
    auto r = std::from_chars(b, a.constData() + a.size(), v, std::chars_format::general);
    // A number beyond the range of a double, such as 1e999, has valid syntax but is refused here
    // by its error code. out is assigned only after these checks.
    if (r.ec != std::errc() || r.ptr != a.constData() + a.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

double StrToFloat(const QString& text, const FormatSettings& fs) {
    double v = 0;
    if (!TryStrToFloat(text, v, fs)) notAFloat(text);
    return v;
}

// The default stands in for every refused text, blank and out of range included.
double StrToFloatDef(const QString& text, double def, const FormatSettings& fs) {
    double v = 0;
    return TryStrToFloat(text, v, fs) ? v : def;
}

bool TryStrToDecimal(const QString& text, Decimal& out, const FormatSettings& fs) {
    QByteArray a;
    // No exponent is allowed here, so "1e5" reads as a double but not as a Decimal.
    if (!numberText(text, fs, false, a)) return false;
    return Decimal::tryParse(QString::fromLatin1(a), out);
}

Decimal StrToDecimal(const QString& text, const FormatSettings& fs) {
    Decimal d;
    if (!TryStrToDecimal(text, d, fs)) notAFloat(text);
    return d;
}

bool TryStrToInt(const QString& text, std::int64_t& out) {
    QByteArray a = QStringView(text).trimmed().toLatin1();
    if (a.isEmpty()) return false;
    const char* b = a.constData();
    const char* e = b + a.size();
    if (*b == '+') ++b;
    if (b == e || *b == '+') return false;
    std::int64_t v = 0;
    auto r = std::from_chars(b, e, v, 10);
    // Both tests are needed: from_chars stops at "12a" without an error, and only the end pointer
    // shows it, while a number too large for 64 bits shows in the error code.
    if (r.ec != std::errc() || r.ptr != e) return false;
    out = v;
    return true;
}

std::int64_t StrToInt(const QString& text) {
    std::int64_t v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return v;
}

std::int64_t StrToIntDef(const QString& text, std::int64_t def) {
    std::int64_t v = 0;
    return TryStrToInt(text, v) ? v : def;
}

// ---- dates -----------------------------------------------------------------------------

namespace format_detail {

// Adds leading zeros up to width and never cuts: 5 at width 2 gives 05, and a longer number is
// written whole.
void pad(QString& out, int v, int width) {
    QString s = QString::number(v);
    for (qsizetype i = s.size(); i < width; ++i) out.append(u'0');
    out.append(s);
}

// Looks ahead for a 12-hour marker, since the hour usually comes before it in the pattern. Quoted
// text is skipped, so a quoted "am/pm" does not change the hours.
bool hasAmPm(QStringView rest) {
    for (qsizetype i = 0; i < rest.size(); ++i) {
        char16_t ch = rest[i].unicode();
        if (ch == u'"' || ch == u'\'') {
            ++i;
            while (i < rest.size() && rest[i].unicode() != ch) ++i;
            continue;
        }
        if (rest.mid(i).startsWith(u"am/pm", Qt::CaseInsensitive) ||
            rest.mid(i).startsWith(u"a/p", Qt::CaseInsensitive) ||
            rest.mid(i).startsWith(u"ampm", Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void appendDateTime(QString& out, QStringView f, const QDate& d, const QTime& t, const FormatSettings& fs,
                    int depth) {
    // The short and long formats may themselves hold tokens such as c or ddddd; the limit ends a
    // format that refers to itself.
    if (depth > 2) return;
    // Decided for this piece of pattern alone: a format reached through t or c looks for a marker
    // in its own text, not in the outer pattern.
    const bool twelve = hasAmPm(f);
    char16_t lastToken = 0;
    qsizetype i = 0;
    const qsizetype n = f.size();
    auto count = [&](char16_t up) {
        qsizetype k = 1;
        while (i + k < n && QChar(f[i + k]).toUpper().unicode() == up) ++k;
        return int(k);
    };
    while (i < n) {
        char16_t ch = f[i].unicode();
        char16_t up = QChar(ch).toUpper().unicode();
        if (up >= u'A' && up <= u'Z') {
            // M means minutes when the last letter read was an hour, as in hh:mm. Separators and
            // quoted text leave lastToken alone, so hh"h"mm also gives minutes, but an unquoted
            // letter in between makes it a month again.
            if (up == u'M' && lastToken == u'H') up = u'N';
            lastToken = up;
        }
        switch (up) {
            case u'"':
            case u'\'': {
                ++i;
                while (i < n && f[i].unicode() != ch) out.append(f[i++]);
                ++i;
                continue;
            }
            case u'Y': {
                int k = count(u'Y');
                if (k <= 2)
                    pad(out, d.year() % 100, 2);
                else
                    pad(out, d.year(), 4);
                i += k;
                continue;
            }
            case u'M': {
                int k = count(u'M');
                if (k == 1)
                    out.append(QString::number(d.month()));
                else if (k == 2)
                    pad(out, d.month(), 2);
                else if (k == 3)
                    out.append(fs.shortMonthNames.value(d.month() - 1));
                else
                    out.append(fs.longMonthNames.value(d.month() - 1));
                i += k;
                continue;
            }
            case u'D': {
                int k = count(u'D');
                // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 to match the
                // name lists.
                int dow = d.dayOfWeek() % 7;  // Sunday first
                switch (k) {
                    case 1: out.append(QString::number(d.day())); break;
                    case 2: pad(out, d.day(), 2); break;
                    case 3: out.append(fs.shortDayNames.value(dow)); break;
                    case 4: out.append(fs.longDayNames.value(dow)); break;
                    case 5: appendDateTime(out, fs.shortDateFormat, d, t, fs, depth + 1); break;
                    default: appendDateTime(out, fs.longDateFormat, d, t, fs, depth + 1); break;
                }
                i += k;
                continue;
            }
            case u'H': {
                int k = count(u'H');
                int h = t.hour();
                if (twelve) {
                    // On the 12-hour clock both 0 and 12 show as 12, and 13 shows as 1.
                    h %= 12;
                    if (h == 0) h = 12;
                }
                if (k == 1)
                    out.append(QString::number(h));
                else
                    pad(out, h, 2);
                i += k;
                continue;
            }
            case u'N': {
                // The run is counted by the letter really in the pattern, since an M may have been
                // taken as N above; counting N would see "mm" as two single tokens and write the
                // minutes twice.
                int k = count(QChar(f[i]).toUpper().unicode());
                if (k == 1)
                    out.append(QString::number(t.minute()));
                else
                    pad(out, t.minute(), 2);
                i += k;
                continue;
            }
            case u'S': {
                int k = count(u'S');
                if (k == 1)
                    out.append(QString::number(t.second()));
                else
                    pad(out, t.second(), 2);
                i += k;
                continue;
            }
            case u'Z': {
                int k = count(u'Z');
                if (k == 1)
                    out.append(QString::number(t.msec()));
                else
                    pad(out, t.msec(), 3);
                i += k;
                continue;
            }
            case u'T': {
                int k = count(u'T');
                appendDateTime(out, k == 1 ? fs.shortTimeFormat : fs.longTimeFormat, d, t, fs, depth + 1);
                i += k;
                continue;
            }
            case u'C': {
                appendDateTime(out, fs.shortDateFormat, d, t, fs, depth + 1);
                // The time is left out at exactly midnight, so c gives just the date then.
                if (t != QTime(0, 0)) {
                    out.append(u' ');
                    appendDateTime(out, fs.longTimeFormat, d, t, fs, depth + 1);
                }
                i += count(u'C');
                continue;
            }
            case u'A': {
                QStringView rest = f.mid(i);
                bool pm = t.hour() >= 12;
                if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
                    // The marker is copied from the pattern to keep its letter case: AM/PM gives
                    // PM, am/pm gives pm. Only ampm uses the strings of the settings.
                    QStringView src = rest.mid(pm ? 3 : 0, 2);
                    out.append(src.toString());
                    i += 5;
                } else if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
                    out.append(rest[pm ? 2 : 0]);
                    i += 3;
                } else if (rest.startsWith(u"ampm", Qt::CaseInsensitive)) {
                    out.append(pm ? fs.timePMString : fs.timeAMString);
                    i += 4;
                } else {
                    // An a that starts no marker is plain text.
                    out.append(f[i]);
                    ++i;
                }
                continue;
            }
            case u'/':
                out.append(fs.dateSeparator);
                ++i;
                continue;
            case u':':
                out.append(fs.timeSeparator);
                ++i;
                continue;
            default:
                // Letters that are not tokens are copied as they are, but words holding token
                // letters need quotes: in "dd de mmmm" the d of "de" would print the day a second
                // time.
                out.append(f[i]);
                ++i;
                continue;
        }
    }
}

}  // namespace format_detail

QString FormatDateTime(const QString& pattern, const QDateTime& value, const FormatSettings& fs) {
    if (!value.isValid()) return QString();
    QString out;
    out.reserve(pattern.size() + 8);
    // An empty pattern means c, the short date with the time when there is one.
    appendDateTime(out, pattern.isEmpty() ? QStringView(u"c") : QStringView(pattern), value.date(), value.time(), fs, 0);
    return out;
}

QString FormatDateTime(const QString& pattern, const QDate& value, const FormatSettings& fs) {
    if (!value.isValid()) return QString();
    return FormatDateTime(pattern, QDateTime(value, QTime(0, 0)), fs);
}

QString DateToStr(const QDate& value, const FormatSettings& fs) {
    return FormatDateTime(fs.shortDateFormat, value, fs);
}

QString TimeToStr(const QTime& value, const FormatSettings& fs) {
    if (!value.isValid()) return QString();
    QString out;
    // The format may hold date tokens, so a date has to go along; such tokens would print 30
    // December 1899.
    appendDateTime(out, fs.longTimeFormat, QDate(1899, 12, 30), value, fs, 0);
    return out;
}

QString DateTimeToStr(const QDateTime& value, const FormatSettings& fs) {
    return FormatDateTime(QStringLiteral("c"), value, fs);
}

namespace format_detail {

bool allDigits(QStringView s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace format_detail

bool TryStrToDate(const QString& text, QDate& out, const FormatSettings& fs) {
    QStringView t = QStringView(text).trimmed();
    QList<QStringView> parts = t.split(fs.dateSeparator);
    if (parts.size() < 2 || parts.size() > 3) return false;
    // Only digits pass, so blanks or signs around a part are refused; the four-digit limit also
    // keeps toInt in range.
    for (QStringView p : parts)
        if (!allDigits(p) || p.size() > 4) return false;
    // Order of day, month and year as in the short date format.
    QString order;
    for (QChar c : fs.shortDateFormat) {
        QChar u = c.toUpper();
        if ((u == u'D' || u == u'M' || u == u'Y') && !order.contains(u)) order.append(u);
    }
    // A format that lacks one of the three letters gives no full order, so day, month, year is
    // assumed.
    if (order.size() != 3) order = QStringLiteral("DMY");
    // With two parts the year is left as the current one, and day and month keep their order.
    if (parts.size() == 2) order.remove(u'Y');
    int day = 0, month = 0, year = QDate::currentDate().year();
    bool yearGiven = false;
    int yearDigits = 4;
    for (int k = 0; k < parts.size(); ++k) {
        int v = parts[k].toInt();
        switch (order[k].unicode()) {
            case u'D':
                if (parts[k].size() > 2) return false;
                day = v;
                break;
            case u'M':
                if (parts[k].size() > 2) return false;
                month = v;
                break;
            default:
                year = v;
                yearGiven = true;
                yearDigits = int(parts[k].size());
                break;
        }
    }
    // Places a short year in the hundred years that start at base. With a window of 50 in 2024,
    // base is 1974: 80 becomes 1980, while 24 first becomes 1924, falls below base and moves to
    // 2024. A window of zero uses the current century. Years of three or four digits are taken as
    // written.
    if (yearGiven && yearDigits <= 2) {
        int current = QDate::currentDate().year();
        int base = current - fs.twoDigitYearCenturyWindow;
        year += base / 100 * 100;
        if (fs.twoDigitYearCenturyWindow > 0 && year < base) year += 100;
    }
    // Checks the parts together, so 30 February or 29 February outside a leap year is refused.
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day)) return false;
    out = QDate(year, month, day);
    return true;
}

QDate StrToDate(const QString& text, const FormatSettings& fs) {
    QDate d;
    if (!TryStrToDate(text, d, fs))
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(text));
    return d;
}

bool TryStrToTime(const QString& text, QTime& out, const FormatSettings& fs) {
    QStringView t = QStringView(text).trimmed();
    QList<QStringView> parts = t.split(fs.timeSeparator);
    if (parts.size() < 2 || parts.size() > 3) return false;
    int ms = 0;
    if (parts.size() == 3) {
        qsizetype dot = parts[2].indexOf(fs.decimalSeparator);
        // A point is accepted too when the configured separator is not found.
        if (dot < 0) dot = parts[2].indexOf(u'.');
        if (dot >= 0) {
            QStringView z = parts[2].mid(dot + 1);
            if (!allDigits(z) || z.size() > 3) return false;
            ms = z.toInt();
            // The fraction is cut off so that the digit check below sees only the seconds.
            parts[2] = parts[2].left(dot);
        }
    }
    for (QStringView p : parts)
        if (!allDigits(p) || p.size() > 2) return false;
    int h = parts[0].toInt(), m = parts[1].toInt(), s = parts.size() == 3 ? parts[2].toInt() : 0;
    // The ranges are checked here: 24:00 and a 60th second are refused.
    if (!QTime::isValid(h, m, s, ms)) return false;
    out = QTime(h, m, s, ms);
    return true;
}

QTime StrToTime(const QString& text, const FormatSettings& fs) {
    QTime t;
    if (!TryStrToTime(text, t, fs))
        throw EConvertError(QStringLiteral("'%1' não é um horário válido").arg(text));
    return t;
}

bool TryStrToDateTime(const QString& text, QDateTime& out, const FormatSettings& fs) {
    QString t = text.trimmed();
    qsizetype sp = t.indexOf(u' ');
    QDate d;
    QTime tm(0, 0);
    if (sp < 0) {
        if (!TryStrToDate(t, d, fs)) return false;
    } else {
        // The first blank divides date from time; extra blanks before the time are trimmed by
        // TryStrToTime. A time alone fails, because the first piece must be a date.
        if (!TryStrToDate(t.left(sp), d, fs) || !TryStrToTime(t.mid(sp + 1), tm, fs)) return false;
    }
    out = QDateTime(d, tm);
    return true;
}

QDateTime StrToDateTime(const QString& text, const FormatSettings& fs) {
    QDateTime dt;
    if (!TryStrToDateTime(text, dt, fs))
        throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(text));
    return dt;
}

}  // namespace rtl
