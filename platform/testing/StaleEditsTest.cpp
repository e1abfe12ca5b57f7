/*
 * Runs tables of write races between two connections. For each case it resets the tables, applies
 * the set-up, and lets the edit under test read, be overtaken by the other connection's change,
 * and then write. It then compares the refusal text and the value left in the database. The tables
 * to restore are read once before the first case, so one case's changes do not reach the next.
 */
#include "platform/testing/StaleEditsTest.h"

#include "platform/testing/LockedWrites.h"

#include <exception>

namespace qm::testing {

StaleRows::StaleRows(const char* name, std::vector<const char*> setup, StaleEdit edit, const char* other, const char* stands,
                     QVariant expected, QString refusal)
    : m_rows{{name, std::move(setup), std::move(edit), other, stands, std::move(expected), std::move(refusal)}}
{
}

StaleRows changedAndKeyTaken(const std::vector<const char*>& setup, const StaleEdit& edit, const QString& refusal,
                             const StaleChange& inPlace, const StaleChange& keyTaken)
{
    // Both rows share set-up, edit and refusal; they differ in name, the other change, the
    // checking query and its expected value.
    std::vector<StaleCase> rows;
    for (const StaleChange& change : {inPlace, keyTaken})
        rows.push_back({change.name, setup, edit, change.other, change.stands, change.expected, refusal});
    return StaleRows(std::move(rows));
}

std::function<bool(const QString&)> askedWhile(const Meanwhile& meanwhile)
{
    // Captured by value, so the returned function may outlive the argument. It answers yes after
    // the change has landed, which sends the edit on to its write.
    return [meanwhile](const QString&) {
        meanwhile();
        return true;
    };
}

void StaleEditsTest::run(const std::vector<StaleRows>& table, std::span<const char* const> emptied,
                         std::span<const char* const> restored)
{
    std::vector<std::pair<QString, db::RowSet>> held;
    for (const char* name : restored)
        held.emplace_back(QString::fromLatin1(name),
                          account().query(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(name)));
    for (const StaleRows& rows : table)
        for (const StaleCase& c : rows.rows()) {
            SCOPED_TRACE(c.name);
            try {
                run(c, emptied, held);
            } catch (const std::exception& e) {
                ADD_FAILURE() << c.name << ": threw " << e.what();
            }
            // Checked after a throw as well, because a lock left behind would disturb the cases
            // that follow.
            EXPECT_FALSE(account().writeLocked()) << "the refused write kept its lock";
        }
}

void StaleEditsTest::run(const StaleCase& c, std::span<const char* const> emptied,
                         const std::vector<std::pair<QString, db::RowSet>>& restored)
{
    // Tables are emptied in the order given, so where foreign keys are enforced, a referring table
    // must be listed before the one it refers to.
    for (const char* name : emptied)
        locked(account()).execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(name));
    for (const auto& [name, rows] : restored) {
        locked(account()).execute(QStringLiteral("DELETE FROM ") + name);
        const QStringList fields = rows.fieldNames();
        // For a table Item with fields ID and Name this gives INSERT INTO Item (ID, Name) VALUES
        // (?, ?), and the loop below runs it once per held row.
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(name, fields.join(QStringLiteral(", ")),
                                        QStringList(fields.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        for (int row = 0; row < rows.recordCount(); ++row)
            locked(account()).execute(insert, QVariantList(rows.row(row).begin(), rows.row(row).end()));
    }
    for (const char* sql : c.setup)
        locked(account()).execute(QString::fromUtf8(sql));
    const auto other = otherWorkstation();
    // B's change may take several statements, "; " between them.
    const QString refusal = c.edit(account(), [&] {
        // The split knows no SQL quoting, so a literal within a statement must not contain a
        // semicolon followed by a space.
        for (const QString& statement : QString::fromUtf8(c.other).split(QStringLiteral("; ")))
            locked(*other).execute(statement);
    });
    EXPECT_EQ(refusal, c.refusal);
    const QVariant stands = account().scalar(QString::fromUtf8(c.stands));
    // Both sides are compared as text, so a difference in variant type alone need not fail the
    // case.
    EXPECT_EQ(db::RowSet::toText(stands), db::RowSet::toText(c.expected));
}

} // namespace qm::testing
