// The consolidation page of the report window: opened for a report from its stored settings and
// unit books, receiving a unit's file, picking the unit books, the run and the return.

#include "reports/manager/FrmReport.h"

#include "common/widgets/KeyedTree.h"
#include "core/SignInContext.h"
#include "platform/error/NumberedError.h"
#include "platform/office/Application.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/books/ReportMoldStore.h"
#include "reports/common/PeriodNames.h"
#include "reports/common/Prompts.h"
#include "reports/common/ReportFiles.h"
#include "reports/consolidate/ConsolidationRun.h"
#include "reports/consolidate/UnitFileNames.h"
#include "reports/consolidate/UnitFiles.h"
#include "reports/units/FrmDept.h"
#include "vouchers/formula/FormulaContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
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

// Shown at the bottom of the page, one label per entry. The strings are UTF-16 literals, so they
// are converted with fromUtf16 when the labels are made.
const char16_t* const kUsage[] = {
    u"使用说明：",
    u"1、接收文件，将源文件拷贝到目标目录中，源文件名格式：单位名+日期格式.xls;",
    u"2、选择基层文件,批量选择要汇总或过录的基层文件,和日期格式内容对应,至少选2个文件；",
    u"3、汇总当前小组所有表，一次生成当前小组中所有报表的汇总表到一个Sheet中；",
    u"4、保存含下级分表文件，同时保存包括下级单位数据的文件，一个汇总表对应一个文件；",
    u"5、基层文件的Sheet名格式，比如：利润表(2008年2月)、利润表，和汇总表名称要一致；",
    u"6、汇总及过录表模板,Sheet为“报表名称”,不含日期;包含下级单位表时,为单位报表前缀;",
    u"7、公式以冒号开头,汇总公式\":sum(下级单位!c14)\"; 过录表公式\":sub(下级单位!c14)\";",
    u"8、过录表中，:下级单位，替换为下级单位的名称；一个下级单位可以对应多行过录；",
    u"9、过录表中,下级单位的顺序在下级单位管理中由单位代码决定,名称为下级单位报表前缀;",
};

} // namespace

// Creates the widgets under their object names, lays them out, and connects the signals last, so
// that setting up the boxes runs none of the handlers.
void FrmReport::buildConsolidationControls(QFormLayout* form)
{
    dtDateBegin1 = ui::dateBox(nullptr, QStringLiteral("dtDateBegin1"));
    ComboDate1 = ui::named(new QComboBox, QStringLiteral("ComboDate1"));
    // Editable, so a date text that is not in the list can be typed; it then serves as the file
    // filter and as part of the save name.
    ComboDate1->setEditable(true);
    SaveName1 = ui::named(new QLineEdit, QStringLiteral("SaveName1"));
    CmdSelectName1 = ui::named(new QPushButton(QStringLiteral("选择")), QStringLiteral("CmdSelectName1"));
    Check11 = ui::named(new QCheckBox(QStringLiteral("汇总当前小组所有表")), QStringLiteral("Check11"));
    Check22 = ui::named(new QCheckBox(QStringLiteral("保存含下级分表文件")), QStringLiteral("Check22"));
    CmdGetFile = ui::named(new QPushButton(QStringLiteral("接收文件")), QStringLiteral("CmdGetFile"));
    CmdSelectFile1 = ui::named(new QPushButton(QStringLiteral("选择基层单位文件(必须多选)")), QStringLiteral("CmdSelectFile1"));
    CmdTotal = ui::named(new QPushButton(QStringLiteral("报表生成")), QStringLiteral("CmdTotal"));
    // Stays off until BuildUnitList finds unit rows that can be consolidated.
    CmdTotal->setEnabled(false);
    CmdTotalRet = ui::named(new QPushButton(QStringLiteral("返   回")), QStringLiteral("CmdTotalRet"));

    form->addRow(QStringLiteral("报表日期"), dtDateBegin1);
    form->addRow(QStringLiteral("日期格式"), ComboDate1);
    auto* save = new QHBoxLayout;
    save->addWidget(SaveName1, 1);
    save->addWidget(CmdSelectName1);
    form->addRow(QStringLiteral("保存目录"), save);
    form->addRow(Check11);
    form->addRow(Check22);
    auto* files = new QHBoxLayout;
    files->addWidget(CmdGetFile);
    files->addWidget(CmdSelectFile1);
    files->addStretch();
    form->addRow(files);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdTotal);
    buttons->addWidget(CmdTotalRet);
    form->addRow(buttons);
    for (const char16_t* note : kUsage)
        form->addRow(new QLabel(QString::fromUtf16(note)));

    connect(ComboDate1, &QComboBox::activated, this, ui::guarded(this, [this] { ComboDate1_Click(); }));
    // An editable combo box also emits this when code changes its text, not just when the user
    // types. Code that refills the list has to block the signals or accept that the save name is
    // rebuilt on the way.
    connect(ComboDate1, &QComboBox::editTextChanged, this, ui::guarded(this, [this] { ComboDate1_Click(); }));
    connect(dtDateBegin1, &QDateEdit::dateChanged, this, ui::guarded(this, [this] { dtDateBegin1_Change(); }));
    connect(CmdSelectName1, &QPushButton::clicked, this, ui::guarded(this, &FrmReport::CmdSelectName1_Click));
    connect(CmdGetFile, &QPushButton::clicked, this, ui::guarded(this, &FrmReport::CmdGetFile_Click));
    connect(CmdSelectFile1, &QPushButton::clicked, this, ui::guarded(this, &FrmReport::CmdSelectFile1_Click));
    connect(CmdTotal, &QPushButton::clicked, this, ui::guarded(this, &FrmReport::CmdTotal_Click));
    connect(CmdTotalRet, &QPushButton::clicked, this, ui::guarded(this, &FrmReport::CmdTotalRet_Click));
}

// Keeps the folder of the path now in the box and builds the file name anew from group, report
// name and date text. For group A and report B the name part is "AB". A file name typed by hand is
// lost at the next change of the date or date text.
void FrmReport::setSaveName1()
{
    const QTreeWidgetItem* node = CashrunTree->selectedNode();
    SaveName1->setText(PeriodNames::fileName(folderOfPath(SaveName1->text()), selectedGroup() + (node ? node->text(0) : QString()),
                                             ComboDate1->currentText()));
}

void FrmReport::ComboDate1_Click()
{
    setSaveName1();
}

void FrmReport::dtDateBegin1_Change()
{
    // refillDateTexts blocks the combo box's signals, so ComboDate1_Click does not run by itself
    // and the save name has to be rebuilt by the call that follows.
    refillDateTexts(dtDateBegin1, ComboDate1, [this](const QDate& d) { DateText1(d); });
    setSaveName1();
}

// Builds a description and a pattern separated by bars, with the date text as the required end of
// the file name. The date text "2008-02" gives "Excel (*2008-02.xls)|*2008-02.xls|"; an empty one
// lets every .xls file through.
QString FrmReport::unitFileFilter() const
{
    const QString d = ComboDate1->currentText();
    return QStringLiteral("Excel (*") + d + QStringLiteral(".xls)|*") + d + QStringLiteral(".xls|");
}

// Receives one unit's file: the file name and the date text give the prefix, the prefix gives the
// unit, and the unit gives the name of the copy. Nothing is written before receiveUnitFile, so
// each earlier return leaves the target folder untouched.
void FrmReport::CmdGetFile_Click()
{
    const QString dateText = ComboDate1->currentText();
    const QStringList chosen = chooseFile(unitFileFilter(), SaveName1->text(), false, true, this);
    if (chosen.isEmpty() || chosen.constFirst().isEmpty())
        return;
    const QString source = chosen.constFirst();
    const QString fileName = QFileInfo(source).fileName();
    const QString prefix = PrefixBeforeDateText(fileName, dateText);
    const QString unit = UnitNameByPrefix(*gConn, prefix);
    // Without a unit there is no name for the copy. The user may open the unit form, but the
    // receipt ends here either way, and the file has to be picked again after a prefix has been
    // added.
    if (unit.isEmpty()) {
        if (ui::message(QStringLiteral("在单位库中未找到相应的报表前缀, 您要编辑进行单位库维护么？"), ui::Icon::Question,
                        ui::Buttons::YesNo, ui::Answer::No, {}, this)
            == ui::Answer::Yes) {
            ui::showModal(ui::form<FrmDept>());
            ui::unload<FrmDept>();
        }
        return;
    }
    // The name must be a bare file name. QFileInfo strips what stands before a slash, so "a/b.xls"
    // comes back as "b.xls" and is refused; the backslash is tested separately because Qt takes it
    // for a separator on Windows only.
    const QString targetName = receivedName(fileName, prefix, unit);
    // A unit's name makes the copy's name: it may not lead the copy out of the chosen folder.
    if (QFileInfo(targetName).fileName() != targetName || targetName.contains(u'\\')) {
        warn(QStringLiteral("单位名称<") + unit + QStringLiteral(">不能用作文件名。"), this);
        return;
    }
    // The folder comes from the save name. On No another file can be picked, of which the folder
    // alone counts; if that dialog is cancelled, the first folder stays and the copy goes there.
    QString folder = folderOfPath(SaveName1->text());
    if (ui::message(QStringLiteral("您要保存的目录是 ") + folder + QStringLiteral(" 么？"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::Yes, {}, this)
        == ui::Answer::No) {
        const QStringList other = chooseFile(QString(), SaveName1->text(), false, false, this);
        if (!other.isEmpty() && !other.constFirst().isEmpty())
            folder = folderOfPath(other.constFirst());
    }
    const QString target = QDir(folder).filePath(targetName);
    QString error;
    if (!receiveUnitFile(source, target, &error)) {
        warn(QStringLiteral("无法写入文件 %1（%2）").arg(QDir::toNativeSeparators(target), error), this);
        return;
    }
    ui::message(QStringLiteral("源 文 件： ") + source + QStringLiteral("\n目标文件： ") + target + QStringLiteral("\n\n接收完毕！"),
                ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

// Resets the grid to the reports of the group and appends one row for each worksheet of each
// picked book, then shows the grid and rebuilds the unit list from it.
void FrmReport::CmdSelectFile1_Click()
{
    const QStringList chosen = chooseFile(unitFileFilter(), SaveName1->text(), true, true, this);
    if (chosen.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The grid is refilled first, so that the unit rows of an earlier pick do not pile up. It
        // may come back shorter, hence the remembered row is cut to the last one.
        const int current = CashrunGrid->row();
        InitReportGrid({frmType, selectedGroup()});
        CashrunGrid->setRow(std::min(current, CashrunGrid->rows() - 1));
        // The books are picked two or more at a time: one alone adds no rows.
        if (chosen.size() > 1) {
            for (const QString& file : chosen) {
                // Upper case makes the ".XLS" removal below work for either spelling of the
                // ending. This form goes into the grid, while the located path is the one tested
                // and opened.
                const QString path = file.toUpper();
                const QString local = ReportPaths::located(path);
                if (!QFileInfo(local).isFile()) {
                    // A missing book is reported and passed over; the remaining ones are still
                    // read.
                    ui::message(QStringLiteral("模板册名<") + path + QStringLiteral(">不存在，请进行编辑检查。"), ui::Icon::None,
                                ui::Buttons::Ok, ui::Answer::Ok, {}, this);
                    continue;
                }
                ResetExcel(true);
                office::Workbook book = xlApp->openWorkbook(local);
                // The key is the file name without its ending: "unit1.xls" has become "UNIT1.XLS"
                // and yields "UNIT1". All sheets of one book share it.
                const QString key = QFileInfo(path).fileName().remove(QStringLiteral(".XLS"));
                // Worksheets count from 1. The columns are sheet, file, unit key and extra, the
                // same order in which SaveReportParams and CmdTotal_Click read them back. With 4
                // reports the grid has 5 rows including the header, so the first sheet lands in
                // row 5.
                for (int i = 1; i <= book.worksheetCount(); ++i) {
                    const int r = CashrunGrid->rows();
                    CashrunGrid->setRows(r + 1);
                    CashrunGrid->setTextMatrix(r, 0, book.worksheet(i).name());
                    CashrunGrid->setTextMatrix(r, 1, path);
                    CashrunGrid->setTextMatrix(r, 2, key);
                    CashrunGrid->setTextMatrix(r, 3, QString());
                }
                book.close();
                ResetExcel(false);
            }
        }
    } catch (...) {
        // Override cursors stack in Qt, so the one set above has to be taken off on this path too.
        // Excel is reset as well before the error goes on to the guard around the slot.
        QApplication::restoreOverrideCursor();
        ResetExcel(false);
        throw;
    }
    QApplication::restoreOverrideCursor();
    SSTab1->setTabEnabled(0, true);
    SSTab1->setCurrentIndex(0);
    // Reads the unit keys from the grid, so it must come after the rows are in; it also decides
    // whether CmdTotal can be pressed.
    BuildUnitList();
}

// Takes just the folder from the chosen path; the file name is built again from the selected
// report and the date text.
void FrmReport::CmdSelectName1_Click()
{
    const QStringList chosen = chooseFile(QString(), SaveName1->text(), false, false, this);
    if (chosen.isEmpty() || chosen.constFirst().isEmpty())
        return;
    const QTreeWidgetItem* node = CashrunTree->selectedNode();
    SaveName1->setText(PeriodNames::fileName(folderOfPath(chosen.constFirst()), selectedGroup() + (node ? node->text(0) : QString()),
                                             ComboDate1->currentText()));
}

// Opens the page for the selected report: stored settings first, then the template book, then the
// stored unit rows. The tree and the other pages are locked only once the settings and the book
// have been found.
void FrmReport::openConsolidationPage()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!isReportNode(node))
        return;
    const QString group = node->parent()->text(0);
    const QString name = node->text(0);
    SSTab1->setTabEnabled(2, true);
    SSTab1->setCurrentIndex(2);
    const std::optional<ReportDefRow> row = store().find(group, name, frmType);
    const std::optional<RunSettings> settings = store().runSettings(group, name, frmType);
    if (!row || !settings) {
        warn(kReportMissing, this);
        return;
    }
    TextBook->setText(row->book);
    // Without a stored save name, the default is put in the template book's folder, from group,
    // report name and the stored date text.
    SaveName1->setText(settings->saveName.isEmpty()
                           ? PeriodNames::fileName(folderOfPath(row->book), group + name, settings->dateText)
                           : settings->saveName);
    showStoredDate(dtDateBegin1, ComboDate1, *settings, [this](const QDate& d) { DateText1(d); });
    // Rebuilds the file name for the date text now shown, so what lasts of the stored save name is
    // its folder.
    ComboDate1_Click();

    // The book is fetched before its path is resolved and tested, so that the test sees the result
    // of the fetch.
    FetchTemplateBook(TextBook->text());
    const std::optional<QString> local = books().paths().resolve(TextBook->text());
    if (!local || !QFileInfo(*local).isFile()) {
        warn(QStringLiteral("模板册名不存在，请进行编辑检查。"), this);
        return;
    }
    CashrunTree_NodeClick(node);
    // The handlers of this page ask the tree for the selected report each time, so the selection
    // must not change while the page is open. CmdTotalRet_Click unlocks the tree.
    CashrunTree->setEnabled(false);
    // Must precede the loading of the rows: SaveReportParams(true) can switch the button on again
    // through BuildUnitList.
    CmdTotal->setEnabled(false);
    // Appends the stored unit rows below those the grid holds at this moment, which is why the
    // node click comes first.
    SaveReportParams(true);
    SetToolbarState(QStringLiteral("Print"));
    SSTab1->setTabEnabled(0, false);
    SSTab1->setTabEnabled(1, false);
    SSTab1->setTabEnabled(2, true);
    SSTab1->setCurrentIndex(2);
    Frame3->show();
}

// Splits the grid into reports and unit rows, runs the consolidation and opens its summary book.
// runProgress disables the pages, so success, an empty result and a numbered error all have to
// pass through handBackPage.
void FrmReport::CmdTotal_Click()
{
    const auto progress = runProgress();
    try {
        const QTreeWidgetItem* node = CashrunTree->selectedNode();
        // Marks the border in the grid: with 3 reports and 5 unit sheets, rows 1 to 3 are reports
        // and rows 4 to 8 are units.
        const int reportRows = reportRowCount();
        QVector<ConsolidationReport> reports;
        const auto reportAt = [this](int r) {
            return ConsolidationReport{CashrunGrid->textMatrix(r, 0), CashrunGrid->textMatrix(r, 1), CashrunGrid->textMatrix(r, 3)};
        };
        if (Check11->isChecked())
            for (int r = 1; r <= reportRows; ++r)
                reports.push_back(reportAt(r));
        else
            reports.push_back(reportAt(CashrunGrid->row()));
        QVector<ParameterRow> rows;
        for (int r = reportRows + 1; r < CashrunGrid->rows(); ++r)
            rows.push_back({CashrunGrid->textMatrix(r, 0), CashrunGrid->textMatrix(r, 1), CashrunGrid->textMatrix(r, 2),
                            CashrunGrid->textMatrix(r, 3)});

        // Has to come before xlApp is dereferenced for the run.
        ResetExcel(true);
        formula::FormulaContext context;
        context.date = dtDateBegin1->date();
        context.user = gUserName;
        // Fixed here, whereas the generate page lets chkJiZhang decide.
        context.postedOnly = true;
        ConsolidationRun run(*xlApp, context, books().paths(), this);
        run.setProgress(progress);
        // The run is given the folder of the save name, not the file name, and returns the path of
        // the summary book. An empty result ends the handler without a message of its own.
        const std::optional<QString> summary =
            run.run(reports, rows, unitNames.keys,
                    {node && node->parent() ? node->parent()->text(0) : QString(), ComboDate1->currentText(),
                     folderOfPath(SaveName1->text()), Check11->isChecked(), Check22->isChecked()});
        handBackPage();
        if (!summary) {
            ResetExcel(false);
            return;
        }
        ui::message(QStringLiteral("报表已生成，点击<确定>显示已生成的报表。"), ui::Icon::Information, ui::Buttons::Ok,
                    ui::Answer::Ok, {}, this);
        // The book is kept in xlBook for showFinishedBook. Excel is not reset after a success,
        // since the user is still looking at the book; CmdTotalRet_Click does that.
        xlBook = xlApp->openWorkbook(*summary);
        showFinishedBook();
    } catch (const error::NumberedError& e) {
        endFailedRun(e);
    }
}

// Leaves the page, storing the run settings and unit rows if the user wants. If the settings
// cannot be stored, the page stays open with its input.
void FrmReport::CmdTotalRet_Click()
{
    ResetExcel(false);
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (ui::message(QStringLiteral("您需要保存当前设置吗？"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes, {}, this)
        == ui::Answer::Yes) {
        if (!storeRunSettings(ComboDate1, SaveName1, dtDateBegin1->date()))
            return;
        // Comes after the settings are stored. With a blank date text this call warns and keeps
        // the old unit rows, but the page is still left.
        SaveReportParams(false);
    }
    // Undoes the locking done by openConsolidationPage; the first page is enabled before the
    // current one is disabled, so there is a page to go to.
    SSTab1->setTabEnabled(0, true);
    SSTab1->setTabEnabled(1, false);
    SSTab1->setTabEnabled(2, false);
    SSTab1->setCurrentIndex(0);
    SetToolbarState(QStringLiteral("Leaf"));
    if (node)
        CashrunTree_NodeClick(node);
    CashrunTree->setEnabled(true);
    CashrunGrid->setEnabled(true);
}

} // namespace qm::reports
