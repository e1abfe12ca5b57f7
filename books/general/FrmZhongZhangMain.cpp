#include "books/general/FrmZhongZhangMain.h"

#include "accounts/chart/frmFind_Cate.h"
#include "accounts/common/AccountScope.h"
#include "books/conditions/FrmZhongZhangCX.h"
#include "books/general/GeneralLedgerGrid.h"
#include "books/ledger/LedgerEngine.h"
#include "books/pages/LedgerPageWriter.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "core/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm::books {

namespace {

const ui::ToolButton kGeneralLedgerButtons[] = {
    {"set", u"设置", nullptr, QStyle::SP_FileDialogDetailedView},
    {"print", u"打印", nullptr, QStyle::SP_DialogSaveButton},
    {"pre", u"预览", nullptr, QStyle::SP_FileDialogContentsView},
    {"query", u"查询", nullptr, QStyle::SP_FileDialogStart},
    {"ref", u"刷新", nullptr, QStyle::SP_BrowserReload},
    {"detail", u"明细", nullptr, QStyle::SP_FileDialogListView},
    {"close", u"关闭", nullptr, QStyle::SP_DialogCloseButton},
};

const BookResultKind kGeneralLedger{"FrmZhongZhangMain", u"总账查询", kGeneralLedgerButtons,
                                    {"set", "print", "pre", "query", "close"}, {900, 560}};

} // namespace

FrmZhongZhangMain::FrmZhongZhangMain() : BookResultWindow(kGeneralLedger)
{
    LblZZ = new QLabel(QStringLiteral(" 总 分 类 账 "), this);
    LblZZ->setObjectName(QStringLiteral("LblZZ"));
    LblZZ->setAlignment(Qt::AlignCenter);
    m_layout->addWidget(LblZZ);

    auto* accountRow = new QHBoxLayout;
    LblCateZZ = new QLabel(QStringLiteral("科目名称："), this);
    LblCateZZ->setObjectName(QStringLiteral("LblCateZZ"));
    CateCombo = new QComboBox(this);
    CateCombo->setObjectName(QStringLiteral("CateCombo"));
    CateCombo->setMinimumWidth(260);
    connect(CateCombo, &QComboBox::currentIndexChanged, this, ui::guarded(this, [this] { CateCombo_Click(); }));
    FindCMD = new core::UCCommand(this);
    FindCMD->setObjectName(QStringLiteral("FindCMD"));
    connect(FindCMD, &core::UCCommand::Click, this, ui::guarded(this, &FrmZhongZhangMain::FindCMD_Click));
    accountRow->addWidget(LblCateZZ);
    accountRow->addWidget(CateCombo);
    accountRow->addWidget(FindCMD);
    accountRow->addStretch();
    m_layout->addLayout(accountRow);
    placeGrid();
    BuildLedgerHeader();
}

void FrmZhongZhangMain::Form_Load()
{
    core::DisableCloseButton(this);
    OpenMonth = LedgerEngine::openingMonth(*gConn).value_or(-1);
}

void FrmZhongZhangMain::RefCateList(const GeneralLedgerCondition& condition)
{
    core::WaitCursor wait;
    {
        const QSignalBlocker quiet(CateCombo);
        CateCombo->clear();
        const accounts::SqlCondition scope = accounts::AccountScope::beginsWith(QStringLiteral("Code"), condition.code);
        for (db::RowSet rs = gConn->query(
                 QStringLiteral("SELECT Code, Name FROM Category WHERE Layering = 1 AND %1 ORDER BY CodeXH").arg(scope.sql), scope.params);
             !rs.eof(); rs.moveNext()) {
            const QString code = rs.text(QStringLiteral("Code")).trimmed();
            CateCombo->addItem(code + u' ' + rs.text(QStringLiteral("Name")).trimmed(), code);
        }
        CateCombo->setCurrentIndex(-1);
    }
    StartMonth = condition.firstMonth;
    EndMonth = condition.lastMonth;
    BuildLedgerHeader();
    m_pattern = condition.code;
    if (CateCombo->count() > 0)
        CateCombo->setCurrentIndex(0);
}

void FrmZhongZhangMain::BuildLedgerHeader()
{
    GeneralLedgerGrid::buildHeader(*Grid);
}

QString FrmZhongZhangMain::selectedCode() const
{
    return CateCombo->currentIndex() < 0 ? QString() : CateCombo->currentData().toString();
}

void FrmZhongZhangMain::CateCombo_Click()
{
    if (OpenMonth == -1) {
        ui::message(QStringLiteral("本帐套未建账!"), ui::Icon::Exclamation);
        return;
    }
    const QString code = selectedCode();
    if (code.isEmpty())
        return;
    core::WaitCursor wait;
    BuildLedgerHeader();
    LedgerQuery q;
    q.source = LedgerSource::GeneralLedger;
    q.accountCode = code;
    q.period = LedgerPeriod::months(StartMonth, EndMonth);
    q.options.totalRows = LedgerOptions::TotalRows::MonthsNotZero;
    q.businessDate = gWorkDate;
    q.openingMonth = OpenMonth;
    const Ledger ledger = LedgerEngine(*gConn).ledger(q);
    if (!ledger.known) {
        ui::message(QStringLiteral("科目不存在!"), ui::Icon::Exclamation);
        return;
    }
    GeneralLedgerGrid::fill(*Grid, ledger);
    Grid->setRow(1);
}

void FrmZhongZhangMain::FindCMD_Click()
{
    if (CateCombo->count() < 3)
        return;
    accounts::frmFind_Cate& finder = ui::form<accounts::frmFind_Cate>();
    finder.GridRef(QStringLiteral("ZZ"), {accounts::FinderCondition::ZZ, m_pattern, 0, 0});
    ui::showModal(finder);
    if (ui::isLoaded<accounts::frmFind_Cate>() && finder.DSelect) {
        const QString code = finder.FindGrid->textMatrix(finder.FindGrid->row(), 0).trimmed();
        for (int i = 0; i < CateCombo->count(); ++i)
            if (CateCombo->itemText(i).startsWith(code)) {
                CateCombo->setCurrentIndex(i);
                break;
            }
    }
    ui::unload<accounts::frmFind_Cate>();
}

core::ListSheet FrmZhongZhangMain::pageSheet(const QVector<QVariantList>& rows) const
{
    const QString text = CateCombo->currentText();
    const int blank = text.indexOf(u' ');
    const LedgerPageHeading heading{blank < 0 ? text : text.left(blank), blank < 0 ? text : text.mid(blank + 1), std::nullopt,
                                    gYearText, {}};
    return LedgerPageWriter::listSheet(LedgerPageWriter::generalLedger(), heading, rows);
}

void FrmZhongZhangMain::query()
{
    if (FrmZhongZhangCX* dialog = confirmedConditions<FrmZhongZhangCX>())
        RefCateList(dialog->condition());
    ui::unload<FrmZhongZhangCX>();
}

void FrmZhongZhangMain::ownKey(const QString& key)
{
    if (key == u"ref")
        CateCombo_Click();
}

} // namespace qm::books
