#pragma once

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// One printed line of the chart: the cells A to G of a row of the sheet "科目表".
struct ChartPrintRow {
    QString typeName; // A: the class
    int layering = 1; // B
    QString code;     // C
    QString name;     // D: two blanks a level below the first, then the name
    QString zjm;      // E
    QString unit;     // F
    QString surDir;   // G
};

// What the chart printing fills in, without the spreadsheet: the accounts of the whole chart, of
// one class or of one account and those below it, in sort-key order, 40 a page. Accounts of a
// class missing from IDCateType are not printed; a partner sub-account prints its partner's name.
class ChartPrintSource {
public:
    enum Scope { All, Class, Cate };
    static constexpr int kRowsPerPage = 40;
    static const QString kNoAccounts; // "无科目明细记录!"

    explicit ChartPrintSource(db::Connection& connection) : m_connection(connection) {}

    // `argument`: the class ID (Class) or the account code (Cate); not used for All.
    QVector<ChartPrintRow> rows(Scope scope, const QString& argument);

    static int pageCount(int rows);
    static QString pageLine(int pages, int page); // the line in A44

private:
    db::Connection& m_connection;
};

} // namespace qm::accounts
