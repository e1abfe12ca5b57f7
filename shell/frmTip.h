#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace qm::shell {

// The tip of the day: a random line of TIPOFDAY.TXT in the program folder, shown over the main
// window after start-up unless the user switched it off.
class frmTip : public QDialog {
    Q_OBJECT
public:
    static inline const QString kTipFile = QStringLiteral("TIPOFDAY.TXT");

    // TIPOFDAY.TXT is read from the program folder gAppPath when the window loads.
    explicit frmTip(QWidget* parent = nullptr);

    bool LoadTips(const QString& path);
    void DisplayCurrentTip();

    void Form_Load();
    void cmdNextTip_Click();
    void cmdOK_Click();
    void chkLoadTipsAtStartup_Click();

    QFrame* Picture1;
    QLabel* Label1;
    QLabel* lblTipText;
    QCheckBox* chkLoadTipsAtStartup;
    QPushButton* cmdNextTip;
    QPushButton* cmdOK;

    QStringList TipLines;
    qint32 TipIndex = 0;
    qint32 ShowTipsFlag = 1;

private:
    void buildWindow();
    void PickNextTip();
};

} // namespace qm::shell
