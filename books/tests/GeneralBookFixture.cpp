/*
 * Builds the input of the general-ledger book tests: flat spreadsheet templates on disk, rows in
 * ZhongZhang and the request for a run. Batches of postings go through the single-row insert, so
 * both share one locked write path.
 */
#include "books/tests/GeneralBookFixture.h"
#include "platform/testing/LockedWrites.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qm::books::testing {

void writeShortTemplate(const QString& path, const QString& sheet, int rows)
{
    QString body;
    for (int r = 1; r <= rows; ++r)
        body += QStringLiteral("<table:table-row><table:table-cell office:value-type=\"string\"><text:p>x</text:p>"
                               "</table:table-cell></table:table-row>");
    QFile file(path);
    // A failed open returns from this helper alone; the calling test goes on without the template.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The two-argument arg fills both places in one pass, so a "%2" inside the sheet name would
    // stay as text.
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document "
                              "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                              "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                              "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" office:version=\"1.3\" "
                              "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\"><office:body>"
                              "<office:spreadsheet><table:table table:name=\"%1\">%2</table:table>"
                              "</office:spreadsheet></office:body></office:document>")
                   .arg(sheet, body)
                   .toUtf8());
}

void GeneralBookTest::posting(const QDate& date, const QString& code, double debit, double credit, const QString& summary)
{
    // Values are bound in column order, summary before code, unlike the parameters.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO ZhongZhang (JiZhangRQ, Summary, ClassCate, Debit, Credit) VALUES (?, ?, ?, ?, ?)"),
        {date, summary, code, debit, credit});
}

void GeneralBookTest::postings(const QString& code, int month, int count)
{
    // Days wrap after 28 to stay valid in February: with a count of 30, the last two postings fall
    // on days 1 and 2.
    for (int i = 0; i < count; ++i)
        posting(QDate(2024, month, 1 + i % 28), code, 1, 0, QStringLiteral("%1-%2").arg(month).arg(i + 1));
}

BookPrintRequest GeneralBookTest::generalRequest(const QString& first, const QString& last, int rowsPerPage) const
{
    BookPrintRequest r;
    r.firstCode = first;
    r.lastCode = last;
    r.months.businessDate = QDate(2024, 3, 15);
    r.rowsPerPage = rowsPerPage;
    // High enough that the tests' short books print to the end unless a test narrows the range.
    r.printTo = 999;
    r.company = QStringLiteral("测试公司");
    r.userName = QStringLiteral("张三");
    r.yearText = QStringLiteral("2024年");
    return r;
}

} // namespace qm::books::testing
