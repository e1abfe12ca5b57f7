/*
 * Reads the asset categories as a tree and adds, changes and deletes them through one SetupTable.
 * Rows become AssetCategory values in fromRow, so edit and remove can compare the row as it is now
 * with the one the window read, and refuse if they differ. Typed rates pass through typedRate both
 * when checked and when stored, so the two cannot disagree. add and edit check the rate
 * themselves, but a blank name or method is refused in refuseBoxes, which the caller has to run
 * first.
 */
#include "assets/setup/CategoryStore.h"

#include "common/lists/StaleRefusal.h"
#include "common/masters/ItemTreeTable.h"
#include "core/Money.h"
#include "core/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"

namespace qm::assets {

namespace {

// fromRow reads these columns by name. A field added to AssetCategory needs its column here and a
// line there, or changes to it escape the comparison in edit and remove.
const QString kCategoryColumns = QStringLiteral("ID, NAME, PreItem, lock, LookZJFF, JCZL");
// Deeper than any real tree: a loop in the data ends here instead of never.
constexpr int kDeepest = 64;

} // namespace

// The last argument names the card column that holds a category's ID, the place where a category
// can still be in use. A further table that stores such IDs has to be listed here too.
CategoryStore::CategoryStore(db::Connection& connection)
    : m_table(connection, QStringLiteral("GDZClbb"), QStringLiteral("lock"),
              {{QStringLiteral("GDZCDJB"), QStringLiteral("LeiBieID")}})
{
}

AssetCategory CategoryStore::fromRow(const db::RowSet& rs)
{
    AssetCategory c;
    c.id = rs.integer(QStringLiteral("ID"));
    c.parent = rs.integer(QStringLiteral("PreItem"));
    c.name = rs.text(QStringLiteral("NAME")).trimmed();
    c.method = rs.text(QStringLiteral("LookZJFF")).trimmed();
    // A null rate stays empty instead of becoming 0, so the two differ in comparisons, and
    // defaultsText leaves the part after the dash blank.
    if (!rs.isNull(QStringLiteral("JCZL")))
        c.rate = rs.number(QStringLiteral("JCZL"));
    c.locked = rs.integer(QStringLiteral("lock")) == 1;
    return c;
}

QVector<AssetCategory> CategoryStore::tree()
{
    QVector<AssetCategory> out;
    addChildren(out, 0, 0);
    return out;
}

// Runs one query per category and puts each one before its own children: with 1 and 2 at the top
// and 3 under 1, the result is 1, 3, 2. Depth 0 is the top level, so levels 0 to 64 are read.
void CategoryStore::addChildren(QVector<AssetCategory>& out, int parent, int depth)
{
    if (depth > kDeepest)
        return;
    // The top level is stored as null, which no "= ?" matches in SQL, so it needs its own
    // condition, one without a parameter.
    const QString where = parent == 0 ? QStringLiteral("PreItem IS NULL") : QStringLiteral("PreItem = ?");
    const QVariantList params = parent == 0 ? QVariantList() : QVariantList{parent};
    const QVector<AssetCategory> level = m_table.list(kCategoryColumns, where, params, &CategoryStore::fromRow);
    for (const AssetCategory& c : level) {
        out.push_back(c);
        addChildren(out, c.id, depth + 1);
    }
}

std::optional<AssetCategory> CategoryStore::read(int id)
{
    return m_table.read(id, kCategoryColumns, &CategoryStore::fromRow);
}

common::StoreResult CategoryStore::refuseChild(int id, const QString& text)
{
    // 0 stands for the top level, which has no row that could be locked or gone.
    if (id == 0)
        return common::StoreResult::done();
    return m_table.refuseEdit(id, text);
}

namespace {

// The salvage rate in percent as typed, a "%" after it allowed: empty is none (0); nothing when
// it is no number.
std::optional<core::Fixed<4>> typedRate(const QString& text)
{
    // "5 %" loses its sign and then the space, leaving "5"; a lone "%" becomes empty and counts as
    // 0. Only one sign is taken off.
    QString typed = text.trimmed();
    if (typed.endsWith(u'%'))
        typed = typed.chopped(1).trimmed();
    return typed.isEmpty() ? std::optional(core::Fixed<4>()) : core::Fixed<4>::parse(typed);
}

double storedRate(const QString& text)
{
    // The fallback to 0 is not reached from add or edit, as both have already refused text that
    // does not parse.
    return typedRate(text).value_or(core::Fixed<4>()).toDouble();
}

// A rate outside 0–100 would give a residual below nothing or above the cost.
common::StoreResult refuseRate(const QString& text)
{
    const std::optional<core::Fixed<4>> rate = typedRate(text);
    // The missing value is tested first because the other two conditions read it. The limits are
    // compared as exact decimals, so 0 and 100 themselves pass.
    if (!rate || rate->sign() < 0 || *rate > core::Fixed<4>::fromUnits(100 * core::Fixed<4>::kScale))
        return common::StoreResult::refused(QStringLiteral("预计净残值率应为 0 到 100 之间的数值!"));
    return common::StoreResult::done();
}

} // namespace

common::StoreResult CategoryStore::refuseBoxes(const QString& name, const QString& rateText, const QString& method)
{
    if (name.trimmed().isEmpty())
        return common::StoreResult::refused(QStringLiteral("名称不能为空!"));
    // A StoreResult tests true when done, so !refusal is the refused case. The first box at fault
    // decides the message.
    if (common::StoreResult refusal = refuseRate(rateText); !refusal)
        return refusal;
    if (method.isEmpty())
        return common::StoreResult::refused(QStringLiteral("折旧方法未选择!"));
    return common::StoreResult::done();
}

common::StoreResult CategoryStore::add(int id, int parent, const QString& name, const QString& rateText, const QString& method)
{
    if (common::StoreResult refusal = refuseRate(rateText); !refusal)
        return refusal;
    return m_table.insert(
        id,
        {{QStringLiteral("PreItem"), parent == 0 ? QVariant() : QVariant(parent)},
         {QStringLiteral("NAME"), name.trimmed()},
         {QStringLiteral("lock"), 0},
         {QStringLiteral("LookZJFF"), method},
         {QStringLiteral("JCZL"), storedRate(rateText)}},
        [&] {
            // A parent deleted since the window showed it would leave an orphan
            // that the tree never reaches but the card editor still offers.
            return common::refusedWhenMoved([&] {
                // Runs as part of the insert. A category at the top level has no parent row to
                // require.
                if (parent != 0)
                    db::requireRow(m_table.connection(), m_table.table(), {{QStringLiteral("ID"), parent}}, parentGoneMessage());
            });
        });
}

QString CategoryStore::parentGoneMessage()
{
    return common::ItemTreeTable::kGone;
}

common::StoreResult CategoryStore::edit(const AssetCategory& read, const QString& name, const QString& rateText,
                                        const QString& method)
{
    if (common::StoreResult refusal = refuseRate(rateText); !refusal)
        return refusal;
    return m_table.update(read.id,
                          {{QStringLiteral("NAME"), name.trimmed()},
                           {QStringLiteral("LookZJFF"), method},
                           {QStringLiteral("JCZL"), storedRate(rateText)}},
                          [&] {
                              // The parameter hides the method of the same name, hence this->read.
                              // If the window read a rate of 5 and another user has since saved 4,
                              // the values differ and the edit is refused. A row that is gone does
                              // not count as moved here.
                              const std::optional<AssetCategory> now = this->read(read.id);
                              return SetupTable::refuseMoved(now && *now != read);
                          });
}

common::StoreResult CategoryStore::remove(int id, const std::optional<AssetCategory>& asked, const QString& text)
{
    return m_table.remove(id, text, [&] {
        db::Connection& connection = m_table.connection();
        // Children are looked for first, so a category that is both locked and a parent gets the
        // message about its children. One row is enough to know.
        if (!connection.query(QStringLiteral("SELECT ID FROM GDZClbb WHERE PreItem = ? LIMIT 1"), {id}).eof())
            return common::StoreResult::refused(QStringLiteral("存在子结点,不能删除,请先删除其子结点后,再删除本结点!"));
        if (common::StoreResult refusal = m_table.refuseRemove(id, SetupTable::usedMessage(text)); !refusal)
            return refusal;
        // Compares two optionals: gone both times is equal, while a row that appeared, vanished or
        // changed since the question is refused.
        return SetupTable::refuseMoved(read(id) != asked);
    });
}

QString CategoryStore::defaultsText(const QString& method, std::optional<double> rate)
{
    return method + u'-' + (rate ? core::plainNumberText(*rate) : QString());
}

} // namespace qm::assets
