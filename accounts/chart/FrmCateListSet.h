#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace qm::accounts {

// The list layout dialog (设置): one ticked entry per column the chart's account list can show.
// It has no buttons: closing it writes the ticks back, with the code, name and detail columns
// always shown.
class FrmCateListSet : public QDialog {
    Q_OBJECT
public:
    FrmCateListSet();

    void Form_Load();
    void Form_Unload();

    QListWidget* CateFieldList;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QStringList m_fields;   // the Category column of each entry
    bool m_saved = false;
};

} // namespace qm::accounts
