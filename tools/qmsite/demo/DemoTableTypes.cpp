/*
 * Builds the demo's table types in an order the steps depend on: the department grouping first, so
 * that the types can choose it, then the group, then the types under it, and last the template
 * rows, which need the saved type's code. Template rows are copied from the indicators in the
 * database, so these have to be added beforehand; without them a template holds its heading alone.
 */
#include "tools/qmsite/demo/DemoTableTypes.h"

#include "accounts/dimensions/ItemTableStore.h"
#include "common/text/Mnemonic.h"
#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "schema/DimensionRegistry.h"
#include "statistics/templates/TemplateRowStore.h"
#include "statistics/types/TableTypeStore.h"

namespace qm::tools {

using statistics::TableTypeDraft;
using statistics::TableTypeStore;

namespace {

struct DemoType {
    const char16_t* name;
    const char* bbbm;
    // 1 is fixed rows, 2 free rows and 3 mixed; it decides below whether the type gets template
    // rows and a quantity unit.
    int layout;
    const char* prefix;
};

// The part of a draft that the group and its types share; an empty parent makes the group.
TableTypeDraft demoDraft(const QString& parent, const QString& name)
{
    TableTypeDraft d;
    d.cateCode = parent;
    // A type under the group goes in with a question mark as its code, so later steps must take
    // the code from the save result, not from the draft.
    d.code = parent.isEmpty() ? QStringLiteral("1001") : QStringLiteral("?");
    d.name = name;
    d.zjm = common::Mnemonic::of(name);
    d.yxDate = QDate(QDate::currentDate().year(), 12, 31);
    const auto& defaults = statistics::TableTypeRecord::defaultCaptions();
    // std::copy checks no bounds: the draft's captions need room for every default.
    std::copy(defaults.begin(), defaults.end(), d.captions.begin());
    return d;
}

// The fixed rows of a fixed or mixed type: a heading line, then every demo indicator and flag.
void addDemoTemplateRows(db::Connection& connection, const QString& typeCode)
{
    statistics::TemplateRowStore rows(connection);
    statistics::TemplateRowDraft heading;
    heading.typeCode = typeCode;
    heading.name = QStringLiteral("一、主要指标");
    heading.sortNumber = QStringLiteral("1");
    heading.values.clearKind();
    rows.save(heading);
    // The columns are read by position below, so their order matters: 7 to 10 are the decimals of
    // the four value columns, 11 the flag length. Detail = 1 leaves the indicator groups out.
    const db::RowSet items = connection.query(QStringLiteral(
        "SELECT ID, Code, NAME, TJBM, Unit, Tjzb, ValuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, Tjbzllen FROM sldgZHiBiao "
        "WHERE Detail = 1 ORDER BY Code"));
    for (int i = 0; i < items.recordCount(); ++i) {
        statistics::TemplateRowDraft d;
        d.typeCode = typeCode;
        d.zbId = db::RowSet::toText(items.valueAt(i, 0));
        d.zbCode = db::RowSet::toText(items.valueAt(i, 1)).trimmed();
        d.name = db::RowSet::toText(items.valueAt(i, 2)).trimmed();
        d.tjbm = db::RowSet::toText(items.valueAt(i, 3)).trimmed();
        d.unit = db::RowSet::toText(items.valueAt(i, 4)).trimmed();
        // The heading holds number 1, so the first indicator (i = 0) gets 2; the demo's six items
        // run from 2 to 7.
        d.sortNumber = QString::number(i + 2);
        d.tied = true;
        d.carriesValues = true;
        statistics::ValueSettings v;
        v.tjzb = items.valueAt(i, 5).toInt() != 0;
        v.valuType = items.valueAt(i, 6).toInt();
        for (int k = 0; k < 4; ++k)
            v.decimals[k] = items.valueAt(i, 7 + k).toInt();
        v.flagLength = items.valueAt(i, 11).toInt();
        d.values.fill(v, true);
        rows.save(d);
    }
}

} // namespace

int addDemoTableTypes(db::Connection& connection)
{
    // Any type already stored stops the run before the grouping is touched.
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM sldgJiChuBiaoLX")).toInt() > 0)
        return 0;
    schema::DimensionRegistry registry(connection);
    // A grouping that exists keeps its own items; the three departments are added only to a newly
    // created one.
    if (!registry.itemTable(QStringLiteral("BM_FZ"))) {
        registry.createGrouping(QStringLiteral("部门分组"), QStringLiteral("BM_FZ"));
        accounts::ItemTableStore items(connection, QStringLiteral("BM_FZ"), false);
        const char16_t* names[] = {u"一车间", u"二车间", u"供应科"};
        for (int id = 1; id <= 3; ++id)
            items.add(id, 0, QString::fromUtf16(names[id - 1]), {});
    }
    TableTypeStore store(connection);
    int added = 0;
    const statistics::TableTypeSaveResult group = store.save(demoDraft({}, QStringLiteral("工业统计")));
    // Without the group there is no parent code for the types, so the run ends here.
    if (!group)
        return 0;
    ++added;
    const DemoType types[] = {
        {u"工业产值月报", "B201表", 1, "CZ"}, {u"能源消耗明细", "B202表", 2, "NY"}, {u"产品产量表", "B203表", 3, "CL"}};
    for (const DemoType& t : types) {
        TableTypeDraft d = demoDraft(group.value.code, QString::fromUtf16(t.name));
        d.bbbm = QString::fromUtf8(t.bbbm);
        d.gbbh = QStringLiteral("国家统计局");
        d.detail = true;
        d.jichuBS = t.layout;
        d.signs = {QString::fromLatin1(t.prefix), QStringLiteral("YYYYMM"), QStringLiteral("-"), QStringLiteral("0001"), {}, {}};
        // The report category on the sheet header, the department on every row.
        d.groupings = QVector<statistics::GroupingChoice>(store.groupingSlots().size());
        // Slot 1 is taken by position and needs at least two slots to exist. The department's slot
        // is searched for by field name, since other groupings may stand before it.
        d.groupings[1] = {true, true};
        for (int i = 2; i < store.groupingSlots().size(); ++i)
            if (store.groupingSlots()[i].field.compare(QStringLiteral("BM_FZ"), Qt::CaseInsensitive) == 0)
                d.groupings[i] = {true, false};
        if (t.layout == 3) {
            d.quantity = true;
            d.unit = QStringLiteral("吨");
        }
        const statistics::TableTypeSaveResult saved = store.save(d);
        // A refused type is passed over with its template rows, and the next one is still tried.
        if (!saved)
            continue;
        ++added;
        // Free-row sheets get their lines when they are filled in, so layout 2 has no template
        // rows.
        if (t.layout != 2)
            addDemoTemplateRows(connection, saved.value.code);
    }
    return added;
}

} // namespace qm::tools
