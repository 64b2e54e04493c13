#include "state/shared_texts.h"

namespace state {

QString titleLine() { return QStringLiteral("Gereedschapsleer en tabellen voor de metaal."); }

QString teacherTitleLine()
{
    QString line = titleLine();
    return line.replace(QStringLiteral(" voor de "), QStringLiteral(" - "));
}

} // namespace state
