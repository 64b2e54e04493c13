#include "content/pupil_name.h"

#include "ui/canvas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace content {

namespace {

// The sizes a name steps down through, largest first; each has a row of
// the font table.
constexpr std::array<double, 5> kSizes {12, 10, 8, 7, 6};

const QChar kEllipsis(0x2026);

// `text` with what stands between its first `head` and its last `tail`
// characters left out.
QString cut(const QString& text, qsizetype head, qsizetype tail)
{
    return text.left(head) + kEllipsis + text.right(tail);
}

// The first letter of each word of `text`, each with its full stop; words
// are parted by any of `separators`.
QString initialsOf(const QString& text, QStringView separators)
{
    QString initials;
    bool wordStart = true;
    for (const QChar ch : text) {
        if (separators.contains(ch)) {
            wordStart = true;
        } else if (wordStart && ch.isLetter()) {
            initials += ch;
            initials += u'.';
            wordStart = false;
        }
    }
    return initials;
}

// `text` at the smallest size, shortened in its middle until it fits.
QString shortenedInTheMiddle(const ui::Canvas& c, const QString& text, double room)
{
    for (qsizetype keep = text.size() - 1; keep > 1; --keep) {
        const qsizetype head = (keep + 1) / 2;
        const QString candidate = cut(text, head, keep - head);
        if (c.glyphBoxWidth(candidate) <= room)
            return candidate;
    }
    return QString(kEllipsis);
}

// The other names of the class a shortened name must not read as. Their
// forms are made at the first question: most names fit and ask none.
class OtherNames {
public:
    OtherNames(Classmates classmates, ComposeName compose, QString own)
        : classmates_(classmates)
        , compose_(compose)
        , own_(std::move(own))
    {
    }

    bool tellApart(const QString& printed) const
    {
        if (!forms_) {
            forms_.emplace();
            for (const state::StudentRecord& other : classmates_) {
                NameForms forms = nameForms(other, compose_);
                // The pupil himself, or a namesake: nothing tells them apart.
                if (forms.whole != own_)
                    forms_->push_back(std::move(forms));
            }
        }
        return std::none_of(
            forms_->begin(), forms_->end(), [&](const NameForms& other) { return couldStandFor(printed, other); });
    }

private:
    Classmates classmates_;
    ComposeName compose_;
    QString own_;
    mutable std::optional<std::vector<NameForms>> forms_;
};

// The longest cut of `text` at the smallest size that fits `room` and reads
// as no other name; of cuts as long, the one nearest the middle. Each keeps
// a character at either end. None when no cut does.
std::optional<QString> cutApart(const ui::Canvas& c, const QString& text, double room, const OtherNames& others)
{
    for (qsizetype keep = text.size() - 1; keep > 1; --keep) {
        const qsizetype middle = (keep + 1) / 2;
        // Heads of middle, middle + 1, middle - 1, middle + 2, ...
        for (qsizetype step = 0; step < 2 * keep; ++step) {
            const qsizetype head = step % 2 == 0 ? middle - step / 2 : middle + (step + 1) / 2;
            if (head < 1 || head > keep - 1)
                continue;
            const QString candidate = cut(text, head, keep - head);
            if (others.tellApart(candidate) && c.glyphBoxWidth(candidate) <= room)
                return candidate;
        }
    }
    return std::nullopt;
}

FittedName fitted(
    ui::Canvas& c, const state::StudentRecord& r, ComposeName compose, const NamePlace& place, Classmates classmates)
{
    // A whole name reads as itself: it is printed wherever it fits.
    const QString whole = compose(r);
    for (double points : kSizes) {
        if (points > place.points || points < place.smallestPoints)
            continue;
        c.setFontSize(points);
        if (c.glyphBoxWidth(whole) <= place.room)
            return {whole, points};
    }
    c.setFontSize(place.smallestPoints);
    const auto fits = [&](const QString& text) { return c.glyphBoxWidth(text) <= place.room; };
    const NameForms own = nameForms(r, compose);
    const OtherNames others(classmates, compose, own.whole);
    const QString usual = fits(own.infixShort) ? own.infixShort : shortenedInTheMiddle(c, own.infixShort, place.room);
    if (others.tellApart(usual))
        return {usual, place.smallestPoints};
    if (fits(own.firstShort) && others.tellApart(own.firstShort))
        return {own.firstShort, place.smallestPoints};
    for (const QString& form : {own.infixShort, own.firstShort, own.whole})
        if (const std::optional<QString> apart = cutApart(c, form, place.room, others))
            return {*apart, place.smallestPoints};
    // Names alike in all the room holds of them: as it always was.
    return {usual, place.smallestPoints};
}

} // namespace

QString infixInitials(const QString& infix) { return initialsOf(infix, u" "); }

QString firstNameInitials(const QString& firstName) { return initialsOf(firstName, u" -"); }

NameForms nameForms(const state::StudentRecord& r, ComposeName compose)
{
    state::StudentRecord infixShort = r;
    infixShort.setNameInfix(infixInitials(r.nameInfix));
    state::StudentRecord firstShort = r;
    firstShort.setFirstName(firstNameInitials(r.firstName));
    return {compose(r), compose(infixShort), compose(firstShort)};
}

bool couldStandFor(const QString& printed, const NameForms& forms)
{
    const qsizetype gap = printed.indexOf(kEllipsis);
    const auto standsFor = [&](const QString& form) {
        if (gap < 0)
            return printed == form;
        const QStringView head = QStringView(printed).left(gap);
        const QStringView tail = QStringView(printed).mid(gap + 1);
        return form.size() > head.size() + tail.size() && form.startsWith(head) && form.endsWith(tail);
    };
    return standsFor(forms.whole) || standsFor(forms.infixShort) || standsFor(forms.firstShort);
}

FittedName fitName(
    ui::Canvas& c, const state::StudentRecord& r, ComposeName compose, const NamePlace& place, Classmates classmates)
{
    const double size = c.fontSize();
    const FittedName name = fitted(c, r, compose, place, classmates);
    c.setFontSize(size);
    return name;
}

void printName(ui::Canvas& c, const state::StudentRecord& r, ComposeName compose, const NamePlace& place, bool endLine,
    Classmates classmates)
{
    const FittedName name = fitName(c, r, compose, place, classmates);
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
