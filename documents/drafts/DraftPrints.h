#pragma once

// The two draft printouts of the report workbook: the balance statement ("汇票余额结存表": the
// twelve figures in A5:L5, the period in D2) and the listed drafts ("收解明细表": the drafts whose
// serial stands in the print list, in the result's order, from row 5 in A:S, the total formula in
// B2). The template is opened read-only and never saved.

#include "documents/drafts/DraftRegisterStore.h"

#include <QDate>
#include <QStringList>
#include <QVector>

class QWidget;

namespace qm::office {
class Worksheet;
} // namespace qm::office

namespace qm::documents {

class DraftPrints {
public:
    static const QString kBalanceSheet;
    static const QString kDetailSheet;
    static constexpr int kFirstDraftRow = 5;

    static void fillBalance(office::Worksheet& sheet, const BalanceFigures& figures, const QDate& start, const QDate& end);
    // The number of drafts written.
    static int fillListed(office::Worksheet& sheet, const QVector<DraftReportRow>& rows, const QStringList& listed);

    // Previewed, or put out where printouts go (the printer or a PDF file the user names).
    static void printBalance(const BalanceFigures& figures, const QDate& start, const QDate& end, bool preview, QWidget* parent);
    static void printListed(const QVector<DraftReportRow>& rows, const QStringList& listed, bool preview, QWidget* parent);
};

} // namespace qm::documents
