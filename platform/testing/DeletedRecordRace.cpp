/*
 * Plays each case in two orders over two connections, the delete inside the save and then after
 * it, and checks both refusals and the count of naming rows. Each order rebuilds its rows first,
 * so nothing carries over from the one before.
 */
#include "platform/testing/DeletedRecordRace.h"

#include "platform/db/RowSet.h"
#include "platform/testing/LockedWrites.h"

#include <gtest/gtest.h>

#include <exception>

namespace qm::testing {

void DeletedRecordRace::startFrom(const DeletedRecordCase& c)
{
    // Tables are emptied in the order given, one transaction each, so where foreign keys are
    // enforced, referring tables come first.
    for (const char* table : m_tables)
        locked(m_a).execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    for (const char* sql : c.setup)
        locked(m_a).execute(QString::fromUtf8(sql));
}

void DeletedRecordRace::run(const DeletedRecordCase& c)
{
    const auto naming = [&] { return db::RowSet::toText(m_a.scalar(QString::fromUtf8(c.naming))); };
    {
        SCOPED_TRACE("deleted between the read and the save");
        startFrom(c);
        const QString refusal = c.save(m_a, [&] { EXPECT_EQ(c.remove(m_b), QString()) << "the delete was refused"; });
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(naming(), QStringLiteral("0"));
        EXPECT_FALSE(m_a.writeLocked()) << "the refused save kept its lock";
    }
    {
        SCOPED_TRACE("saved before the delete");
        startFrom(c);
        // A refused save ends the case here, since the delete's expected refusal presumes the save
        // was written.
        ASSERT_EQ(c.save(m_a, [] {}), QString()) << "the save was refused with nothing deleted";
        EXPECT_EQ(c.remove(m_b), c.inUse);
        if (!c.inUse.isEmpty()) {
            EXPECT_NE(naming(), QStringLiteral("0")) << "the refused delete took the use with it";
        }
    }
}

void DeletedRecordRace::runAll(std::span<const DeletedRecordCase> cases)
{
    for (const DeletedRecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An exception costs only its own case; the next one starts by emptying the tables.
        try {
            run(c);
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": threw " << e.what();
        }
    }
}

} // namespace qm::testing
