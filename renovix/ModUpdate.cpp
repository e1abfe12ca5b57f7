#include "renovix/ModUpdate.h"

#include "renovix/FrmUpdate.h"

namespace qm::renovix {

QString programTitle()
{
    return QStringLiteral("Renovix");
}

QString commandLineOf(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' '));
}

int Main(const QString& commandLine, const QString& programFolder)
{
    if (commandLine.isEmpty())
        return 0;
    FrmUpdate form(commandLine, programFolder);
    if (!form.Form_Load())
        return 1;
    form.exec();
    return 0;
}

} // namespace qm::renovix
