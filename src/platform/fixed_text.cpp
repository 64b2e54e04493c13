#include "platform/fixed_text.h"

#include "platform/cp1252.h"

namespace platform {

QString subText(const QString& s, int start, int len)
{
    if (start < 1 || start > s.size())
        return QString();
    return len < 0 ? s.mid(start - 1) : s.mid(start - 1, len);
}

namespace {
template <typename F> QString mapChars(const QString& s, F f)
{
    QString out = s;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isSurrogate())
            continue;
        const QString changed = f(QString(c));
        if (changed.size() == 1)
            out[i] = changed.at(0);
    }
    return out;
}
} // namespace

QString upperSameLength(const QString& s)
{
    // A character whose capital the student file cannot hold (the micro
    // sign's is the Greek capital Mu) stays as it is: stored as "?" it
    // would never match what the pupil types again.
    return mapChars(s, [](const QString& c) {
        const QString upper = c.toUpper();
        unsigned char byte = 0;
        return upper.size() == 1 && cp1252::fromUnicode(upper.at(0), &byte) ? upper : c;
    });
}

} // namespace platform
