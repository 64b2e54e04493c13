/*
 * Converts between numbers and text the same way in every locale. leadingNumber reads the number
 * at the start of a text: it skips blanks, takes D as an exponent marker and stops at the first
 * other character. signedNumberText and printedNumber write seven significant digits after a blank
 * or a minus. formatNumber rounds and pads to a digit pattern, and toInt16Rounded rounds and
 * clamps to a 16-bit range.
 */
#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace platform {

namespace {

// `value` as printf's %.<precision>g or %.<precision>f would write it in the
// C locale, whatever locale the program runs in.
std::string decimalString(double value, std::chars_format format, int precision)
{
    char buf[400];
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, value, format, precision);
    // A conversion that fails yields "0".
    return error == std::errc() ? std::string(buf, end) : std::string("0");
}

} // namespace

std::int16_t toInt16Rounded(double value)
{
    if (std::isnan(value))
        return 0;
    // With the default mode, 2.5 becomes 2 and 3.5 becomes 4.
    double r = std::nearbyint(value); // default rounding mode: half to even
    // The result is clamped to ±32767, so -32768 is never returned; NaN already gave 0.
    if (r > 32767.0)
        r = 32767.0;
    if (r < -32767.0)
        r = -32767.0;
    return static_cast<std::int16_t>(r);
}

double leadingNumber(const QString& text)
{
    std::string digits;
    bool seenDigit = false, seenPoint = false, seenExp = false, signAllowed = true;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        // Blanks are skipped anywhere, not only in front, so "1 2" reads as 12.
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        // A sign is accepted only at the very start or right after an exponent marker.
        if (signAllowed && (c == u'+' || c == u'-')) {
            digits += static_cast<char>(c);
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (c >= u'0' && c <= u'9') {
            digits += static_cast<char>(c);
            seenDigit = true;
        } else if (c == u'.' && !seenPoint && !seenExp) {
            digits += '.';
            seenPoint = true;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && seenDigit && !seenExp) {
            digits += 'e';
            seenExp = true;
            signAllowed = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    // A dangling exponent marker ("1e") reads as the mantissa alone.
    if (!digits.empty() && (digits.back() == 'e' || digits.back() == '+' || digits.back() == '-'))
        while (!digits.empty() && (digits.back() == 'e' || digits.back() == '+' || digits.back() == '-'))
            digits.pop_back();
    // The point is the decimal mark here on every computer.
    const char* first = digits.c_str();
    // from_chars does not accept a leading plus, so it is stepped over.
    if (*first == '+')
        ++first;
    double value = 0.0;
    const auto error = std::from_chars(first, digits.c_str() + digits.size(), value).ec;
    if (error == std::errc::result_out_of_range) {
        // As the C library reads it: too large is infinite, too small nought.
        const auto e = digits.find('e');
        // A negative exponent underflows to 0; anything else overflows to HUGE_VAL. Either result
        // takes the leading minus.
        const double limit = e != std::string::npos && digits[e + 1] == '-' ? 0.0 : HUGE_VAL;
        return digits[0] == '-' ? -limit : limit;
    }
    return value;
}

double leadingNumberEitherMark(const QString& text) { return leadingNumber(QString(text).replace(u',', u'.')); }

QString signedNumberText(double value)
{
    // The absolute value is written with seven significant digits, and a leading "0." loses its
    // zero, so 0.5 gives " .5" and -0.25 gives "-.25".
    QString s = QString::fromStdString(decimalString(std::fabs(value), std::chars_format::general, 7));
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    // A value that writes as "0" gets no minus, so -0.0 gives " 0".
    const bool negative = value < 0 && s != QLatin1String("0");
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + s;
}

QString printedNumber(double value) { return signedNumberText(value) + QLatin1Char(' '); }

QString formatNumber(double value, const QString& pattern)
{
    // Only the point's position in the pattern counts: "000.00" asks for at least 3 integer digits
    // and exactly 2 decimals.
    const int point = pattern.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : pattern.size() - point - 1;
    const int intDigits = point < 0 ? pattern.size() : point;
    // Round on the shortest decimal string that reads back as the value, so
    // 7.25 rounds as the decimal 7.25 and not as its binary neighbour.
    std::string s = decimalString(std::fabs(value), std::chars_format::general, 15);
    // Very large or very small values come out in exponent form in general format, so they are
    // rewritten in fixed form.
    if (s.find('e') != std::string::npos)
        s = decimalString(std::fabs(value), std::chars_format::fixed, 20);
    std::string ip = s, fp;
    if (auto dot = s.find('.'); dot != std::string::npos) {
        ip = s.substr(0, dot);
        fp = s.substr(dot + 1);
    }
    // Rounding is half up on the decimal digits: 7.25 at one decimal sees '5' after the kept digit
    // and gives 7 and 3 around the decimal mark.
    bool roundUp = fp.size() > static_cast<size_t>(decimals) && fp[decimals] >= '5';
    fp.resize(decimals, '0');
    std::string all = ip + fp;
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        // The carry runs through integer and fraction digits alike: 9.96 at one decimal turns "99"
        // into "00", then a 1 is prepended, giving 10 and 0.
        while (i >= 0) {
            if (all[i] == '9') {
                all[i] = '0';
                --i;
            } else {
                ++all[i];
                break;
            }
        }
        if (i < 0)
            all.insert(all.begin(), '1');
    }
    ip = all.substr(0, all.size() - decimals);
    fp = all.substr(all.size() - decimals);
    // Leading zeros are trimmed, then zeros are added back up to the pattern's integer width.
    while (ip.size() > 1 && ip[0] == '0')
        ip.erase(0, 1);
    while (static_cast<int>(ip.size()) < intDigits)
        ip.insert(ip.begin(), '0');
    // A result that rounds to all zeros gets no minus sign.
    const bool zero = all.find_first_not_of('0') == std::string::npos;
    QString out = QString::fromStdString(ip);
    if (decimals > 0)
        out += QChar(kDecimalMark) + QString::fromStdString(fp);
    if (value < 0 && !zero)
        out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace platform
