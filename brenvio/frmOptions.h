#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qm::brenvio {

// The server setting: names the database server, which is also the credential service's host.
// Stored exactly as typed, blanks included; a text of blanks only is refused.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);

    void Form_Load();
    void CMDopt_Click(int Index);

private:
    QWidget* buildConnectionTab();
    QWidget* buildIntervalTab();

    QTabWidget* SSTab1;
    QLineEdit* Text1;
    QPushButton* CMDopt[2];
};

} // namespace qm::brenvio
