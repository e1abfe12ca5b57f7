#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qm::sumcraft {

// The component's about box: its title and version. No function opens it; "sumcraft --about"
// shows it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // The program's version: major, minor, revision.
    static QString versionText();
    static const QString kApplicationTitle;

private:
    void Form_Load();
    void cmdOK_Click();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
};

} // namespace qm::sumcraft
