// The generate page of the report window: opened for a report from its stored settings, the run
// over the report or its whole group, and the return that stores the settings back.

#include "reports/manager/FrmReport.h"

#include "common/widgets/KeyedTree.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/error/NumberedError.h"
#include "platform/office/Application.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "reports/books/ReportMoldStore.h"
#include "reports/common/PeriodNames.h"
#include "reports/common/PeriodTexts.h"
#include "reports/common/Prompts.h"
#include "reports/common/ReportFiles.h"
#include "reports/generate/DimensionItems.h"
#include "reports/generate/ReportRun.h"
#include "schema/DimensionRegistry.h"
#include "vouchers/formula/FormulaContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace qm::reports {

namespace {

// Marks "no choice" in the dimension boxes. It is recognised by its text, so the entry added and
// the tests against it must share this constant.
const QString kNone = QStringLiteral("无");

} // namespace

// Same pattern as buildConsolidationControls: widgets first, then the layout, and the signals
// last, so that the setup triggers no handler.
void FrmReport::buildGenerateControls(QFormLayout* form)
{
    dtDateBegin = ui::dateBox(nullptr, QStringLiteral("dtDateBegin"));
    ComboDate = ui::named(new QComboBox, QStringLiteral("ComboDate"));
    ComboDate->setEditable(true);
    SaveName = ui::named(new QLineEdit, QStringLiteral("SaveName"));
    Check2 = ui::named(new QCheckBox(QStringLiteral("保存生成的文件")), QStringLiteral("Check2"));
    CmdSelectName = ui::named(new QPushButton(QStringLiteral("选择")), QStringLiteral("CmdSelectName"));
    CmdSelectName->setEnabled(false);
    Check1 = ui::named(new QCheckBox(QStringLiteral("生成当前小组所有表")), QStringLiteral("Check1"));
    ComFZHS = ui::named(new QComboBox, QStringLiteral("ComFZHS"));
    ComFZHSName = ui::named(new QComboBox, QStringLiteral("ComFZHSName"));
    // Ticked means that unposted vouchers count too, the reverse of the context's postedOnly flag.
    chkJiZhang = ui::named(new QCheckBox(QStringLiteral("账务数据含未记账凭证")), QStringLiteral("chkJiZhang"));
    cmdPreview = ui::named(new QPushButton(QStringLiteral("预览打印")), QStringLiteral("cmdPreview"));
    CmdPrintRet = ui::named(new QPushButton(QStringLiteral("返   回")), QStringLiteral("CmdPrintRet"));

    form->addRow(QStringLiteral("报表日期"), dtDateBegin);
    form->addRow(QStringLiteral("日期格式"), ComboDate);
    auto* save = new QHBoxLayout;
    save->addWidget(SaveName, 1);
    save->addWidget(CmdSelectName);
    form->addRow(QStringLiteral("保存文件"), save);
    form->addRow(Check2);
    form->addRow(Check1);
    form->addRow(QStringLiteral("辅助核算"), ComFZHS);
    form->addRow(QStringLiteral("核算内容"), ComFZHSName);
    form->addRow(chkJiZhang);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPreview);
    buttons->addWidget(CmdPrintRet);
    form->addRow(buttons);

    connect(ComboDate, &QComboBox::activated, this, ui::guarded(this, [this] { ComboDate_Click(); }));
    connect(ComboDate, &QComboBox::editTextChanged, this, ui::guarded(this, [this] { ComboDate_Click(); }));
    connect(dtDateBegin, &QDateEdit::dateChanged, this, ui::guarded(this, [this] { dtDateBegin_Change(); }));
    connect(CmdSelectName, &QPushButton::clicked, this, ui::guarded(this, &FrmReport::CmdSelectName_Click));
    // The activated signal comes from a choice by the user, not from setCurrentIndex. Code that
    // fills these two boxes therefore has to call the handlers itself, as openGeneratePage does.
    connect(ComFZHS, &QComboBox::activated, this, ui::guarded(this, [this] { ComFZHS_Click(); }));
    connect(ComFZHSName, &QComboBox::activated, this, ui::guarded(this, [this] { ComFZHSName_Click(); }));
    connect(cmdPreview, &QPushButton::clicked, this, ui::guarded(this, &FrmReport::cmdPreview_Click));
    connect(CmdPrintRet, &QPushButton::clicked, this, ui::guarded(this, &FrmReport::CmdPrintRet_Click));
}

// Gives the text of the selected node's parent, which is the group when a report is selected.
// Without a node or a parent it is empty.
QString FrmReport::selectedGroup() const
{
    const QTreeWidgetItem* node = CashrunTree->selectedNode();
    return node && node->parent() ? node->parent()->text(0) : QString();
}

// Replaces the file name and keeps the folder of the path already in the box. The name part is the
// group or, after a choice in ComFZHSName, the name of that item.
void FrmReport::setSaveName(const QString& namePart)
{
    SaveName->setText(PeriodNames::fileName(folderOfPath(SaveName->text()), namePart, ComboDate->currentText()));
}

void FrmReport::ComboDate_Click()
{
    setSaveName(selectedGroup());
}

void FrmReport::dtDateBegin_Change()
{
    // The refill keeps the combo box silent, so the save name needs the explicit call after it.
    refillDateTexts(dtDateBegin, ComboDate, [this](const QDate& d) { DateText(d); });
    setSaveName(selectedGroup());
}

void FrmReport::CmdSelectName_Click()
{
    const QStringList chosen = chooseFile(QString(), SaveName->text(), false, false, this);
    if (chosen.isEmpty() || chosen.constFirst().isEmpty())
        return;
    // Of the chosen path the folder alone is used; the file name again follows from group and date
    // text.
    SaveName->setText(PeriodNames::fileName(folderOfPath(chosen.constFirst()), selectedGroup(), ComboDate->currentText()));
}

// Refills the item list for the chosen dimension. The "none" entry with id "0" comes first in
// every case, so the list is not empty even when no dimension is chosen.
void FrmReport::ComFZHS_Click()
{
    ComFZHSName->clear();
    ComFZHSName->addItem(kNone, QStringLiteral("0"));
    // Index 0 stands for no dimension, and -1 for an empty box; in both cases no items are read.
    if (ComFZHS->currentIndex() >= 1) {
        DimensionItems items(*gConn);
        for (const DimensionItem& item : items.items(ComFZHS->currentData().toString()))
            ComFZHSName->addItem(item.name, item.id);
    }
    // Does not emit activated, so the save name stays as it is until the user picks an item.
    ComFZHSName->setCurrentIndex(0);
}

void FrmReport::ComFZHSName_Click()
{
    // Without an item the save name keeps its present name part.
    if (ComFZHSName->currentText() == kNone)
        return;
    setSaveName(ComFZHSName->currentText());
}

// Opens the page for the selected report: shows the stored definition and settings, fills the
// dimension boxes, checks the template book, and only then locks the tree and the first page. A
// missing definition or book ends in a warning before that lock.
void FrmReport::openGeneratePage()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!isReportNode(node))
        return;
    const QString group = node->parent()->text(0);
    const QString name = node->text(0);
    SSTab1->setTabEnabled(2, false);
    lbReportName->setText(group + QStringLiteral("    ") + name);
    const std::optional<ReportDefRow> row = store().find(group, name, frmType);
    const std::optional<RunSettings> settings = store().runSettings(group, name, frmType);
    if (!row || !settings) {
        warn(kReportMissing, this);
        return;
    }
    TextBook->setText(row->book);
    ComboSheet->clear();
    ComboSheet->addItem(row->name);
    ComboSheet->setCurrentText(row->name);
    TextDesc->setText(row->description);
    // Without a stored save name, the default goes to the template book's folder with the group as
    // its name part, unlike the consolidation page, which adds the report name.
    SaveName->setText(settings->saveName.isEmpty()
                          ? PeriodNames::fileName(folderOfPath(row->book), group, settings->dateText)
                          : settings->saveName);
    showStoredDate(dtDateBegin, ComboDate, *settings, [this](const QDate& d) { DateText(d); });
    // Brings the file name in line with the date text now shown; the folder is kept.
    ComboDate_Click();

    // The dimension is not among the settings restored here: the boxes are filled anew and start
    // at the first entry each time the page is opened.
    ComFZHS->clear();
    for (const DimensionItem& dimension : DimensionItems(*gConn).dimensions())
        ComFZHS->addItem(dimension.name, dimension.id);
    ComFZHS->setCurrentIndex(0);
    // The index was set by code, which emits no activated signal, so the dependent item list has
    // to be filled by hand. The item handler comes second because it reads that list.
    ComFZHS_Click();
    ComFZHSName_Click();

    // Fetched first, so that the file test below looks at the outcome of the fetch.
    FetchTemplateBook(TextBook->text());
    const std::optional<QString> local = books().paths().resolve(TextBook->text());
    if (!local || !QFileInfo(*local).isFile()) {
        warn(QStringLiteral("模板册名不存在，请进行编辑检查。"), this);
        return;
    }
    SetToolbarState(QStringLiteral("Print"));
    // cmdPreview_Click and CmdPrintRet_Click use the tree's selection again, so it must stay on
    // this report while the page is open.
    CashrunTree->setEnabled(false);
    Frame1->setEnabled(false);
    Frame2->show();
    // This page becomes current before the first one is disabled, because Qt moves to another page
    // when the current one is disabled.
    SSTab1->setTabEnabled(1, true);
    SSTab1->setCurrentIndex(1);
    SSTab1->setTabEnabled(0, false);
    SSTab1->setTabEnabled(2, false);
}

// Collects the reports, runs them and shows the resulting book. runProgress has disabled the
// pages, so handBackPage must follow on the normal path, and endFailedRun does the same after a
// numbered error.
void FrmReport::cmdPreview_Click()
{
    const auto progress = runProgress();
    try {
        QVector<RunReport> reports;
        if (Check1->isChecked()) {
            const ReportListQuery group{frmType, selectedGroup()};
            // Reloads the grid with the group's reports alone. That is what allows the loop below
            // to take each row from 1 to the end as a report, without the split by reportRowCount
            // that the consolidation needs.
            InitReportGrid(group);
        } else {
            // Otherwise a single report is run, the one in the grid's current row, with its name
            // and its book.
            reports.push_back({CashrunGrid->textMatrix(CashrunGrid->row(), 0), CashrunGrid->textMatrix(CashrunGrid->row(), 1)});
        }
        if (Check1->isChecked())
            for (int r = 1; r < CashrunGrid->rows(); ++r)
                reports.push_back({CashrunGrid->textMatrix(r, 0), CashrunGrid->textMatrix(r, 1)});
        // xlApp is dereferenced for the run below, so this has to happen first.
        ResetExcel(true);
        formula::FormulaContext context;
        context.date = dtDateBegin->date();
        context.user = gUserName;
        context.postedOnly = !chkJiZhang->isChecked();
        // The filter is left unset when no dimension is chosen. It carries the dimension's name,
        // the item's name and the item's id; a dimension whose item was left on "none" is passed
        // with the id "0".
        if (ComFZHS->currentText() != kNone)
            context.filter = formula::DimensionFilter{ComFZHS->currentText().trimmed(), ComFZHSName->currentText().trimmed(),
                                                      ComFZHSName->currentData().toString().trimmed()};
        ReportRun run(*xlApp, context, books().paths(), this);
        run.setProgress(progress);
        // This run hands back the open book itself, not a path as the consolidation does, so there
        // is nothing to reopen.
        xlBook = run.run(reports, {ComboDate->currentText(), SaveName->text(), Check2->isChecked()});
        handBackPage();
        // No book means there is nothing to show: Excel is reset and the settings stay on the page
        // for another try. After a success Excel is left running, and CmdPrintRet_Click resets it.
        if (!xlBook) {
            ResetExcel(false);
            return;
        }
        showFinishedBook();
    } catch (const error::NumberedError& e) {
        endFailedRun(e);
    }
}

void FrmReport::CmdPrintRet_Click()
{
    ResetExcel(false);
    // The settings are stored only on Yes, since the second operand is skipped otherwise. If
    // storing fails, the handler returns with the page still open, so the input is not lost.
    if (ui::message(QStringLiteral("您需要保存当前设置吗?"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes, {}, this)
        == ui::Answer::Yes
        && !storeRunSettings(ComboDate, SaveName, dtDateBegin->date()))
        return;
    Frame2->hide();
    Frame1->setEnabled(true);
    endEdit();
}

} // namespace qm::reports
