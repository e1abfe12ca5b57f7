#pragma once

#include "common/lists/ListLayout.h"

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace qm::common {

// The list layout dialog (设置): one ticked entry per column a list can show; each list derives
// with its layout source. It has no buttons: closing it writes the ticks changed in it, with the
// code, name and detail columns always shown.
class ListLayoutDialog : public QDialog {
    Q_OBJECT
public:
    void Form_Load();
    void Form_Unload();

    QListWidget* CateFieldList;

protected:
    ListLayoutDialog(ListLayoutSource source, const QString& objectName);
    void closeEvent(QCloseEvent* event) override;
    // Esc closes the dialog as its close box does, saving.
    void reject() override;

private:
    ListLayoutSource m_source;
    QStringList m_fields;       // the column of each entry
    QVector<ListColumn> m_read; // the layout as loaded: only the ticks changed since are saved
    bool m_saved = false;
};

} // namespace qm::common
