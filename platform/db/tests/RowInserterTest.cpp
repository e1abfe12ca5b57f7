/*
 * Checks how rows queued one by one reach a table: rows with the same column list gather into a
 * run, a change of columns or a flush sends it, and a write given to lead goes ahead of the rows.
 * Each test holds a write-lock transaction from its start, because add itself can already write.
 * Results are read back on the same connection, so uncommitted rows are visible.
 */
#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/DbError.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"
#include "platform/testing/DbTest.h"

using namespace qm::db;
using qm::testing::DbTest;

namespace {

class RowInserterTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Amount has a default and Extra has none, so a row that names neither reads back as 7 and
        // null.
        qm::testing::locked(account()).execute(QStringLiteral("CREATE TABLE Lines (Id INTEGER PRIMARY KEY, Name VARCHAR(20), "
                                                              "Amount DOUBLE PRECISION DEFAULT 7, Extra INTEGER)"));
    }

    // Gives one text per row in Id order. A null Extra shows as a dash, a null Name as empty text,
    // which leaves two spaces, as in "2  7 9".
    QStringList rows()
    {
        QStringList out;
        for (RowSet rs = account().query(QStringLiteral("SELECT Id, Name, Amount, Extra FROM Lines ORDER BY Id")); !rs.eof();
             rs.moveNext())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(rs.text(QStringLiteral("Id")), rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("Amount")),
                            rs.isNull(QStringLiteral("Extra")) ? QStringLiteral("-") : rs.text(QStringLiteral("Extra")));
        return out;
    }
};

} // namespace

// Rows of other columns go in their own statement: a column left out keeps its default, a Null
// named stays Null, and a long run is cut into statements the engines accept.
TEST_P(RowInserterTest, RowsKeepTheirOwnColumnsAndOrder)
{
    Transaction locked(account(), Transaction::WriteLock);
    RowInserter in(account(), QStringLiteral("Lines"));
    in.add({QStringLiteral("Id"), QStringLiteral("Name")}, {1, QStringLiteral("a")});
    in.add({QStringLiteral("Id"), QStringLiteral("Name")}, {2, QStringLiteral("b")});
    in.add({QStringLiteral("Id"), QStringLiteral("Name"), QStringLiteral("Extra")}, {3, QStringLiteral("c"), QVariant()});
    in.add({QStringLiteral("Id"), QStringLiteral("Name"), QStringLiteral("Amount")}, {4, QStringLiteral("d"), 1.5});
    in.add({QStringLiteral("Id"), QStringLiteral("Name")}, {5, QStringLiteral("e")});
    // The column list changed after rows 2, 3 and 4, and each change sent the rows before it; only
    // row 5 is still held.
    EXPECT_EQ(rows().size(), 4) << "the last run waits for the flush";
    in.flush();
    EXPECT_EQ(rows(), QStringList({QStringLiteral("1 a 7 -"), QStringLiteral("2 b 7 -"), QStringLiteral("3 c 7 -"),
                                   QStringLiteral("4 d 1.5 -"), QStringLiteral("5 e 7 -")}));

    // Ids 100 to 349 make 250 rows. The five rows above have a null Extra, so the count below
    // takes in none of them.
    for (int id = 100; id < 350; ++id)
        in.add({QStringLiteral("Id"), QStringLiteral("Extra")}, {id, id * 2});
    in.flush();
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Lines WHERE Extra = 2 * Id")).toInt(), 250);
    in.flush(); // nothing held: no statement
}

TEST_P(RowInserterTest, AFailingRowFailsItsStatement)
{
    Transaction locked(account(), Transaction::WriteLock);
    RowInserter in(account(), QStringLiteral("Lines"));
    EXPECT_THROW(in.add({QStringLiteral("Id")}, {1, 2}), DbError);
    in.add({QStringLiteral("Id")}, {1});
    // The repeated key is accepted here, since it has the same columns as the row before, and
    // clashes only when flush sends the run.
    in.add({QStringLiteral("Id")}, {1});
    EXPECT_THROW(in.flush(), DbError);
}

// A leading write goes before the rows with its own values (in the rows' first statement on
// PostgreSQL), alone when no row follows, and when it fails, none of the rows is written.
TEST_P(RowInserterTest, ALeadingWriteGoesFirstWithItsOwnValues)
{
    Transaction locked(account(), Transaction::WriteLock);
    qm::testing::locked(account()).execute(QStringLiteral("CREATE TABLE Heads (Id INTEGER PRIMARY KEY, Name VARCHAR(20))"));
    const auto heads = [this] {
        QStringList out;
        for (RowSet rs = account().query(QStringLiteral("SELECT Id, Name FROM Heads ORDER BY Id")); !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("Id")) + u' ' + rs.text(QStringLiteral("Name"));
        return out;
    };
    const QString head = QStringLiteral("INSERT INTO Heads (Id, Name) VALUES (?, ?)");
    RowInserter in(account(), QStringLiteral("Lines"));
    in.lead(head, {1, QStringLiteral("h1")});
    in.add({QStringLiteral("Id"), QStringLiteral("Name")}, {1, QStringLiteral("a")});
    // The changed columns send row 1 with its leading write; row 2 waits for the flush.
    in.add({QStringLiteral("Id"), QStringLiteral("Extra")}, {2, 9});
    in.flush();
    in.lead(head, {2, QStringLiteral("h2")});
    in.flush();
    EXPECT_EQ(heads(), QStringList({QStringLiteral("1 h1"), QStringLiteral("2 h2")}));
    EXPECT_EQ(rows(), QStringList({QStringLiteral("1 a 7 -"), QStringLiteral("2  7 9")}));

    {
        // Not committed, so leaving the block undoes the failed attempt inside the outer
        // transaction. PostgreSQL refuses further statements after an error until a rollback, and
        // the reads below need the connection usable.
        Transaction tx(account());
        EXPECT_THROW(
            {
                in.lead(head, {1, QStringLiteral("again")});
                in.add({QStringLiteral("Id")}, {3});
                in.flush();
            },
            DbError);
    }
    EXPECT_EQ(heads().size(), 2);
    EXPECT_EQ(rows().size(), 2);
}

QM_INSTANTIATE_ENGINES(RowInserterTest);
