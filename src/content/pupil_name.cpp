#include "content/pupil_name.h"

#include "ui/canvas.h"

#include <array>

namespace content {

namespace {

// The sizes a name steps down through, largest first; each has a row of
// the font table.
constexpr std::array<double, 5> kSizes {12, 10, 8, 7, 6};

const QChar kEllipsis(0x2026);

// `text` at the smallest size, shortened in its middle until it fits.
QString shortenedInTheMiddle(const ui::Canvas& c, const QString& text, double room)
{
    for (qsizetype keep = text.size() - 1; keep > 1; --keep) {
        const qsizetype head = (keep + 1) / 2;
        const QString candidate = text.left(head) + kEllipsis + text.right(keep - head);
        if (c.inkWidth(candidate) <= room)
            return candidate;
    }
    return QString(kEllipsis);
}

FittedName fitted(ui::Canvas& c, const state::StudentRecord& r, ComposeName compose, const NamePlace& place)
{
    const QString whole = compose(r);
    for (double points : kSizes) {
        if (points > place.points || points < place.smallestPoints)
            continue;
        c.setFontSize(points);
        if (c.inkWidth(whole) <= place.room)
            return {whole, points};
    }
    c.setFontSize(place.smallestPoints);
    state::StudentRecord shorter = r;
    shorter.setNameInfix(infixInitials(r.nameInfix));
    const QString withInitials = compose(shorter);
    if (c.inkWidth(withInitials) <= place.room)
        return {withInitials, place.smallestPoints};
    return {shortenedInTheMiddle(c, withInitials, place.room), place.smallestPoints};
}

} // namespace

QString infixInitials(const QString& infix)
{
    QString initials;
    for (const QString& word : infix.split(u' ', Qt::SkipEmptyParts)) {
        for (const QChar ch : word) {
            if (ch.isLetter()) {
                initials += ch;
                initials += u'.';
                break;
            }
        }
    }
    return initials;
}

FittedName fitName(ui::Canvas& c, const state::StudentRecord& r, ComposeName compose, const NamePlace& place)
{
    const double size = c.fontSize();
    const FittedName name = fitted(c, r, compose, place);
    c.setFontSize(size);
    return name;
}

void printName(ui::Canvas& c, const state::StudentRecord& r, ComposeName compose, const NamePlace& place, bool endLine)
{
    const FittedName name = fitName(c, r, compose, place);
    c.setFontSize(name.points);
    if (name.points == place.points) {
        if (endLine)
            c.print(name.text);
        else
            c.printOn(name.text);
        return;
    }
    c.printOn(name.text);
    // The lines after it stand where they stand under a name that fits.
    c.setFontSize(place.points);
    if (endLine)
        c.print(QString());
}

} // namespace content
