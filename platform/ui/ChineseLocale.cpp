/*
 * Sets the default locale and installs Qt's translator on construction, and undoes both on
 * destruction. A missing translation leaves the Chinese locale in force and gives only a warning.
 */
#include "platform/ui/ChineseLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace qm::ui {

ChineseLocale::ChineseLocale() : m_previous(QLocale())
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    // The application doesn't take ownership of a translator, so m_translators keeps it alive
    // while it is installed.
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator.get()))
        m_translators.push_back(std::move(translator));
    else
        qWarning("Quillmark: Qt's Chinese translations (qtbase_zh_CN.qm) are missing in %s", qPrintable(folder));
}

void ChineseLocale::useChineseSystemDates()
{
    // LC_ALL would outrank LC_TIME: its value moves to LANG, where every other category still
    // finds it.
    if (qEnvironmentVariableIsSet("LC_ALL")) {
        // With LC_ALL=de_DE.UTF-8, LANG becomes de_DE.UTF-8 and LC_TIME below decides the dates
        // alone.
        qputenv("LANG", qgetenv("LC_ALL"));
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "zh_CN.UTF-8");
}

ChineseLocale::~ChineseLocale()
{
    // The translators are taken out here, before the member's own destruction deletes them.
    for (const auto& t : m_translators)
        QCoreApplication::removeTranslator(t.get());
    QLocale::setDefault(m_previous);
}

} // namespace qm::ui
