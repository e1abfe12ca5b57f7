#pragma once

#include "accounts/common/AccountScope.h"

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// The accounts a ledger window hands to the finder, as typed values:
// ZZ (general ledger): first-level accounts whose code begins with `code` (may be empty);
// MX (detail ledger): the account of `code` and those below it (all for none), detail accounts only when
//    `firstLevel` is 0, else those of the levels firstLevel..lastLevel;
// WN (previous-year detail ledger, on the previous-year connection): the chosen account and
//    those below it for a first-level code, those below it for a longer code, all for none.
struct FinderCondition {
    enum Mode { None, ZZ, MX, WN };
    Mode mode = None;
    QString code;
    int firstLevel = 0;
    int lastLevel = 0;
};

// The accounts a finder condition lists, as a condition on Category; empty for mode None. The
// detail ledgers list their accounts by the same scope.
SqlCondition finderScope(const FinderCondition& condition);

struct FinderRow {
    QString code;
    QString zjm;
    QString name;
};

// The account finder (frmFind_Cate) without its window: the list and the search over it.
// Rows are 0-based; -1 stands for no current row.
class AccountFinder {
public:
    static const QString kNothingFurther; // "以下已没有要查找的内容!"

    // GridRef: fills the list on the caller's connection; the first row becomes current.
    void load(db::Connection& connection, const FinderCondition& condition);
    const QVector<FinderRow>& rows() const { return m_rows; }
    int current() const { return m_current; }
    void setCurrent(int row); // a click in the list
    bool canChoose() const { return m_current >= 0; }

    // The find button and Enter in the find box: from the row below the last hit, else from the
    // top. False when nothing further matches (the caller shows kNothingFurther).
    bool findNext(const QString& text, bool fuzzy);
    // A change of the find box with dynamic search on: re-tests the last hit first.
    bool findAsTyped(const QString& text, bool fuzzy);

    // Whether a row matches: fuzzy, the text occurs in its name, mnemonic or code; otherwise its
    // code, name or mnemonic matches the text as a pattern followed by "*" (? one character,
    // # a digit, * any run, [..] one of a list, [!..] none of it). Letter case counts.
    static bool matches(const FinderRow& row, const QString& text, bool fuzzy);

private:
    bool search(int from, const QString& text, bool fuzzy);

    QVector<FinderRow> m_rows;
    int m_current = -1;
    bool m_found = false;
};

} // namespace qm::accounts
