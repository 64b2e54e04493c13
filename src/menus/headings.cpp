#include "menus/headings.h"

#include "menus/catalogue.h"
#include "menus/menu_texts.h"
#include "records/class_table.h"
#include "state/session.h"
#include "state/shared_texts.h"

namespace menus {

namespace {

QString trimmedRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString trimmedBlanks(const QString& s)
{
    qsizetype start = 0;
    while (start < s.size() && s.at(start) == QLatin1Char(' '))
        ++start;
    return trimmedRight(s.mid(start));
}

} // namespace

Footer footerLines(const state::StudentRecord& record, const QString& className)
{
    QString name = trimmedRight(record.firstName);
    const QString infix = trimmedRight(record.nameInfix);
    if (!infix.isEmpty())
        name += QLatin1Char(' ') + infix;
    name += QLatin1Char(' ') + trimmedBlanks(record.lastName);
    return {name, texts::kClassLabel.toString() + className};
}

Footer footerLines()
{
    const state::Session& pupil = state::session();
    // The class as the class lists name it, a damaged one too. Only a
    // logged-in pupil reaches the menus; an unknown class shows no name.
    return footerLines(pupil.record, records::listedClassName(pupil.classNumber));
}

std::optional<SubMenuHeader> subMenuHeader(state::Subject key)
{
    const Subject* s = subject(key);
    if (!s)
        return std::nullopt;
    return SubMenuHeader {s->heading.toString(), state::titleLine()};
}

} // namespace menus
