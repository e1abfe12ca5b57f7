/*
 * Collects the user's choices for generating reports and starts the run with them. Filling the
 * page loads the dimensions, choosing a dimension loads its items, and choosing an item puts its
 * name into the save name. The preview button then turns the boxes into a list of reports, a
 * formula context and the output settings, and passes them to a ReportRun inside the base class's
 * run(). Reports come either from the page's definition or from the window's report list, which is
 * refilled for the whole group.
 */
#include "reports/manager/GeneratePage.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/NamedWidget.h"
#include "reports/books/ReportMoldStore.h"
#include "reports/generate/DimensionItems.h"
#include "reports/common/Prompts.h"
#include "reports/generate/ReportRun.h"
#include "reports/manager/ReportList.h"
#include "reports/manager/ReportOffice.h"
#include "vouchers/formula/FormulaContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qm::reports {

namespace {

// Matched by its text, both as the first item in ComFZHSName and against the dimension's name when
// the run decides whether to set a filter.
const QString kNone = QStringLiteral("无");

constexpr RunPageKind kGenerate{
    .frame = "Frame2",
    .title = u"",
    .dateBox = "dtDateBegin",
    .dateTexts = "ComboDate",
    .saveBox = "SaveName",
    .chooseButton = "CmdSelectName",
    .saveLabel = u"保存文件",
    .leaveQuestion = u"您需要保存当前设置吗?",
};

} // namespace

GeneratePage::GeneratePage(ReportPageHost& host) : RunPage(host, kGenerate)
{
    // Matches Check2, which starts unchecked; from then on Check2_Click keeps the two in step.
    chooseButton->setEnabled(false);
    Check2 = ui::named(new QCheckBox(QStringLiteral("保存生成的文件")), QStringLiteral("Check2"));
    Check1 = ui::named(new QCheckBox(QStringLiteral("生成当前小组所有表")), QStringLiteral("Check1"));
    ComFZHS = ui::named(new QComboBox, QStringLiteral("ComFZHS"));
    ComFZHSName = ui::named(new QComboBox, QStringLiteral("ComFZHSName"));
    chkJiZhang = ui::named(new QCheckBox(QStringLiteral("账务数据含未记账凭证")), QStringLiteral("chkJiZhang"));
    cmdPreview = ui::named(new QPushButton(QStringLiteral("预览打印")), QStringLiteral("cmdPreview"));
    CmdPrintRet = ui::named(new QPushButton(QStringLiteral("返   回")), QStringLiteral("CmdPrintRet"));

    form()->addRow(Check2);
    form()->addRow(Check1);
    form()->addRow(QStringLiteral("辅助核算"), ComFZHS);
    form()->addRow(QStringLiteral("核算内容"), ComFZHSName);
    form()->addRow(chkJiZhang);
    addRunButtons(cmdPreview, CmdPrintRet);

    // The signals clicked and activated come from the user's action, not from setChecked or
    // setCurrentIndex. Code that changes these boxes itself has to call the handler, as fillPage
    // does for ComFZHS.
    connect(Check2, &QCheckBox::clicked, this, ui::guarded(this, &GeneratePage::Check2_Click));
    connect(ComFZHS, &QComboBox::activated, this, ui::guarded(this, [this] { ComFZHS_Click(); }));
    connect(ComFZHSName, &QComboBox::activated, this, ui::guarded(this, [this] { ComFZHSName_Click(); }));
    connect(cmdPreview, &QPushButton::clicked, this, ui::guarded(this, &GeneratePage::cmdPreview_Click));
}

QString GeneratePage::namePart() const
{
    return report().group;
}

void GeneratePage::Check2_Click()
{
    chooseButton->setEnabled(Check2->isChecked());
}

// Refills the dimensions from the database and goes back to the first entry, so a choice from an
// earlier visit does not carry over.
void GeneratePage::fillPage()
{
    host().showDefinition(definition());
    ComFZHS->clear();
    for (const DimensionItem& dimension : DimensionItems(*gConn).dimensions())
        ComFZHS->addItem(dimension.name, dimension.id);
    ComFZHS->setCurrentIndex(0);
    // Called by hand, since setCurrentIndex does not emit activated; otherwise the items of the
    // former dimension would stay in ComFZHSName.
    ComFZHS_Click();
}

void GeneratePage::enter()
{
    host().enterPage(ReportPage::Generate);
}

void GeneratePage::ComFZHS_Click()
{
    ComFZHSName->clear();
    ComFZHSName->addItem(kNone, QStringLiteral("0"));
    // The first dimension entry and an empty selection (-1) load no items, which leaves "无" as the
    // only choice.
    if (ComFZHS->currentIndex() >= 1) {
        DimensionItems items(*gConn);
        for (const DimensionItem& item : items.items(ComFZHS->currentData().toString()))
            ComFZHSName->addItem(item.name, item.id);
    }
    ComFZHSName->setCurrentIndex(0);
}

void GeneratePage::ComFZHSName_Click()
{
    if (ComFZHSName->currentText() == kNone)
        return;
    setSaveName(ComFZHSName->currentText());
}

// Pairs each report's name with its template book. For a whole group this also changes the window:
// the list is refilled with the group, and showReports drops its parameter rows.
QVector<RunReport> GeneratePage::reports()
{
    if (!Check1->isChecked())
        return {{report().name, definition().book}};
    // The whole group, as the list then shows it.
    host().list().showReports(host().store().list({host().area(), report().group}));
    QVector<RunReport> reports;
    for (const ReportDefRow& row : host().list().reports())
        reports.push_back({row.name, row.book});
    return reports;
}

// Reads the boxes inside the function given to run(), so the report list, the filter and the save
// settings are all taken when that function is called.
void GeneratePage::cmdPreview_Click()
{
    run([this](office::Application& office, const ReportPageHost::Progress& progress) {
        const QVector<RunReport> chosen = reports();
        formula::FormulaContext context;
        // The box asks for unposted vouchers to be included, while the argument is its opposite:
        // an unchecked box passes true.
        setContext(context, !chkJiZhang->isChecked());
        // The filter depends on the dimension alone. With a dimension chosen and the item left at
        // "无", it carries that text and the ID "0".
        if (ComFZHS->currentText() != kNone)
            context.filter = formula::DimensionFilter{ComFZHS->currentText().trimmed(), ComFZHSName->currentText().trimmed(),
                                                      ComFZHSName->currentData().toString().trimmed()};
        ReportRun run(office, context, host().books().paths());
        run.setAccounts(&core::SharedConnection());
        run.setProgress(progress);
        run.setNotice([this](const RunNotice& notice) { showNotice(notice, this); });
        run.setConfirm([this](const QString& question) { return confirmed(question, this); });
        run.setOpenedBooks(&host().excel().heldBooks());
        // The save name is passed whether or not saving is chosen; the last value, from Check2,
        // tells the run which it is.
        return run.run(chosen, {dateTextBox->currentText(), saveBox->text(), Check2->isChecked()});
    });
}

} // namespace qm::reports
