#include "core/VoucherPrintout.h"

#include "core/AmountInCapitals.h"
#include "core/DateText.h"
#include "core/SignInContext.h"
#include "platform/office/Worksheet.h"

namespace qm::core {

namespace {

const QString kCapitals = QStringLiteral("合计（大写）");
constexpr std::initializer_list<int> kColumns = {1, 3, 5, 7, 8}; // A, C, E, G, H

} // namespace

const QString VoucherPrintout::kTemplate = QStringLiteral("Cer");
const QString VoucherPrintout::kSheet = QStringLiteral("记账凭证");

void VoucherPrintout::writeOnce(office::Worksheet& sheet) const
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

void VoucherPrintout::writePageNumber(office::Worksheet& sheet, int page, int pageCount) const
{
    setCell(sheet, "H3", QStringLiteral("第 %1/%2 页").arg(page).arg(pageCount));
}

void VoucherPrintout::writeLine(office::Worksheet& sheet, int row, int line) const
{
    const VoucherPrintLine& l = m_data.lines.at(line);
    setRow(sheet, row, kColumns, {l.summary, l.parent, l.account, l.debit.toDouble(), l.credit.toDouble()});
}

void VoucherPrintout::clearLine(office::Worksheet& sheet, int row) const
{
    setRow(sheet, row, kColumns, {QString(), QString(), QString(), QString(), QString()});
}

void VoucherPrintout::writeTotals(office::Worksheet& sheet, bool lastPage) const
{
    setCell(sheet, "G11", lastPage ? QVariant(m_data.debitTotal.toDouble()) : QVariant(QString()));
    setCell(sheet, "H11", lastPage ? QVariant(m_data.creditTotal.toDouble()) : QVariant(QString()));
    setCell(sheet, "B11", lastPage ? kCapitals + AmountInCapitals(m_data.debitTotal) : kCapitals);
}

} // namespace qm::core
