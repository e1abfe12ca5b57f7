#pragma once

#include "platform/db/DbError.h"
#include "sumcraft/ItemTree.h"
#include "sumcraft/LeafCensus.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <memory>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::sumcraft {

// Turns the names that report formulas filter by into what the records hold: item IDs of a
// dimension's leaf items, codes of leaf accounts, the leaves of a goods or indicator group.
// Item tables reach SQL only as identifiers the caller took from its own mapping or from a
// validated registry row. A name that no item has gives the list that matches nothing (ID 0,
// code "0"); a name that several items share writes the "(核算重名)" line and fails; a tree that
// loops, or goes deeper than ItemTree::kMostLevels, fails. What a name resolved to is kept until
// the message ends (forgetAhead), so that the next one sees the items as they stand then. A
// group's tree is read at once, however deep or wide (ItemTree); the names of one message are
// read ahead together instead, a few hundred a read, the trees below all their groups in a read
// or a few (readAhead), and kept until the message ends. The groups of one message may hold at
// most CallBounds::kMostLeaves leaves together, each group counted once, a tree too deep not at
// all; beyond, resolving fails with CallBounds::TooManyLeaves, told from a count of the rows
// below the groups before their trees are read, and once read from the trees themselves.
class ItemResolver {
public:
    explicit ItemResolver(db::Connection& connection) : m_connection(connection) {}

    // Reads at once what resolving these item names of `table` reads name by name: the rows each
    // matches and the trees below the groups among them. A read that fails leaves the rest to the
    // names' own reads, which meet the failure where the call needs them.
    void readAhead(const QString& table, const QStringList& names);
    // The same, with the trees left to readAheadPart: the groups' rows and leaves are counted
    // first (LeafCensus), so that a message beyond the bound fails before any tree is read, and
    // the reads parted by those counts, a group of more rows than a part read by its subtrees.
    void planAhead(const QString& table, const QStringList& names);
    // The same for the groups these goods or indicator names name (the first item of each name by
    // code, as the period functions take it), which GoodsGroup and IndicatorGroup then walk.
    void planGroupsAhead(const QString& table, const QStringList& names);
    // Reads the trees of one part of the groups planned, of some thousand rows; false once none
    // is left. Fails with CallBounds::TooManyLeaves when the trees read are beyond the bound.
    bool readAheadPart();
    // The same for the dimension names of AuxColumnOf: one read of the registry.
    void readColumnsAhead(const QStringList& names);
    // The message has ended: what its names resolved to, and what was read ahead for it, goes.
    void forgetAhead();

    // The item column a dimension's name filters: the built-in ones', else the Field of its FZHS
    // row when that is a plain identifier; none for a name no dimension has.
    std::optional<QString> AuxColumnOf(const QString& name);
    // `table` is an item table ("XMHS_ID", "Cashrun_ID" for the cash-flow names, a dimension's
    // field...).
    QVariantList ResolveAuxIds(const QString& table, const QString& name);
    // The same IDs as a set, once for the message like the IDs, so that the calls that
    // filter by a group's leaves do not each gather them again; none when one is no whole number.
    std::shared_ptr<const QSet<qint64>> AuxIdSet(const QString& table, const QString& name);
    // The codes of the leaf accounts at and below the account with this path.
    QVariantList ResolveAccountCodes(const QString& path);
    // The names of the goods items below a goods group, depth first in ID order.
    QVariantList CollectGoodsLeaves(int groupId);
    // The IDs of the indicators below an indicator group, in the same order.
    QVariantList CollectIndicatorLeaves(int groupId);
    // A goods or indicator group as its rows find their leaves: the groups, at or below it, that
    // its walk finds leaves directly below (the leaves are the items with Detail set whose PreItem
    // is one of them), and how many leaves it has; its walk's failures are the walk's. Kept for
    // the message, as its calls name the same few groups again and again.
    struct Group {
        QVariantList groups;
        qint64 leaves = 0;
    };
    const Group& GoodsGroup(int groupId);
    const Group& IndicatorGroup(int groupId);

private:
    // A read of some tops' trees: down to `levels` below them, the groups of their plan read from
    // their own start.
    struct Part {
        QVector<int> tops;
        int levels = ItemTree::kMostLevels + 1;
        std::shared_ptr<const QVector<int>> others;
    };
    // What was read ahead of one item table, or of goods or indicators.
    struct Ahead {
        QHash<QString, QVector<int>> matches; // by name: the IDs of the items it names
        ItemTree tree;                        // below the groups among them
        QVector<Part> parts;                  // reads still to be made, one at a time
        QVector<int> toCount;                 // groups whose leaves count once their parts are read
    };
    QVector<int> matchesOf(const QString& table, const QString& name);
    Ahead& groupsAhead(const QString& table);
    void readMatches(const QString& table, const QStringList& names, Ahead& ahead);
    // Counts the rows and leaves below `groups` and parts their reads; fails beyond the bound.
    void plan(Ahead& ahead, const QVector<int>& groups);
    void partReads(Ahead& ahead, const QVector<int>& groups, const QHash<int, LeafCensus::Group>& counted);
    // Reads the next part of `ahead`; once the last is read, its groups' leaves count.
    void readPart(Ahead& ahead);
    void countRead(Ahead& ahead);
    QVariantList accountLeaves(const QString& path);
    QVariantList resolveIds(const QString& table, const QString& name);
    // The leaf IDs below a dimension's item, each leaf found again by its name.
    QVariantList leafIdsBelow(const QString& table, int id);
    QVariantList collectLeaves(const QString& table, int groupId, bool byName);
    const Group& groupOf(const QString& table, int groupId);
    // Counts a group's leaves towards the message's bound, each group once (by `key`, the most
    // told of it); fails beyond the bound.
    void countLeaves(const QString& key, qint64 leaves);

    db::Connection& m_connection;
    // All for the message:
    QHash<QString, std::optional<QString>> m_auxColumns;             // by dimension name
    QHash<QString, QVariantList> m_auxIds;                           // by table and name
    QHash<QString, std::shared_ptr<const QSet<qint64>>> m_auxIdSets; // by table and name
    QHash<QString, QVariantList> m_accountCodes;                     // by path
    QHash<QString, Ahead> m_ahead;                                   // by table, for the message
    QHash<QString, Ahead> m_groupsAhead;                             // goods and indicators, for the message
    QHash<QString, Group> m_groups;                                  // by table and ID, for the message
    QHash<QString, db::DbError> m_groupFailures;                     // by table and ID, for the message
    QHash<QString, qint64> m_counted;                                // leaves by group, for the message
    qint64 m_leaves = 0;                                             // of them all
};

} // namespace qm::sumcraft
