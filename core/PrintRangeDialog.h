#pragma once

// The print-range dialogs (vouchers, settlement documents, statistical sheets): all pages or a
// range, the last page proposed from the lines of what is printed (six a page). The caller reads
// SelOK and the range; the dialog prints nothing. Each dialog gives its caption, label and the
// number of lines.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::core {

class PrintRangeDialog : public QDialog {
    Q_OBJECT
public:
    bool SelOK = false;

    void Form_Load();
    void Form_Activate();
    void cmdYes_Click();
    void cmdNo_Click();
    // What the caller passes on to the print routine.
    bool allPages() const;
    int firstPage() const;
    int lastPage() const;

    QLabel* Label1;
    QRadioButton* OptQB;
    QRadioButton* Option1;
    QLineEdit* tStart;
    QLineEdit* tEnd;
    QPushButton* cmdYes;
    QPushButton* cmdNo;

public slots:
    void reject() override;

protected:
    struct Design {
        QString objectName;
        QString caption;
        QString label;
        int widthTwips = 4200;
        int heightTwips = 2100;
        Qt::Alignment pageAlignment = Qt::AlignRight | Qt::AlignVCenter;
        bool warnWithoutLines = false; // "当前单据/报表无明细", and the range stays as it is
    };
    explicit PrintRangeDialog(const Design& design, QWidget* parent = nullptr);

    // The lines of what is printed, counted at every showing.
    virtual int lineCount() = 0;
    void showEvent(QShowEvent* event) override;

private:
    Design m_design;
};

} // namespace qm::core
