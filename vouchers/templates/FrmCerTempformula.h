#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::vouchers {

// "凭证模板公式定义": composes a line's amount or quantity formula from a keypad and the lines of
// its template that a reference may name. The line editor loads it, sets TempID (its template)
// and Text1, shows it modal, reads SelFlag and Text1, and unloads it.
class FrmCerTempformula : public QDialog {
    Q_OBJECT
public:
    explicit FrmCerTempformula(QWidget* parent = nullptr);

    bool SelFlag = false;
    QString TempID; // the template whose lines are listed

    void Form_Load();
    void Option1_Click(int Index);
    void cmdFormula_Click(int Index);
    void cmdTemp_Click(int Index);

    QLineEdit* Text1;
    std::array<QPushButton*, 27> cmdFormula{};
    ui::FlexGrid* Grid;
    std::array<QRadioButton*, 2> Option1{}; // 0 "数量", 1 "金额"
    std::array<QPushButton*, 2> cmdTemp{};

public slots:
    void reject() override {}

private:
    void emptyList();
    void insert(const QString& text, int advance);
    void insertReference();
};

} // namespace qm::vouchers
