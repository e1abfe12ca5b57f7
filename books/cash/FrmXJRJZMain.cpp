#include "books/cash/FrmXJRJZMain.h"

#include "books/cash/CashBookStore.h"
#include "books/cash/FrmXJRJZCX.h"
#include "books/cash/JournalGrid.h"
#include "books/ledger/LedgerEngine.h"
#include "books/pages/LedgerPageWriter.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/VoucherDesk.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm::books {

namespace {

const ui::ToolButton kJournalButtons[] = {
    {"shezhi", u"设置", nullptr, QStyle::SP_FileDialogDetailedView},
    {"dayin", u"打印", nullptr, QStyle::SP_DialogSaveButton},
    {"yulan", u"预览", nullptr, QStyle::SP_FileDialogContentsView},
    ui::separator,
    {"chaxun", u"查询", nullptr, QStyle::SP_FileDialogStart},
    ui::separator,
    {"pingzheng", u"凭证", nullptr, QStyle::SP_FileIcon},
    ui::separator,
    {"guanbi", u"关闭", nullptr, QStyle::SP_DialogCloseButton},
};

const QString kJournalTitle = QStringLiteral("现 金 日 记 账");

QLabel* journalLabel(QWidget* parent, const QString& name, const QString& text)
{
    return ui::named(new QLabel(text, parent), name);
}

const BookResultKind kJournal{"FrmXJRJZMain", u"现金日记账", kJournalButtons, {"shezhi", "dayin", "yulan", "chaxun", "guanbi"},
                              {900, 560}};

} // namespace

FrmXJRJZMain::FrmXJRJZMain() : BookResultWindow(kJournal)
{
    build();
}

void FrmXJRJZMain::build()
{
    LblRJZ = journalLabel(this, QStringLiteral("LblRJZ"), kJournalTitle);
    LblRJZ->setAlignment(Qt::AlignCenter);
    m_layout->addWidget(LblRJZ);

    auto* accountRow = new QHBoxLayout;
    LblCateZZ = journalLabel(this, QStringLiteral("LblCateZZ"), QStringLiteral("科目名称："));
    CateCombo = new QComboBox(this);
    CateCombo->setObjectName(QStringLiteral("CateCombo"));
    CateCombo->setMinimumWidth(260);
    connect(CateCombo, &QComboBox::currentIndexChanged, this, ui::guarded(this, [this] { CateCombo_Click(); }));
    sjqj = journalLabel(this, QStringLiteral("sjqj"), {});
    accountRow->addWidget(LblCateZZ);
    accountRow->addWidget(CateCombo);
    accountRow->addStretch();
    accountRow->addWidget(sjqj);
    m_layout->addLayout(accountRow);
    placeGrid();
    JournalGrid::buildHeader(*Grid);
}

void FrmXJRJZMain::Form_Load()
{
    core::DisableCloseButton(this);
    setPeriodText();
}

JournalCondition FrmXJRJZMain::condition() const
{
    return ui::form<FrmXJRJZCX>().condition();
}

void FrmXJRJZMain::setPeriodText()
{
    sjqj->setText(condition().periodText(gWorkDate));
}

QString FrmXJRJZMain::selectedCode() const
{
    return CateCombo->currentIndex() < 0 ? QString() : CateCombo->currentData().toString();
}

void FrmXJRJZMain::RefCateList()
{
    LblRJZ->setText(kJournalTitle);
    const QVector<CashAccount> accounts = CashBookStore(*gConn).journalAccounts();
    {
        const QSignalBlocker quiet(CateCombo);
        CateCombo->clear();
        for (const CashAccount& a : accounts)
            CateCombo->addItem(a.text(), a.code);
        CateCombo->setCurrentIndex(-1);
    }
    if (CateCombo->count() > 0)
        CateCombo->setCurrentIndex(0);
}

void FrmXJRJZMain::CateCombo_Click()
{
    const QString code = selectedCode();
    if (code.isEmpty())
        return;
    core::WaitCursor wait;
    JournalGrid::buildHeader(*Grid);
    const JournalCondition c = condition();
    LedgerQuery q;
    q.accountCode = code;
    q.scope = AccountScopeKind::OwnCode;
    q.period = c.byDates ? LedgerPeriod::dates(c.from, c.to) : LedgerPeriod::months(c.firstMonth, c.lastMonth);
    q.postedOnly = !c.includeUnposted;
    q.options = LedgerOptions::journal();
    q.businessDate = gWorkDate;
    q.openingMonth = LedgerEngine::openingMonth(*gConn).value_or(1);
    const Ledger journal = LedgerEngine(*gConn).ledger(q);
    JournalGrid::fill(*Grid, journal, c.start(gWorkDate));
    Grid->setRow(1);
}

void FrmXJRJZMain::openVoucherOfRow()
{
    const int row = Grid->row();
    if (row < 1 || row >= Grid->rows())
        return;
    if (const std::optional<int> voucher = Grid->cellAs<int>(row, JournalGrid::Voucher))
        vouchers::showVoucher(core::cellDate(Grid->cellValue(row, JournalGrid::Date)), *voucher);
}

core::ListSheet FrmXJRJZMain::pageSheet(const QVector<QVariantList>& rows) const
{
    const QString text = CateCombo->currentText();
    const int blank = text.indexOf(u' ');
    LedgerPageHeading heading;
    heading.code = blank < 0 ? text : text.left(blank);
    heading.name = blank < 0 ? QString() : text.mid(blank + 1);
    heading.yearText = gYearText;
    heading.title = LblRJZ->text();
    heading.period = sjqj->text();
    return LedgerPageWriter::listSheet(LedgerPageWriter::journal(), heading, rows);
}

void FrmXJRJZMain::query()
{
    if (confirmedConditions<FrmXJRJZCX>()) {
        setPeriodText();
        RefCateList();
    }
}

void FrmXJRJZMain::ownKey(const QString& key)
{
    if (key == u"pingzheng")
        openVoucherOfRow();
}

void FrmXJRJZMain::unloadConditions()
{
    // The conditions live as long as the journal; the next opening starts from their defaults.
    ui::unload<FrmXJRJZCX>();
}

} // namespace qm::books
