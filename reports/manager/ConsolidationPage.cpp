#include "reports/manager/ConsolidationPage.h"

#include "core/SignInContext.h"
#include "platform/office/Application.h"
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
#include "reports/manager/ReportList.h"
#include "reports/manager/ReportOffice.h"
#include "reports/units/FrmDept.h"
#include "vouchers/formula/FormulaContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm::reports {

namespace {

constexpr RunPageKind kConsolidation{
    .frame = "Frame3",
    .title = u"报表汇总",
    .dateBox = "dtDateBegin1",
    .dateTexts = "ComboDate1",
    .saveBox = "SaveName1",
    .chooseButton = "CmdSelectName1",
    .saveLabel = u"保存目录",
    .leaveQuestion = u"您需要保存当前设置吗？",
};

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

// The wait cursor over a task, restored however the task ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

ConsolidationPage::ConsolidationPage(ReportPageHost& host) : RunPage(host, kConsolidation)
{
    Check11 = ui::named(new QCheckBox(QStringLiteral("汇总当前小组所有表")), QStringLiteral("Check11"));
    Check22 = ui::named(new QCheckBox(QStringLiteral("保存含下级分表文件")), QStringLiteral("Check22"));
    CmdGetFile = ui::named(new QPushButton(QStringLiteral("接收文件")), QStringLiteral("CmdGetFile"));
    CmdSelectFile1 = ui::named(new QPushButton(QStringLiteral("选择基层单位文件(必须多选)")), QStringLiteral("CmdSelectFile1"));
    CmdTotal = ui::named(new QPushButton(QStringLiteral("报表生成")), QStringLiteral("CmdTotal"));
    CmdTotal->setEnabled(false);
    CmdTotalRet = ui::named(new QPushButton(QStringLiteral("返   回")), QStringLiteral("CmdTotalRet"));

    form()->addRow(Check11);
    form()->addRow(Check22);
    auto* files = new QHBoxLayout;
    files->addWidget(CmdGetFile);
    files->addWidget(CmdSelectFile1);
    files->addStretch();
    form()->addRow(files);
    addRunButtons(CmdTotal, CmdTotalRet);
    addNotes();

    connect(CmdGetFile, &QPushButton::clicked, this, ui::guarded(this, &ConsolidationPage::CmdGetFile_Click));
    connect(CmdSelectFile1, &QPushButton::clicked, this, ui::guarded(this, &ConsolidationPage::CmdSelectFile1_Click));
    connect(CmdTotal, &QPushButton::clicked, this, ui::guarded(this, &ConsolidationPage::CmdTotal_Click));
}

void ConsolidationPage::addNotes()
{
    for (const char16_t* note : kUsage)
        form()->addRow(new QLabel(QString::fromUtf16(note)));
}

QString ConsolidationPage::namePart() const
{
    const ReportName chosen = report();
    return chosen.group + chosen.name;
}

void ConsolidationPage::dateTextsFilled()
{
    CmdTotal->setEnabled(false);
}

void ConsolidationPage::enter()
{
    host().refreshList();
    CmdTotal->setEnabled(false);
    SaveReportParams(true);
    host().enterPage(ReportPage::Consolidation);
}

void ConsolidationPage::settingsStored()
{
    SaveReportParams(false);
}

QString ConsolidationPage::unitFileFilter() const
{
    const QString d = dateTextBox->currentText();
    return QStringLiteral("Excel (*") + d + QStringLiteral(".xls)|*") + d + QStringLiteral(".xls|");
}

void ConsolidationPage::CmdGetFile_Click()
{
    const QStringList chosen = chooseFile(unitFileFilter(), saveBox->text(), false, true, this);
    if (chosen.isEmpty() || chosen.constFirst().isEmpty())
        return;
    const QString& source = chosen.constFirst();
    const QString fileName = QFileInfo(source).fileName();
    const QString prefix = PrefixBeforeDateText(fileName, dateTextBox->currentText());
    const QString unit = UnitNameByPrefix(*gConn, prefix);
    if (unit.isEmpty()) {
        if (ui::message(QStringLiteral("在单位库中未找到相应的报表前缀, 您要编辑进行单位库维护么？"), ui::Icon::Question,
                        ui::Buttons::YesNo, ui::Answer::No, {}, this)
            == ui::Answer::Yes) {
            ui::showModal(ui::form<FrmDept>());
            ui::unload<FrmDept>();
        }
        return;
    }
    const QString targetName = receivedName(fileName, prefix, unit);
    // A unit's name makes the copy's name: it may not lead the copy out of the chosen folder.
    if (QFileInfo(targetName).fileName() != targetName || targetName.contains(u'\\')) {
        warn(QStringLiteral("单位名称<") + unit + QStringLiteral(">不能用作文件名。"), this);
        return;
    }
    const QString target = QDir(receivingFolder()).filePath(targetName);
    if (!shown(receiveUnitFile(source, target), this))
        return;
    ui::message(QStringLiteral("源 文 件： ") + source + QStringLiteral("\n目标文件： ") + target
                    + QStringLiteral("\n\n接收完毕！"),
                ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

QString ConsolidationPage::receivingFolder()
{
    QString folder = folderOfPath(saveBox->text());
    if (ui::message(QStringLiteral("您要保存的目录是 ") + folder + QStringLiteral(" 么？"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::Yes, {}, this)
        != ui::Answer::No)
        return folder;
    const QStringList other = chooseFile(QString(), saveBox->text(), false, false, this);
    return !other.isEmpty() && !other.constFirst().isEmpty() ? folderOfPath(other.constFirst()) : folder;
}

void ConsolidationPage::CmdSelectFile1_Click()
{
    const QStringList chosen = chooseFile(unitFileFilter(), saveBox->text(), true, true, this);
    if (chosen.isEmpty())
        return;
    {
        const WaitCursor wait;
        ReportList& list = host().list();
        const int current = list.currentRow();
        list.showReports(host().store().list({host().area(), report().group}));
        list.setCurrentRow(current);
        // The books are picked two or more at a time: one alone adds no rows.
        if (chosen.size() > 1)
            for (const QString& file : chosen)
                list.addParameters(sheetsOf(file));
    }
    host().showList();
    BuildUnitList();
}

QVector<ParameterRow> ConsolidationPage::sheetsOf(const QString& file)
{
    const QString path = file.toUpper();
    const QString local = ReportPaths::located(path);
    if (!QFileInfo(local).isFile()) {
        tell(missingBookText(path), this);
        return {};
    }
    ReportOffice& excel = host().excel();
    QVector<ParameterRow> rows;
    try {
        excel.ResetExcel(true);
        office::Workbook book = excel.xlApp->openWorkbook(local);
        const QString key = QFileInfo(path).fileName().remove(QStringLiteral(".XLS"));
        for (const QString& sheet : book.worksheetNames())
            rows.push_back({sheet, path, key, QString()});
        book.close();
    } catch (...) {
        excel.ResetExcel(false);
        throw;
    }
    excel.ResetExcel(false);
    return rows;
}

QVector<ConsolidationReport> ConsolidationPage::reports() const
{
    QVector<ConsolidationReport> chosen;
    if (Check11->isChecked())
        for (const ReportDefRow& row : host().list().reports())
            chosen.push_back({row.name, row.book, row.group});
    else
        chosen.push_back({report().name, definition().book, definition().group});
    return chosen;
}

void ConsolidationPage::CmdTotal_Click()
{
    run([this](office::Application& office, const ReportPageHost::Progress& progress) -> std::optional<office::Workbook> {
        formula::FormulaContext context;
        setContext(context, true);
        ConsolidationRun run(office, context, host().books().paths());
        run.setProgress(progress);
        run.setNotice([this](const RunNotice& notice) { showNotice(notice, this); });
        const common::StoreValue<QString> summary =
            run.run(reports(), host().list().parameters(), unitNames.keys,
                    {report().group, dateTextBox->currentText(), folderOfPath(saveBox->text()), Check11->isChecked(),
                     Check22->isChecked()});
        if (!summary) {
            host().handBackPage();
            shown(summary.result, this);
        }
        if (summary.value.isEmpty())
            return std::nullopt;
        host().handBackPage();
        ui::message(QStringLiteral("报表已生成，点击<确定>显示已生成的报表。"), ui::Icon::Information, ui::Buttons::Ok,
                    ui::Answer::Ok, {}, this);
        return office.openWorkbook(summary.value);
    });
}

void ConsolidationPage::SaveReportParams(bool load)
{
    const std::optional<ReportName> chosen = host().selectedReport();
    if (!chosen)
        return;
    if (load) {
        const QVector<ParameterRow> rows = host().store().parameterRows(chosen->group, chosen->name);
        if (rows.isEmpty()) {
            CmdTotal->setEnabled(false);
            return;
        }
        host().list().setParameters(rows);
        BuildUnitList();
        return;
    }
    if (dateTextBox->currentText().trimmed().isEmpty()) {
        warn(QStringLiteral("日期格式不正确, 所选报表信息没有保存!"), this);
        return;
    }
    QVector<ParameterRow> rows = host().list().parameters();
    for (ParameterRow& row : rows)
        if (row.extra.isEmpty())
            row.extra = QStringLiteral(" ");
    host().list().setParameters(rows);
    host().store().replaceParameterRows(chosen->group, chosen->name, rows);
}

void ConsolidationPage::BuildUnitList()
{
    QStringList column;
    for (const ParameterRow& row : host().list().parameters())
        column << row.unitKey;
    unitNames = UnitList::fromUnitColumn(column);
    CmdTotal->setEnabled(unitNames.consolidates());
    unitNames.assignCodes(host().store().unitCodeRows());
}

} // namespace qm::reports
