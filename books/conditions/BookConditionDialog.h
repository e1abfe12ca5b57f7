#pragma once

// The base of the account books' condition dialogs (总账, 明细账, 余额表, 往年明细账, 日记账, 资金日报):
// an account code box with its picker button, the months of the period, and 确定 / 取消, which set
// SCancel and hide the dialog; it stays loaded and keeps its values for the book window's query
// button. The level range, 明细科目 and 含未记账凭证 are parts a kind switches on, the account box
// and the months parts it may switch off; each dialog adds its own controls to the form layout and
// describes itself by a BookConditionKind.

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qm::core {
class UCCommand;
} // namespace qm::core

namespace qm::books {

struct BookConditionKind {
    // What a pick writes: the first-level code, the whole code, or the parent's (a first-level
    // code stays whole).
    enum class PickedCode { FirstLevel, Whole, Parent };
    // Month lists of the working year, or date pickers switched on by ChkDate, with a picker on the
    // previous-year set.
    enum class Period { Months, PreviousYearDates };
    const char* name; // the class name, the dialog's object name
    const char16_t* caption;
    PickedCode picked = PickedCode::Whole;
    bool levels = false;                  // tJC, tJC1 with their spinners, chMXKM
    bool unposted = false;                // chkJZ
    bool account = true;                  // TxtZBCate(0) with CateSelect(0)
    const char* firstMonth = "startDate"; // the month lists' names; nullptr: no month lists
    const char* lastMonth = "EndDate";
    const char* buttons = "ZWCMD"; // the name of the 确定 / 取消 pair
    bool enterConfirms = true;     // 确定 is the default button
    Period period = Period::Months;
    const char16_t* codeLabel = u"科目代码";
};

class BookConditionDialog : public QDialog {
    Q_OBJECT
public:
    bool SCancel = true;

    void Form_Load();
    void CateSelect_Click(int Index);
    void chMXKM_Click();
    void ChkDate_Click();
    virtual void ZWCMD_Click(int Index);

    std::array<QLineEdit*, 1> TxtZBCate{}; // none without the account part
    std::array<core::UCCommand*, 1> CateSelect{};
    QComboBox* startDate = nullptr; // none without month lists
    QComboBox* EndDate = nullptr;
    QDateEdit* StartDate = nullptr; // the date pickers, with their switch
    QDateEdit* DateEnd = nullptr;
    QCheckBox* ChkDate = nullptr;
    QLineEdit* tJC = nullptr;
    QLineEdit* tJC1 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QSpinBox* UpDown2 = nullptr;
    QCheckBox* chMXKM = nullptr;
    QCheckBox* chkJZ = nullptr;
    std::array<QPushButton*, 2> ZWCMD{};

    // The month of a month list: the last two characters of its text.
    static int monthOf(const QComboBox& list);
    // A level box as a reader takes it: its leading whole number held within 1 to 10; an empty
    // box, or one without a number, gives `fallback`.
    static int levelOf(const QLineEdit& box, int fallback);
    // Whether the level boxes the readers take hold numbers that a level holds ("1e10" does not);
    // the first that does not is refused, naming it.
    bool levelsTaken();

public slots:
    void reject() override;

protected:
    explicit BookConditionDialog(const BookConditionKind& kind, QWidget* parent = nullptr);

    QFormLayout* form() const { return m_form; }
    // After a pick has written the code box.
    virtual void codePicked() {}
    // Whether 确定 may close the dialog now; a dialog that refuses says why.
    virtual bool mayConfirm() { return true; }

private:
    void buildLevels();
    void buildDates();

    BookConditionKind m_kind;
    QFormLayout* m_form;
};

} // namespace qm::books
