#include "shell/SelZhangtaoBase.h"

#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "core/SignInHold.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/LinkAnswer.h"
#include "shell/ShellSettings.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qm::shell {

namespace {

void warn(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation);
}

// The account sets and the chosen set's opening date: one column of texts each.
using TextTable = common::RecordTable<QString>;

TextTable textTable(const QString& heading)
{
    return TextTable({TextTable::laid(heading, 1900, [](const QString& text) { return core::GridCell(text); })});
}

const TextTable& setTable()
{
    static const TextTable table = textTable(QStringLiteral("帐套名称"));
    return table;
}

const TextTable& openingTable()
{
    static const TextTable table = textTable(QStringLiteral("建账日期"));
    return table;
}

void setUpGrid(ui::FlexGrid& grid, const TextTable& table)
{
    table.lay(grid, {500, Qt::AlignCenter});
    common::keepBlankRow(grid);
}

} // namespace

SelZhangtaoBase::SelZhangtaoBase(const SetDialogKind& kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    buildWindow();
}

SelZhangtaoBase::~SelZhangtaoBase() = default;

void SelZhangtaoBase::buildWindow()
{
    setObjectName(QString::fromLatin1(m_kind.objectName));
    setWindowTitle(QString::fromUtf8(m_kind.caption));

    GridZt = new ui::FlexGrid(this);
    GridZt->setObjectName(QStringLiteral("GridZt"));
    setUpGrid(*GridZt, setTable());
    GridZt->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    GridZt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(GridZt, &ui::FlexGrid::click, this, ui::guarded(this, &SelZhangtaoBase::GridZt_Click));

    GridQX = new ui::FlexGrid(this);
    GridQX->setObjectName(QStringLiteral("GridQX"));
    setUpGrid(*GridQX, openingTable());
    GridQX->setEditTriggers(QAbstractItemView::NoEditTriggers);

    DtpLogin = ui::dateBox(this, QStringLiteral("DtpLogin"));
    dateLabel = new QLabel(QString::fromUtf8(m_kind.dateLabel), this);
    dateLabel->setObjectName(QStringLiteral("Label1(0)"));
    currentLabel = new QLabel(QStringLiteral("当前帐套:"), this);
    currentLabel->setObjectName(QStringLiteral("Label1(1)"));

    btnSure = new QPushButton(QStringLiteral("确定"), this);
    btnSure->setObjectName(QStringLiteral("btnSure"));
    btnSure->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("退出"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnSure, &QPushButton::clicked, this, ui::guarded(this, &SelZhangtaoBase::btnSure_Click));
    connect(btnCancel, &QPushButton::clicked, this, ui::guarded(this, &SelZhangtaoBase::btnCancel_Click));

    auto* layout = new QGridLayout(this);
    layout->addWidget(GridZt, 0, 0, 3, 1);
    layout->addWidget(GridQX, 0, 1, 1, 2);
    layout->addWidget(dateLabel, 1, 1);
    layout->addWidget(DtpLogin, 1, 2);
    layout->addWidget(currentLabel, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSure);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons, 3, 0, 1, 3);
    GridZt->setMinimumWidth(ui::twips(2300));
    GridQX->setFixedHeight(ui::twips(1100));
}

int SelZhangtaoBase::showModal()
{
    Form_Load();
    if (m_ended)
        return QDialog::Rejected;
    ui::holdOpeningSize(*this);
    return exec();
}

void SelZhangtaoBase::Form_Load()
{
    DtpLogin->setDate(QDate::currentDate());
    LoadSetList();
}

db::Connection* SelZhangtaoBase::connection() const
{
    switch (m_kind.use) {
    case SetDialogKind::Use::StartUp: return gConn.get();
    case SetDialogKind::Use::Switch: return m_own.get();
    case SetDialogKind::Use::PreviousYear: return gConnWN.get();
    }
    return nullptr;
}

bool SelZhangtaoBase::openOn(const QString& connectionString)
{
    switch (m_kind.use) {
    case SetDialogKind::Use::StartUp: return core::OpenDataConnection(connectionString);
    case SetDialogKind::Use::Switch: return core::OpenConnection(m_own, connectionString);
    case SetDialogKind::Use::PreviousYear: return core::OpenConnection(gConnWN, connectionString);
    }
    return false;
}

bool SelZhangtaoBase::LoadSetList()
{
    setTable().place(*GridZt, 1, {QString()});
    GridZt->setRow(0);
    GridZt->setCol(0);
    QStringList sets;
    if (!connStr.isEmpty() && openOn(connStr)) {
        try {
            sets = AccountSetStore::listSets(*connection(), gUserCode, gZT);
        } catch (const db::DbError& e) {
            ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Exclamation);
        }
    }
    if (sets.isEmpty()) {
        core::ShowMessage(QStringLiteral("当前操作人员没有账套操作权限"));
        end(false);
        return false;
    }
    setTable().place(*GridZt, 1, sets);
    GridZt->setRow(1);
    GridZt->setTopRow(1);
    GridZt->setRowSel(1);
    GridZt_Click();
    return true;
}

void SelZhangtaoBase::GridZt_Click()
{
    if (GridZt->row() < GridZt->fixedRows())
        return;
    const QString text = GridZt->textMatrix(GridZt->row(), 0);
    seledZt = text.trimmed();
    CheckSelectedSet();
    currentLabel->setText(QStringLiteral("当前帐套:") + text.trimmed());
}

QString SelZhangtaoBase::askLink()
{
    QString answer = LinkAnswer::checkUser(gUserCode, m_name, gPassword, seledZt.trimmed(), m_rights, m_supervisor);
    if (m_kind.use == SetDialogKind::Use::StartUp) {
        gUserName = m_name;
        gQX = m_rights;
        gKJZG = m_supervisor;
    }
    return answer;
}

void SelZhangtaoBase::clearDateGrid()
{
    openingTable().place(*GridQX, 1, {QString()});
}

void SelZhangtaoBase::showOpening(const std::optional<QDate>& opening, bool presetDate)
{
    if (presetDate) {
        const QDate preset =
            AccountSetStore::defaultDate(opening, QDate::currentDate(), m_kind.use == SetDialogKind::Use::PreviousYear);
        if (preset.isValid())
            DtpLogin->setDate(preset);
    }
    openingTable().write(*GridQX, 1, AccountSetStore::openingText(opening));
    GridQX->setRow(1);
}

void SelZhangtaoBase::CheckSelectedSet()
{
    clearDateGrid();
    if (seledZt.isEmpty())
        return;
    const QString answer = askLink();
    if (const QString refused = LinkAnswer::refusal(answer); !refused.isEmpty())
        core::ShowMessage(refused);
    else if (answer.isEmpty())
        core::ShowMessage(QStringLiteral("数据连接，遇到未知错误！"));
    else if (!openOn(answer))
        core::ShowMessage(QStringLiteral("连接未成功！"));
    else {
        try {
            showOpening(AccountSetStore::openingDate(*connection()), true);
        } catch (const db::DbError& e) {
            ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Exclamation);
        }
    }
    if (m_kind.use == SetDialogKind::Use::Switch && GridQX->textMatrix(1, 0).isEmpty()) {
        warn(QStringLiteral("未发现可以切换的账套！"));
        btnSure->setEnabled(false);
    }
}

void SelZhangtaoBase::btnSure_Click()
{
    const QString answer = askLink();
    if (const QString refused = LinkAnswer::refusal(answer); !refused.isEmpty()) {
        core::ShowMessage(refused);
        return;
    }
    if (answer.isEmpty()) {
        if (m_kind.use == SetDialogKind::Use::Switch)
            m_own.reset();
        core::ShowMessage(QStringLiteral("无财务帐套或遇到未知错误！"));
        return;
    }
    if (!openOn(answer)) {
        core::ShowMessage(QStringLiteral("连接未成功！"));
        return;
    }
    try {
        // The bounds come from the set just opened, also when its last check had failed.
        showOpening(AccountSetStore::openingDate(*connection()), false);
        const QString refused = AccountSetStore::dateBoundsMessage(seledZt, GridQX->textMatrix(1, 0), DtpLogin->date());
        if (!refused.isEmpty()) {
            warn(refused);
            return;
        }
        // The switch takes the new set's lock when it changes over.
        if (m_kind.use == SetDialogKind::Use::StartUp && !core::HoldSignIn(answer))
            return;
        accepted(answer);
    } catch (const db::DbError& e) {
        ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Exclamation);
    }
}

void SelZhangtaoBase::accepted(const QString& connectionString)
{
    const QDate date = DtpLogin->date();
    const CompanyInfo company = AccountSetStore::company(*connection());
    const QString yearText = QString::number(date.year()) + QStringLiteral("年");
    switch (m_kind.use) {
    case SetDialogKind::Use::StartUp:
        gZTConnStr = connectionString;
        gZT = seledZt.trimmed();
        saveAppSetting(kSettingSection, QStringLiteral("defaultZhangTao"), gZT);
        saveAppSetting(kSettingSection, QStringLiteral("LoginUser"), gUserCode);
        gCompanyName = company.name;
        gCompanyShortName = company.shortName;
        gVatRate = company.vatRate;
        gYearText = yearText;
        gWorkDate = date;
        break;
    case SetDialogKind::Use::Switch:
        m_choice = {seledZt.trimmed(), connectionString, company, date};
        m_own.reset();
        break;
    case SetDialogKind::Use::PreviousYear:
        gZTWN = seledZt.trimmed();
        gCompanyNameWN = company.name;
        gYearTextWN = yearText;
        break;
    }
    end(true);
}

void SelZhangtaoBase::btnCancel_Click()
{
    end(false);
}

void SelZhangtaoBase::reject()
{
    btnCancel_Click();
}

void SelZhangtaoBase::end(bool ok)
{
    OK = ok;
    m_ended = true;
    if (ok)
        QDialog::accept();
    else
        QDialog::reject();
}

} // namespace qm::shell
