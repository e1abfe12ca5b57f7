#pragma once

#include "accounts/chart/AccountListLayout.h"

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace qm::accounts {

// The list layout dialog (设置): one ticked entry per column a list can show (the chart's account
// list by default; other lists derive with their layout source). It has no buttons: closing it
// writes the ticks back, with the code, name and detail columns always shown.
class FrmCateListSet : public QDialog {
    Q_OBJECT
public:
    FrmCateListSet();

    void Form_Load();
    void Form_Unload();

    QListWidget* CateFieldList;

protected:
    FrmCateListSet(common::ListLayoutSource source, const QString& objectName);
    void closeEvent(QCloseEvent* event) override;

private:
    common::ListLayoutSource m_source;
    QStringList m_fields;   // the Category column of each entry
    bool m_saved = false;
};

} // namespace qm::accounts
