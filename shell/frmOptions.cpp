/*
 * Edits the options of the current account set: the outside data source, reminder and receipt
 * settings, and the company row. Form_Activate fills the boxes from globals, saved settings and
 * the database. Apply checks them, saves the settings, opens the outside source, updates the
 * globals and writes the company row last. m_company links the two halves: it is the row as read
 * when the boxes were filled, and it goes back to CompanyStore::write so that a change made
 * elsewhere is noticed.
 */
#include "shell/frmOptions.h"

#include "core/ColumnLimit.h"
#include "core/DisableCloseButton.h"
#include "core/JiaMiMod.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SignInContext.h"
#include "core/SiteOptions.h"
#include "core/UCCommand.h"
#include "platform/db/DbError.h"
#include "platform/ui/ActivationWatch.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "shell/CompanyStore.h"
#include "shell/OutsideComponent.h"
#include "shell/PerSetSettings.h"
#include "shell/ShellSettings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace qm::shell {

namespace {

const QString kServerHint = QStringLiteral(" 用户和密码同时为空时，使用默认服务数据库用户和密码");

void exclaim(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation);
}

// A number too large to represent counts as 0. For the receipt length that means the zero check in
// Apply refuses it; for the reminder days it means no reminder.
double numericValue(const QString& text)
{
    try {
        return core::leadingNumber(text);
    } catch (const std::overflow_error&) {
        return 0;
    }
}

QLineEdit* box(QWidget* parent, const QString& name, const QString& text = {})
{
    return ui::named(new QLineEdit(text, parent), name);
}

} // namespace

frmOptions::frmOptions(QWidget* parent) : QDialog(parent)
{
    // Has to run before the activation watch is installed, since Form_Activate writes into the
    // boxes built here.
    buildWindow();
    core::DisableCloseButton(this);
    // The boxes are filled afresh, with a new stamp of the company row, each time the user comes
    // to the window from another one; its own message boxes and file dialog, and another
    // program's windows, are no such return, so what was typed or browsed stays.
    ui::ActivationWatch::install(*this, [this] { Form_Activate(); });
}

frmOptions::~frmOptions() = default;

void frmOptions::buildWindow()
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("选项"));
    // The page functions do more than lay out: they create the member boxes that Form_Activate and
    // Apply use without testing for null.
    EditTab = new QTabWidget(this);
    EditTab->setObjectName(QStringLiteral("EditTab"));
    EditTab->addTab(companyTab(), QStringLiteral("账套单位信息"));
    EditTab->addTab(outsideTab(), QStringLiteral("外部数据连接设置"));
    EditTab->addTab(relatedTab(), QStringLiteral("相关设置"));
    EditTab->addTab(upgradeTab(), QStringLiteral("升级设置"));
    EditTab->addTab(accountsTab(), QStringLiteral("科目"));

    cmdOK = new QPushButton(QStringLiteral("确认(&E)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdApply = new QPushButton(QStringLiteral("应用(&A)"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    connect(cmdOK, &QPushButton::clicked, this, ui::guarded(this, &frmOptions::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::guarded(this, &frmOptions::cmdCancel_Click));
    connect(cmdApply, &QPushButton::clicked, this, ui::guarded(this, &frmOptions::cmdApply_Click));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EditTab);
    layout->addLayout(buttons);
}

QWidget* frmOptions::companyTab()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // The order is that of CompanyStore::columns(): Text2[i] takes its length limit from column i
    // and its text from field i. A label moved here without its column would show another field's
    // value. The count of 11 is repeated in the loops of Form_Activate and fillCompany.
    const char* labels[] = {"单位名称:", "公司简称:", "单位地址:", "法人代表:", "邮政编码:", "联系电话:",
                            "传真:",     "电子邮件:", "税号:",     "备注一:",   "备注二:"};
    for (int i = 0; i < 11; ++i) {
        Text2[i] = box(page, QStringLiteral("Text2(%1)").arg(i));
        form->addRow(QString::fromUtf8(labels[i]), Text2[i]);
    }
    return page;
}

QWidget* frmOptions::outsideTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* component = new QGroupBox(QStringLiteral(" 外部数据源对象设置 "), page);
    auto* componentRow = new QHBoxLayout(component);
    // Text1[0] names the outside component; Text1[1], further down, holds the file path or the
    // server, depending on the chosen source type.
    Text1[0] = box(component, QStringLiteral("Text1(0)"));
    Command2 = new QPushButton(QStringLiteral("注册对象"), component);
    Command2->setObjectName(QStringLiteral("Command2"));
    componentRow->addWidget(Text1[0], 1);
    componentRow->addWidget(Command2);
    layout->addWidget(component);

    auto* source = new QGroupBox(QStringLiteral(" 外部数据源设置 "), page);
    auto* grid = new QGridLayout(source);
    grid->addWidget(new QLabel(QStringLiteral("数据源类型:"), source), 0, 0);
    WBOpt[0] = new QRadioButton(QStringLiteral("Access"), source);
    WBOpt[0]->setObjectName(QStringLiteral("WBOpt(0)"));
    WBOpt[1] = new QRadioButton(QStringLiteral("SQL Server"), source);
    WBOpt[1]->setObjectName(QStringLiteral("WBOpt(1)"));
    grid->addWidget(WBOpt[0], 0, 1);
    grid->addWidget(WBOpt[1], 0, 2);
    // Connected to clicked, which setChecked does not emit: showServer can set the buttons without
    // coming back here through WBOpt_Click.
    connect(WBOpt[0], &QRadioButton::clicked, this, ui::guarded(this, [this] { WBOpt_Click(0); }));
    connect(WBOpt[1], &QRadioButton::clicked, this, ui::guarded(this, [this] { WBOpt_Click(1); }));

    Label6 = new QLabel(QStringLiteral("文件路径:*"), source);
    Label6->setObjectName(QStringLiteral("Label6(0)"));
    Text1[1] = box(source, QStringLiteral("Text1(1)"));
    UCCommand1 = new core::UCCommand(source);
    UCCommand1->setObjectName(QStringLiteral("UCCommand1"));
    connect(UCCommand1, &core::UCCommand::Click, this, ui::guarded(this, &frmOptions::UCCommand1_Click));
    grid->addWidget(Label6, 1, 0);
    grid->addWidget(Text1[1], 1, 1, 1, 2);
    grid->addWidget(UCCommand1, 1, 3);

    // The labels are kept as members because showCredentialBoxes hides them together with their
    // boxes.
    userLabel = new QLabel(QStringLiteral("用户:"), source);
    tUserName = box(source, QStringLiteral("tUserName"));
    passwordLabel = new QLabel(QStringLiteral("密码:"), source);
    tPassWord = box(source, QStringLiteral("tPassWord"));
    tPassWord->setEchoMode(QLineEdit::Password);
    tableLabel = new QLabel(QStringLiteral("数据库:*"), source);
    tTableName = box(source, QStringLiteral("tTableName"));
    grid->addWidget(userLabel, 2, 0);
    grid->addWidget(tUserName, 2, 1, 1, 2);
    grid->addWidget(passwordLabel, 3, 0);
    grid->addWidget(tPassWord, 3, 1, 1, 2);
    grid->addWidget(tableLabel, 4, 0);
    grid->addWidget(tTableName, 4, 1, 1, 2);
    Check1 = new QCheckBox(QStringLiteral("默认数据库密码"), source);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Again clicked and not toggled: when showServer ticks the box from the settings, Check1_Click
    // must not run and clear the user and password.
    connect(Check1, &QCheckBox::clicked, this, ui::guarded(this, &frmOptions::Check1_Click));
    grid->addWidget(Check1, 5, 1, 1, 2);
    layout->addWidget(source);

    Lbl2 = new QLabel(QStringLiteral("   例如: C:\\数据库\\数据库文件（*.mdb）"), page);
    Lbl2->setObjectName(QStringLiteral("Lbl2"));
    layout->addWidget(Lbl2);
    layout->addStretch();
    return page;
}

QWidget* frmOptions::relatedTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* drafts = new QGroupBox(QStringLiteral("汇票"), page);
    auto* draftRow = new QHBoxLayout(drafts);
    tHPTS = box(drafts, QStringLiteral("tHPTS"));
    draftRow->addWidget(new QLabel(QStringLiteral("汇票在距到期内"), drafts));
    draftRow->addWidget(tHPTS);
    draftRow->addWidget(new QLabel(QStringLiteral("天内提醒"), drafts));
    draftRow->addWidget(new QLabel(QStringLiteral("注:0 代表不进行提示"), drafts));
    layout->addWidget(drafts);

    auto* receipts = new QGroupBox(QStringLiteral("收据"), page);
    auto* receiptRow = new QHBoxLayout(receipts);
    SJQR = new QCheckBox(QStringLiteral("收款(收据)确认："), receipts);
    SJQR->setObjectName(QStringLiteral("SJQR"));
    txtSJWS = box(receipts, QStringLiteral("txtSJWS"));
    receiptRow->addWidget(SJQR);
    receiptRow->addWidget(new QLabel(QStringLiteral("收据编码长度："), receipts));
    receiptRow->addWidget(txtSJWS);
    layout->addWidget(receipts);

    auto* vat = new QGroupBox(QStringLiteral("增值税率"), page);
    auto* vatRow = new QHBoxLayout(vat);
    meZZSL = box(vat, QStringLiteral("meZZSL"));
    // Up to three digits before the point and four after it: "13" and "13.25" can be typed, "1000"
    // and a minus sign cannot.
    meZZSL->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}(\\.\\d{0,4})?")), meZZSL));
    vatRow->addWidget(meZZSL);
    layout->addWidget(vat);

    auto* books = new QGroupBox(QStringLiteral("账簿"), page);
    auto* bookRow = new QHBoxLayout(books);
    bookRow->addWidget(new QLabel(QStringLiteral("账簿每页行数："), books));
    bookRow->addWidget(box(books, QStringLiteral("txtZBHS"), QStringLiteral("20")));
    layout->addWidget(books);
    layout->addStretch();
    return page;
}

QWidget* frmOptions::upgradeTab()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // Saved under kSettingSection instead of the set's name, so this path is shared by the account
    // sets.
    Text3 = box(page, QStringLiteral("Text3"));
    form->addRow(QStringLiteral("系统升级路径:"), Text3);
    return page;
}

QWidget* frmOptions::accountsTab()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->addWidget(new QLabel(QStringLiteral("科目级次"), page));
    for (int i = 0; i < 10; ++i) {
        QLineEdit* level = box(page, QStringLiteral("txtKMJC(%1)").arg(i), QStringLiteral("4"));
        level->setMaximumWidth(32);
        row->addWidget(level);
    }
    row->addStretch();
    return page;
}

void frmOptions::Form_Activate()
{
    // Cleared first, because fillCompany leaves the boxes alone when the set has no company row
    // and is not called at all without a connection; otherwise values of an earlier filling would
    // stay in view.
    for (QLineEdit* b : Text2) {
        b->setEnabled(true);
        b->clear();
    }
    meZZSL->clear();
    try {
        if (gConn) {
            // Each box gets the limit of its own DWXX column, so a text too long for the row is
            // held back while typing and not at the write.
            for (int i = 0; i < 11; ++i)
                core::limitToColumn(*Text2[i], *gConn, QStringLiteral("DWXX"), CompanyStore::columns().at(i));
            fillCompany();
        }
    } catch (const db::DbError& e) {
        // A database failure is told, but the filling goes on: the settings below do not depend on
        // the company row.
        ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Question);
    }
    // These four boxes show the values the program is working with now; the source boxes after
    // them are read from the saved settings of the set.
    Text1[0]->setText(gWBObjString);
    tHPTS->setText(QString::number(gHpDaoQiJG));
    txtSJWS->setText(QString::number(gSJHMLen));
    SJQR->setChecked(gSJQRsk);
    Text1[1]->setText(appSetting(gZT, QStringLiteral("DataPath/Server")));
    tUserName->setText(appSetting(gZT, QStringLiteral("DataUser")));
    // The password is stored scrambled. The key has to be the one Apply scrambles with, or another
    // text comes back.
    tPassWord->setText(
        core::JiaMiMod::UnscrambleText(core::SiteOptions::load().scramblerKey, appSetting(gZT, QStringLiteral("DataPassword"))));
    tTableName->setText(appSetting(gZT, QStringLiteral("DataTable")));
    Text3->setText(appSetting(kSettingSection, QStringLiteral("Path")));
    // Must follow the filling of the user and password boxes, since showServer judges by their
    // being empty. A missing DataType or 0 selects the file source, any other number the server.
    showServer(numericValue(appSetting(gZT, QStringLiteral("DataType"), QStringLiteral("0"))) != 0, true);
    EditTab->setCurrentIndex(0);
}

void frmOptions::showCredentialBoxes(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{userLabel, tUserName, passwordLabel, tPassWord})
        w->setVisible(shown);
}

// The boxes of a server source or of a file source; from the settings the labels carry "*".
void frmOptions::showServer(bool server, bool fromSettings)
{
    const QString mark = fromSettings ? QStringLiteral("*") : QString();
    // Index 0 is the file source and 1 the server, as in WBOpt_Click and in the DataType setting.
    WBOpt[server ? 1 : 0]->setChecked(true);
    if (server) {
        Label6->setText(QStringLiteral("服务器:") + mark);
        // The default login has no setting of its own: it is recognised by user and password both
        // being empty. With "sales" as user and no password the box stays unticked and both boxes
        // are shown.
        const bool defaultCredential = tUserName->text().isEmpty() && tPassWord->text().isEmpty();
        Check1->setChecked(defaultCredential);
        showCredentialBoxes(!defaultCredential);
        for (QWidget* w : std::initializer_list<QWidget*>{tableLabel, tTableName, Check1})
            w->setVisible(true);
        UCCommand1->setVisible(false);
        Lbl2->setText(kServerHint);
    } else {
        Label6->setText(QStringLiteral("文件路径:") + mark);
        // The boxes are hidden but not emptied, so a user name typed for a server is there again
        // after switching back. Apply saves it even while the file source is chosen.
        showCredentialBoxes(false);
        for (QWidget* w : std::initializer_list<QWidget*>{tableLabel, tTableName, Check1})
            w->setVisible(false);
        UCCommand1->setVisible(true);
    }
}

void frmOptions::WBOpt_Click(int Index)
{
    showServer(Index == 1, false);
}

void frmOptions::Check1_Click()
{
    // Emptying both boxes is what makes the choice last, because showServer derives the tick from
    // them next time. Unticking only brings the empty boxes back.
    if (Check1->isChecked()) {
        tUserName->clear();
        tPassWord->clear();
    }
    showCredentialBoxes(!Check1->isChecked());
}

void frmOptions::UCCommand1_Click()
{
    ui::FileRequest request;
    // The SQLite file that stands in for the Access file is offered first: the only kind opened.
    request.filter = QStringLiteral("SQLite (*.db)|*.db|Text (*.mdb)|*.mdb|*.* (*.*)|*.*");
    const QStringList chosen = ui::chooseFiles(request, this);
    // The list is empty when the user cancels the dialog; the path then stays as it was.
    if (!chosen.isEmpty())
        Text1[1]->setText(chosen.constFirst());
}

void frmOptions::cmdCancel_Click()
{
    // Hides the window and writes nothing. Edits that were not applied are overwritten when
    // Form_Activate fills the boxes again.
    hide();
}

void frmOptions::reject()
{
    // Esc and the window system's Close: the window is left through 确认 and 取消.
}

void frmOptions::cmdApply_Click()
{
    // True means that the outside source opened and the company row was not refused, so the
    // message can report the connection.
    if (Apply(true))
        ui::message(QStringLiteral("外部凭证数据源正常连接！"), ui::Icon::Information);
}

void frmOptions::cmdOK_Click()
{
    // After a failure the window stays open with the typed values, ready to be corrected.
    if (Apply(false))
        hide();
}

bool frmOptions::Apply(bool fromApplyButton)
{
    // The checks come before the first write, so a refusal here leaves settings, globals and the
    // company row as they were.
    if (Text1[0]->text().isEmpty()) {
        exclaim(QStringLiteral("外部往来单位数据源对象不存在！"));
        return false;
    }
    if (Text1[1]->text().isEmpty())
        exclaim(QStringLiteral("外部凭证数据源对象不存在！"));
    // Both numbers are read back as 16-bit whole numbers: a larger one would come back as garbage.
    const double length = std::trunc(numericValue(txtSJWS->text()));
    // The length is cut, not rounded: "8.9" gives 8. It stays a double until the range is checked,
    // because converting an oversized value to int first would be undefined.
    if (!PerSetSettings::inWholeNumberRange(length)) {
        exclaim(QStringLiteral("收据号码长度 应在 -32767 到 32767 之间！"));
        return false;
    }
    // The days are rounded half to even, so "2.5" gives 2 and "3.5" gives 4. The same rounding is
    // used when gHpDaoQiJG is set below, so the value tested is the value that takes effect.
    if (!PerSetSettings::inWholeNumberRange(core::roundHalfEven(numericValue(tHPTS->text())))) {
        exclaim(QStringLiteral("汇票提醒天数 应在 -32767 到 32767 之间！"));
        return false;
    }
    // Written back so that the box, the saved setting and gSJHMLen agree. It also gives the zero
    // test one spelling to look for: "0.4" and "-0.4" both become "0".
    txtSJWS->setText(QString::number(static_cast<int>(length)));
    if (txtSJWS->text() == u"0") {
        exclaim(QStringLiteral("收据号码长度 不能为零！"));
        return false;
    }
    try {
        const bool server = WBOpt[1]->isChecked();
        // Settings are saved before the source is tried, so they remain stored even when opening
        // it fails and the user has to correct them. Those under gZT belong to the current set.
        saveAppSetting(gZT, QStringLiteral("WBObjString"), Text1[0]->text());
        // The text is saved as typed; only the global set further down holds the rounded number.
        saveAppSetting(gZT, QStringLiteral("hp_DaoQiJG"), tHPTS->text());
        saveAppSetting(gZT, QStringLiteral("def_SJHM_Len"), txtSJWS->text());
        saveAppSetting(gZT, QStringLiteral("def_SJQR_sk"), SJQR->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        saveAppSetting(gZT, QStringLiteral("DataType"), server ? QStringLiteral("1") : QStringLiteral("0"));
        saveAppSetting(gZT, QStringLiteral("DataPath/Server"), Text1[1]->text());
        saveAppSetting(gZT, QStringLiteral("DataUser"), tUserName->text());
        // The counterpart of the UnscrambleText call in Form_Activate; both take the key from the
        // site options and have to change together.
        saveAppSetting(gZT, QStringLiteral("DataPassword"),
                       core::JiaMiMod::ScrambleText(core::SiteOptions::load().scramblerKey, tPassWord->text()));
        saveAppSetting(gZT, QStringLiteral("DataTable"), tTableName->text());
        saveAppSetting(kSettingSection, QStringLiteral("Path"), Text3->text());
        if (fromApplyButton)
            Check1->setVisible(server);
        UCCommand1->setVisible(!server);

        // Built from the boxes and not from the settings just saved, so the password is used here
        // in its plain form.
        OutsideSource source;
        source.access = !server;
        source.pathOrServer = Text1[1]->text();
        source.user = tUserName->text();
        source.password = tPassWord->text();
        source.database = tTableName->text();
        // Both globals change before the source is opened, so after a failed open they already
        // describe the new source.
        gWBConnStr = source.connectionString(gUidPwd);
        gWBObjString = Text1[0]->text();
        // The new component replaces the one held from an earlier Apply; create and OpenSource sit
        // inside the try, where a DbError ends in a message and false.
        m_component = OutsideComponent::create(gWBObjString);
        m_component->OpenSource(gWBConnStr);

        // Reached only when OpenSource did not throw: after a failed connection the running
        // program keeps its old reminder days, receipt length and confirmation flag, although the
        // new ones are already saved.
        gHpDaoQiJG = static_cast<int>(core::roundHalfEven(numericValue(tHPTS->text())));
        gSJHMLen = txtSJWS->text().toInt();
        gSJQRsk = SJQR->isChecked();
        // The company row comes last, so a refusal there returns false while the settings and the
        // outside source are already in force.
        return applyCompany();
    } catch (const db::DbError& e) {
        ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Question);
    }
    return false;
}

// The company row as the set holds it now; the boxes keep what they show when it has none.
void frmOptions::fillCompany()
{
    // Replaced even when no row is found, so that applyCompany then has nothing to write and no
    // old row can be taken for the current one.
    m_company = CompanyStore::read(*gConn);
    if (!m_company)
        return;
    for (int i = 0; i < 11; ++i)
        Text2[i]->setText(m_company->fields.value(i));
    meZZSL->setText(m_company->vatRate);
}

// Writes the company boxes over the row they were filled from; a row another workstation changed
// meanwhile is refused, and the boxes keep what was typed until the user comes back to the window.
bool frmOptions::applyCompany()
{
    // With no connection or no row there is nothing to write. That counts as success, so the OK
    // button can still close the window.
    if (!gConn || !m_company)
        return true;
    QStringList fields;
    // Collected in the order of Text2, which is the column order that write expects; blanks at
    // both ends are dropped.
    for (QLineEdit* b : Text2)
        fields << b->text().trimmed();
    const common::StoreResult written = CompanyStore::write(*gConn, *m_company, fields, numericValue(meZZSL->text()));
    // m_company is left as it was after a refusal, so another try with the same boxes is still
    // measured against the row first read.
    if (!written) {
        ui::message(written.message, written.icon);
        return false;
    }
    // Read again to pick up the stamp of the row just written; with the old one, a second Apply in
    // the same window would look like a change made by another workstation.
    m_company = CompanyStore::read(*gConn);
    return true;
}

} // namespace qm::shell
