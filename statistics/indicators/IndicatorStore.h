#pragma once

// The data work of the indicator and flag tree (sldgZHiBiao): the codes of new items, the add,
// edit and delete with their checks, and the reads of the management window, the picker and the
// sheets. Items are found by their ID. Every write is one write-locked transaction that takes the
// code and repeats its checks there, so two workstations adding at once never share a code and a
// change made meanwhile by another one is seen before anything is written.

#include "common/lists/StoreResult.h"
#include "common/masters/ItemTreeTable.h"
#include "statistics/indicators/IndicatorRow.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::statistics {

using common::StoreResult;

using IndicatorCode = common::ItemCode;
using IndicatorAddResult = common::ItemAddResult;

class IndicatorStore : public common::ItemTreeTable {
public:
    explicit IndicatorStore(db::Connection& connection);

    std::optional<IndicatorRow> find(int id);

    // The code a new item below `parentId` (0: the top) gets, or why it gets none; `shownParent`
    // is the parent as the window names it.
    IndicatorCode proposeCode(int parentId, const QString& shownParent);
    // The character after the highest top code by character code ("A" for none), and the next
    // four-digit serial below a parent ("0000" after "9999").
    static QString nextTopCode(const QStringList& topCodes);
    static QString nextChildCode(const QString& parentCode, const QStringList& childCodes);

    // The panel's checks before a save, in order: refused with the first message that fails.
    static StoreResult checkEntry(const QString& name, const QString& tjbm, bool detail, const ValueColumns& grid);

    // Stores a new item below `parentId` (0: the top) with the code taken under the lock.
    IndicatorAddResult add(int parentId, const QString& shownParent, const IndicatorRow& item);
    // Writes every column but the code over the item the window read as `read`, refused with
    // db::StaleRecord's text when the stored item no longer holds what was read.
    StoreResult edit(const IndicatorRow& read, const IndicatorRow& item);
    // Deletes an item without descendants that nothing refers to, after `confirm`; a No gives a
    // refusal without a message.
    StoreResult remove(int id, const QString& shownName, const Confirm& confirm);

    // The management tree: live items whose ancestors are all live, parents first, in code order.
    QVector<IndicatorRow> liveTree();
    // The picker's tree: the top groups, stopped or not, and the live groups below live ones.
    QVector<IndicatorRow> groupTree();
    // The management list: items at and below `codePrefix` (empty: all), live or stopped.
    QVector<IndicatorRow> listed(const QString& codePrefix, bool stopped);
    // Detail items at and below `codePrefix` (empty: all) that pass the filter.
    QVector<IndicatorRow> details(const QString& codePrefix, const IndicatorFilter& filter);

private:
    IndicatorCode codeBelow(int parentId, const QString& shownParent);
    QVector<IndicatorRow> read(const QString& where, const QVariantList& params);
    int codesBeginningWith(const QString& prefix);
    bool inUse(int id);

    db::Connection& m_connection;
};

} // namespace qm::statistics
