#pragma once

// "明细账查询": the detail ledger of one account at a time from the accounts of the conditions,
// narrowed by up to three dimension conditions, with the account finder, the voucher behind a
// line, the ledger pages and the export of the grid. The window of every detail ledger: what the
// previous-year ledger does differently is its DetailLedgerKind.

#include "books/conditions/BookCondition.h"
#include "books/detail/DetailLedgerKind.h"
#include "books/ledger/LedgerQuery.h"
#include "books/pages/BookResultWindow.h"
#include "books/pages/LedgerPageWriter.h"

#include <array>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;

namespace qm::books {

class FrmMingXiMain : public BookResultWindow {
    Q_OBJECT
public:
    FrmMingXiMain();

    void Form_Load();
    // The conditions of the condition dialog: lists their accounts and shows the first one's
    // ledger.
    void RefCateList(const LedgerCondition& condition);
    void RefCateList(int All, const QString& CateCode, int SMonth, int EMonth, int JC, int JC1);

    void CateCombo_Click() override;
    void cbXM_Click(int Index);
    void cbValue_Click(int Index);
    void cbLinkOper_Click(int Index);
    void FindCMD_Click() override;
    void Grid_DblClick();

    // The conditions of the dimension rows that count now, and their text for the pages.
    QVector<DimensionCondition> activeConditions();
    QVector<ConditionText> conditionTexts() const;

    QLabel* LblZZ;
    std::array<QComboBox*, 3> cbXM{};
    std::array<QComboBox*, 3> cbXMID{};
    std::array<QComboBox*, 3> cbValue{};
    std::array<QComboBox*, 2> cbLinkOper{};
    std::array<QLabel*, 3> lblfztj{};

    int OpenMonth = -1;
    bool IncludeUnposted = false;
    int StartMonth = 1;
    int EndMonth = 12;

protected:
    explicit FrmMingXiMain(const DetailLedgerKind& kind);

    // Lists the accounts of the scope and selects the first, which computes its ledger.
    void listAccounts(const accounts::FinderCondition& scope);
    void BuildDetailHeader();
    void LoadDetailLedger();
    // The ledger's period; none when the window has no period to read (the ledger refuses).
    virtual std::optional<LedgerPeriod> ledgerPeriod() const;
    // 查询: the conditions again, then the accounts.
    void query() override;
    // The conditions live as long as the window.
    void unloadConditions() override;
    bool hasPages() const override;
    core::ListSheet pageSheet(const QVector<QVariantList>& rows) const override;
    void ownKey(const QString& key) override;

private:
    void build();
    void buildConditionRows(QGridLayout* rows);
    void openVoucherOfRow();
    bool rowIsActive(int row) const;
    bool quantities() const;

    const DetailLedgerKind& m_kind;
    accounts::FinderCondition m_scope;
};

} // namespace qm::books
