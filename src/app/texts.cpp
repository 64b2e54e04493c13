#include "app/texts.h"

namespace app {

QString titleLine()
{
    return QStringLiteral("Gereedschapsleer en tabellen voor de metaal.");
}

QString shortTitleLine()
{
    // Only the first word changes, so the two forms never drift apart.
    const QString line = titleLine();
    return QStringLiteral("Ger-leer") + line.mid(line.indexOf(QLatin1Char(' ')));
}

} // namespace app
