#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace qm::ui {

// The program speaks Chinese whatever the machine's LANG: Qt's own texts (file and print dialogs,
// the Yes/No buttons, context menus) come from Qt's Chinese translations, and dates and numbers
// are written by the Chinese locale. The program holds one for its whole run; it is undone when it
// goes.
class ChineseLocale {
public:
    ChineseLocale();
    ~ChineseLocale();
    ChineseLocale(const ChineseLocale&) = delete;
    ChineseLocale& operator=(const ChineseLocale&) = delete;

    // Before the application object: the machine's own date format, which Qt's file dialogs write
    // their dates in, is the Chinese one too. Only dates change; the other categories of the
    // machine's locale stay as they were.
    static void useChineseSystemDates();

    // Whether Qt's translations were found and installed.
    bool translated() const { return !m_translators.empty(); }

private:
    QLocale m_previous;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace qm::ui
