#pragma once

// The audit window of the settlement documents, one design for the sales and the purchase side.

#include "core/DocumentPrintSource.h"
#include "documents/settlement/AuditListStore.h"
#include "documents/settlement/DocumentListNavigator.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QRadioButton;
class QToolButton;

namespace qm::ui {
class KeyedToolBar;
}

namespace qm::documents {

class DocumentControlBase;

// What tells the two audit windows apart: the side's documents and control, and the words.
struct DocumentAuditSettings {
    const char* className;
    const char16_t* caption;
    core::DocumentSide side;
    const char16_t* jumpCaption;
    std::function<DocumentControlBase*(QWidget* parent)> makeControl;
};

// The audit window of one side's settlement documents: the documents the user may audit, one at
// a time on the side's control in audit mode, audited or un-audited singly, or all listed ones in
// one pass ("批量" with "自动"). The list is read when the window loads; the commands act on the
// document shown, and a jump to a document the list lacks reads the list again.
class DocumentAuditForm : public QDialog {
    Q_OBJECT
public:
    void Form_Load();
    // Stands on the listed document numbered `BianhaoID`; "0" stands on the last one.
    void SetDanJuID(const QString& BianhaoID, bool AutoADD);

    void Toolbar_ButtonClick(const QString& key);
    void MoveCMD_Click(int Index);
    void CHKAuto_Click();
    // The whole list audited, or un-audited after the question, in one transaction.
    bool BatchAudit();
    bool BatchCancelAudit();
    // "所选择范围内有 " n " 张单据已被其他用户修改，未做处理！": rows a pass skipped because another
    // user changed their audit meanwhile.
    static QString skippedText(int skipped);

    QAction* button(const QString& key) const;
    const QVector<AuditRow>& rows() const { return m_rows; }
    // The listed document the commands act on; nothing while the list is empty.
    const AuditRow* currentRow() const;
    core::DocumentSide side() const { return m_settings.side; }

    ui::KeyedToolBar* Toolbar;
    std::array<QRadioButton*, 2> Option1{};
    QCheckBox* CHKAuto;
    DocumentControlBase* DanJu;
    std::array<QToolButton*, 5> MoveCMD{};

protected:
    explicit DocumentAuditForm(const DocumentAuditSettings& settings);
    bool event(QEvent* e) override;

private:
    void buildControls();
    void Form_Activate();
    // Takes `rows` as the list and stands on row `found`, or on the last row when it is -1.
    void takeList(QVector<AuditRow> rows, int found);
    void syncNavigation();
    void showCurrent();
    void jump();
    void auditCurrent();
    void cancelCurrent();
    void batchCommand();
    int indexOfKey(int autoNum) const;
    // The last row becomes the current one; the navigation buttons keep their states.
    void standOnLastKeepingButtons();

    DocumentAuditSettings m_settings;
    QVector<AuditRow> m_rows;
    int m_skipped = 0;   // by the last batch pass
    DocumentListNavigator m_nav;
};

} // namespace qm::documents
