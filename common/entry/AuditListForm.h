#pragma once

// The audit window of a family of numbered records (settlement documents, statistical sheets):
// the records the user may audit, one at a time on the family's control in audit mode, audited or
// un-audited singly, or all listed ones in one pass ("批量" with "自动"). The list is read when the
// window loads; the commands act on the record shown, and a jump to a record the list lacks, or a
// write refused because another user changed the record, reads the list again.

#include "common/entry/AuditListStore.h"
#include "common/entry/DocumentListNavigator.h"
#include "common/entry/JumpEntry.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <array>
#include <exception>
#include <optional>

class QAction;
class QCheckBox;
class QRadioButton;
class QToolButton;

namespace qm::ui {
class KeyedToolBar;
} // namespace qm::ui

namespace qm::common {

// The window's names and the word its messages use for a record ("单据", "报表").
struct AuditFormWords {
    const char* className;
    const char16_t* caption;
    const char16_t* noun;
    // What "自动" says when pressed with "批量" unticked in the audit direction; none: it runs.
    const char16_t* untickedBatch = nullptr;
};

class AuditListForm : public QDialog {
    Q_OBJECT
public:
    // The family's audit mode on, the list read, the window standing on its last row.
    void Form_Load();

    void Toolbar_ButtonClick(const QString& key);
    void MoveCMD_Click(int Index);
    void CHKAuto_Click();
    // The whole list audited, or un-audited after the question, in one transaction. False when
    // the user said No or the pass failed (shown, nothing written).
    bool BatchAudit();
    bool BatchCancelAudit();
    // "所选择范围内有 " n " 张<noun>已被其他用户修改，未做处理！": rows a pass skipped because another
    // user changed their audit, or changed or replaced the record, since the window read it.
    QString skippedText(int skipped) const;

    QAction* button(const QString& key) const;
    const QVector<AuditRow>& rows() const { return m_rows; }
    // The listed record the commands act on, the one shown; nothing while the list is empty.
    const AuditRow* currentRow() const;

    ui::KeyedToolBar* Toolbar;
    std::array<QRadioButton*, 2> Option1{};
    QCheckBox* CHKAuto;
    std::array<QToolButton*, 5> MoveCMD{};

protected:
    explicit AuditListForm(const AuditFormWords& words);

    // Lays the window out around the family's control, which is already in audit mode.
    void buildControls(QWidget* control);

    // The family's audit mode, set on load and left set.
    virtual void enterAuditMode() = 0;
    // The print handover (gMasterTable, gChildTable) on each activation.
    virtual void activated() = 0;
    virtual QVector<AuditRow> readList() = 0;
    // The list that should hold `chosen`, a jump's choice the list lacks; by default read again.
    virtual QVector<AuditRow> listHolding(const JumpEntry& chosen);
    virtual AuditListStore store() = 0;
    // Shows `row` on the control; nothing: an empty control.
    virtual void showRow(const AuditRow* row) = 0;
    // The jump dialog in audit mode; the entry chosen, or nothing.
    virtual std::optional<JumpEntry> chooseJump() = 0;
    // A failed write or read, shown; the list and the row stay as they were.
    virtual void showFailure(const std::exception& failure);

    // For the stand-on methods of the families: the last row as its button does; or the row found
    // (-1: none, then the last row) with the buttons of a search.
    void standOnLast() { MoveCMD_Click(DocumentListNavigator::Last); }
    void standOnFound(int found);
    bool listEmpty() const { return m_nav.isEmpty(); }

    bool event(QEvent* e) override;

private:
    // Takes `rows` as the list and stands on row `found`, or on the last row when it is -1.
    void takeList(QVector<AuditRow> rows, int found);
    void syncNavigation();
    void showCurrent();
    void jump();
    void auditCurrent();
    void cancelCurrent();
    // The row a single audit or cancel wrote, taken into the list at `at`; on a refusal the list
    // is read again and the refusal shown.
    void takeWritten(int at, const StoreValue<AuditRow>& written);
    void batchCommand();
    int indexOfKey(int autoNum) const;
    enum class PassEnd { Declined, Failed, Done };
    PassEnd cancelPass();
    void takePass(AuditPass pass);
    // The last row becomes the current one; the navigation buttons keep their states.
    void standOnLastKeepingButtons();
    QString words(const char16_t* text) const;
    void warn(const char16_t* text);
    bool ask(const char16_t* text);
    // Runs a write; a failure is shown and answers false.
    template <class F>
    bool writing(F&& write);

    AuditFormWords m_words;
    QWidget* m_control = nullptr;
    QVector<AuditRow> m_rows;
    int m_skipped = 0; // by the last batch pass
    DocumentListNavigator m_nav;
};

} // namespace qm::common
