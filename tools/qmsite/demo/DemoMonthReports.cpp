#include "tools/qmsite/demo/DemoMonthReports.h"

#include "platform/office/Application.h"
#include "platform/ui/Messages.h"
#include "reports/common/PeriodNames.h"
#include "reports/common/PeriodTexts.h"
#include "reports/common/ReportDefStore.h"
#include "reports/common/ReportFiles.h"
#include "reports/generate/ReportRun.h"
#include "vouchers/formula/FormulaContext.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVector>

#include <optional>
#include <stdexcept>

namespace qm::tools {

namespace {

constexpr int kFinanceArea = 1;

// What the run would have told or asked a user, kept to say why it failed; each question gets
// its default answer. The site tool has no windows to show them in.
class HeldMessages final : public ui::MessageHandler {
public:
    HeldMessages() : m_previous(ui::setMessageHandler(this)) {}
    ~HeldMessages() override { ui::setMessageHandler(m_previous); }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    ui::Answer show(const ui::MessageRequest& request, QWidget*) override
    {
        texts << request.text;
        return request.defaultAnswer;
    }

    QStringList texts;

private:
    ui::MessageHandler* m_previous;
};

} // namespace

QString generateDemoLastMonthReports(db::Connection& connection, const QString& connectionString, const QString& userName,
                                     const QString& reportFolder, const QDate& workDate)
{
    if (workDate.month() == 1)
        return {};
    const QString group = QStringLiteral("月报");
    QVector<reports::RunReport> list;
    for (const reports::ReportDefRow& row : reports::ReportDefStore(connection).list({kFinanceArea, group}))
        list.push_back({row.name, row.book});
    if (list.isEmpty())
        return {};
    const QDate month = workDate.addMonths(-1);
    const QString dateText = reports::periodTexts(month).at(1);
    QString file = reports::PeriodNames::fileName(reports::folderOfPath(list.constFirst().book), group, dateText);
    if (QFileInfo::exists(file))
        return {};

    // The generate page's settings for that month: its last day, every voucher counted.
    formula::FormulaContext context;
    context.date = QDate(month.year(), month.month(), month.daysInMonth());
    context.user = userName;
    context.postedOnly = false;
    context.connectionString = connectionString;
    HeldMessages messages;
    office::Application office;
    reports::ReportRun run(office, context, reports::ReportPaths(reportFolder));
    run.setNotice([&messages](const reports::RunNotice& notice) { messages.texts << notice.text; });
    std::optional<office::Workbook> made = run.run(list, {dateText, file, true});
    if (made)
        made->close();
    // A run that told of anything (a formula Sumcraft could not answer, without a session bus
    // say) saved figures that are not the month's: the next month would take them as 上月数.
    if (made && !messages.texts.isEmpty())
        QFile::remove(file);
    if (!made || !messages.texts.isEmpty() || !QFileInfo::exists(file))
        throw std::runtime_error(
            (QStringLiteral("报表 ") + dateText + QStringLiteral(" 未生成：") + messages.texts.join(u' ')).toStdString());
    return file;
}

} // namespace qm::tools
