#include "core/VoucherPrint.h"

#include "core/AmountInCapitals.h"
#include "core/DataConnection.h"
#include "core/DateText.h"
#include "core/NumberText.h"
#include "core/PagedSheetPrint.h"
#include "core/SignInContext.h"
#include "core/VoucherPrintSource.h"
#include "platform/db/DbError.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/Messages.h"

namespace qm::core {

namespace {

const QString kCapitals = QStringLiteral("合计（大写）");
constexpr std::initializer_list<int> kColumns = {1, 3, 5, 7, 8};  // A, C, E, G, H

class VoucherPrintout : public PagedPrintout {
public:
    explicit VoucherPrintout(const VoucherPrintData& data) : m_data(data) {}

    int lineCount() const override { return static_cast<int>(m_data.lines.size()); }
    int firstLineRow() const override { return 5; }

    void writeOnce(office::Worksheet& sheet) const override
    {
        setCell(sheet, "B3", QStringLiteral("单位：") + gCompanyName);
        setCell(sheet, "D2", QStringLiteral("日期:") + chineseDateText(m_data.cerDate));
        setCell(sheet, "G3", QStringLiteral("№ ") + QString::number(m_data.cerID));
        setCell(sheet, "J7", m_data.enclosure == 0 ? QVariant(QStringLiteral(" ")) : QVariant(m_data.enclosure));
        setCell(sheet, "B12", QStringLiteral("会计主管：") + gKJZG);
        setCell(sheet, "G12", QStringLiteral("制单：") + m_data.maker);
        if (m_data.poster)
            setCell(sheet, "C12", QStringLiteral("记帐：") + *m_data.poster);
        if (m_data.auditor)
            setCell(sheet, "E12", QStringLiteral("审核：") + *m_data.auditor);
    }

    void writePageNumber(office::Worksheet& sheet, int page, int pageCount) const override
    {
        setCell(sheet, "H3", QStringLiteral("第 %1/%2 页").arg(page).arg(pageCount));
    }

    void writeLine(office::Worksheet& sheet, int row, int line) const override
    {
        const VoucherPrintLine& l = m_data.lines.at(line);
        setRow(sheet, row, kColumns, {l.summary, l.parent, l.account, l.debit, l.credit});
    }

    void clearLine(office::Worksheet& sheet, int row) const override
    {
        setRow(sheet, row, kColumns, {QString(), QString(), QString(), QString(), QString()});
    }

    void writeTotals(office::Worksheet& sheet, bool lastPage) const override
    {
        setCell(sheet, "G11", lastPage ? QVariant(m_data.debitTotal) : QVariant(QString()));
        setCell(sheet, "H11", lastPage ? QVariant(m_data.creditTotal) : QVariant(QString()));
        setCell(sheet, "B11", lastPage ? kCapitals + AmountInCapitals(plainNumberText(m_data.debitTotal)) : kCapitals);
    }

private:
    const VoucherPrintData& m_data;
};

} // namespace

void PrintVouchers(int cerID, const QDate& cerDate, bool allPages, int fromPage, int toPage)
{
    try {
        PrintVouchers(SharedConnection(), cerID, cerDate, allPages, fromPage, toPage);
    } catch (const db::DbError& e) {
        showPrintFailure(e.number(), e.description());
    }
}

void PrintVouchers(db::Connection& connection, int cerID, const QDate& cerDate, bool allPages, int fromPage,
                   int toPage)
{
    VoucherPrintData data;
    try {
        switch (VoucherPrintSource(connection).read(cerID, cerDate, data)) {
        case VoucherPrintSource::Result::NoVoucher:
            ui::message(QStringLiteral("无%1 的 %2 号 凭证").arg(chineseDayText(cerDate)).arg(cerID), ui::Icon::Exclamation);
            return;
        case VoucherPrintSource::Result::NoLines:
            ui::message(QStringLiteral("%1 的 %2 号 凭证无明细").arg(chineseDayText(cerDate)).arg(cerID), ui::Icon::Exclamation);
            return;
        case VoucherPrintSource::Result::Found:
            break;
        }
    } catch (const db::DbError& e) {
        showPrintFailure(e.number(), e.description());
        return;
    }
    const VoucherPrintout printout(data);
    printPages({QStringLiteral("Cer"), QStringLiteral("记账凭证"), PageOutput::Print}, printout, allPages, fromPage,
               toPage);
}

} // namespace qm::core
