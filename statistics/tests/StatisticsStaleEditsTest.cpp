// The race table of statistics: each write of a record its windows loaded, with another workstation's
// change landing between the window's read and its write (platform/testing/StaleEditsTest.h).

#include "common/entry/AuditListStore.h"
#include "platform/db/Connection.h"
#include "statistics/audit/SheetAuditStore.h"
#include "statistics/indicators/IndicatorStore.h"
#include "statistics/templates/TemplateRowStore.h"
#include "statistics/types/TableTypeStore.h"
#include "common/tests/AuditMarks.h"
#include "platform/testing/StaleEditsTest.h"

#include <gtest/gtest.h>

namespace qm::statistics {
namespace {

using qm::common::testing::passReport;
using qm::testing::askedWhile;
using qm::testing::kMoved;
using qm::testing::Meanwhile;

// The remark starts empty and the unit as 吨, so a remark written by the stale edit, or a lost 千克
// from the other workstation, shows up in the check queries.
const char* const kIndicator = "INSERT INTO sldgZHiBiao (Code, NAME, Unit, BeiZhu, Detail, delflag) "
                               "VALUES ('A', '产量', '吨', '', 1, 0)";

// Type 1001 is what the template row and the sheets below point to by their code column.
const char* const kTemplateType = "INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS) "
                                  "VALUES ('1001', '1001', '产量表', 1, 1)";
const char* const kTemplateRow = "INSERT INTO sldgjichubiaoMB (ID, code, ZBname, Rowcounts) VALUES (1, '1001', '产量', 1)";

// Detail is 0, so a draft made from this type needs no leading sign or serial, and no check on
// those can refuse the save before the stale read is looked at.
const char* const kTableType = "INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, PathName, Layering, ZJM, Detail, jichuBS) "
                               "VALUES ('2001', '2001', '月报', '月报', 1, 'YB', 0, 0)";

const char* const kSheet = "INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, BaobiaoDate, LoginUser, ShengHe) "
                           "VALUES (1, '1001', 'TJ1', '2024-03-31', '001[甲]', 0)";
const char* const kSheetRow = "INSERT INTO sldgjichubiaoChild (AutoNum, ZBID, BQshuliang) VALUES (1, 1, 100)";
// The new sheet takes AutoNum 1 again but carries number TJ9 and quantity 900, so the key alone
// cannot tell it from the sheet that was listed. Child rows go before their master and come back
// after it, so no line stands without its sheet in between.
const char* const kSheetReplaced =
    "DELETE FROM sldgjichubiaoChild WHERE AutoNum = 1; DELETE FROM sldgjichubiaoMaster WHERE AutoNum = 1; "
    "INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, BaobiaoDate, LoginUser, ShengHe) "
    "VALUES (1, '1001', 'TJ9', '2024-03-31', '001[甲]', 0); "
    "INSERT INTO sldgjichubiaoChild (AutoNum, ZBID, BQshuliang) VALUES (1, 1, 900)";
// Both sheets start audited by 003[丙], unlike kSheet, because the batch case cancels audits
// instead of making one.
const char* const kSheetsAudited = "INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, BaobiaoDate, LoginUser, ShengHe, "
                                   "ShengHeRen) VALUES (1, '1001', 'TJ1', '2024-03-31', '001[甲]', 1, '003[丙]'), "
                                   "(2, '1001', 'TJ2', '2024-03-31', '001[甲]', 1, '003[丙]')";
const char* const kSheetRows = "INSERT INTO sldgjichubiaoChild (AutoNum, ZBID, BQshuliang) VALUES (1, 1, 100), (2, 1, 200)";

// Taken from the store and not spelled out here, so the expected message follows the store's own
// wording.
const QString kSheetChanged = statistics::SheetAuditStore::table().changedText;

// The list is read before meanwhile() runs, so the row handed to audit() still describes the sheet
// as first seen. With the two calls the other way round the row would be up to date and there
// would be nothing to refuse.
QString sheetAudit(db::Connection& a, const Meanwhile& meanwhile)
{
    statistics::SheetAuditStore store(a);
    const QVector<common::AuditRow> listed = store.list(QStringLiteral("1001"), QStringLiteral("003"));
    // first() needs at least one element. An empty list is reported as a text of its own, which
    // then shows up as the message of the failing case.
    if (listed.isEmpty())
        return QStringLiteral("nothing listed");
    meanwhile();
    return store.audit(listed.first(), QStringLiteral("003[丙]"), QDate(2024, 4, 2)).result.message;
}

// kIndicator names no ID, so it is looked up by code. Both callers do this before the other
// workstation's change, and so hold the ID of the first indicator even when another one takes code
// A later.
int indicatorId(db::Connection& a)
{
    return a.scalar(QStringLiteral("SELECT ID FROM sldgZHiBiao WHERE Code = 'A'")).toInt();
}

// Indicator A 产量 given a remark in its edit.
QString indicatorRemarked(db::Connection& a, const Meanwhile& meanwhile)
{
    statistics::IndicatorStore store(a);
    const statistics::IndicatorRow read = store.find(indicatorId(a)).value();
    meanwhile();
    // The record as loaded stays untouched and goes to edit() beside the changed copy: the first
    // tells the store what the window saw, the second what it wants written.
    statistics::IndicatorRow item = read;
    item.beiZhu = QStringLiteral("甲的备注");
    return store.edit(read, item).message;
}

// Template row 1 deleted after its question.
QString templateRowDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    // The other workstation's change runs inside the confirm callback, when remove() has begun but
    // has no answer yet. The callback then agrees, so a refusal can come from the store alone and
    // not from the user.
    return statistics::TemplateRowStore(a)
        .remove(1,
                [&](const QString&) {
                    meanwhile();
                    return true;
                })
        .message;
}

// kTableType puts in a single type, so the whole table can be emptied. The newcomer keeps code
// 2001 but is called 季报 with mnemonic JB, which is why the check expects 季报JB; a mnemonic written
// by the stale edit would give 季报Y.
const char* const kTableTypeReplaced = "DELETE FROM sldgJiChuBiaoLX; INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, PathName, "
                                       "Layering, ZJM, Detail, jichuBS) VALUES ('2001', '2001', '季报', '季报', 1, 'JB', 0, 0)";

// The new indicator has an empty remark, so its name joined with the remark reads 产值. Had the
// stale edit reached it, the same query would give 产值甲的备注.
const char* const kIndicatorReplaced = "DELETE FROM sldgZHiBiao WHERE Code = 'A'; INSERT INTO sldgZHiBiao (Code, NAME, Unit, "
                                       "BeiZhu, Detail, delflag) VALUES ('A', '产值', '吨', '', 1, 0)";
// The row comes back under the same ID 1, so its name and Rowcounts are what set it apart from the
// one the window read.
const char* const kTemplateRowReplaced = "DELETE FROM sldgjichubiaoMB; INSERT INTO sldgjichubiaoMB (ID, code, ZBname, Rowcounts) "
                                         "VALUES (1, '1001', '产值', 2)";

// Copies the loaded name, date, captions and signs into the draft, so that the edit being made is
// the mnemonic, typed as Y over YB.
QString tableTypeMnemonicTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    statistics::TableTypeStore store(a);
    const statistics::TableTypeRecord r = store.find(QStringLiteral("2001")).value();
    statistics::TableTypeDraft d;
    d.mode = common::EditMode::Edit;
    d.cateCode = r.code;
    // The state of the stored row is captured here, ahead of meanwhile(), and travels to save()
    // inside the draft. Captured after the change, it would match the altered row and the conflict
    // would go unnoticed.
    d.read = common::CodedEditorStore::asRead(a, QStringLiteral("sldgJiChuBiaoLX"), r.code);
    d.code = r.code;
    d.name = r.name;
    d.zjm = QStringLiteral("Y");
    d.yxDate = r.yxDate;
    d.captions = r.captions;
    d.jichuBS = r.jichuBS;
    d.detail = r.detail;
    d.signs = r.signs;
    d.groupingsEnabled = false;
    meanwhile();
    return store.save(d).result.message;
}

// The change lands while remove() waits for the answer to its question, so what the store read
// before asking is out of date once the answer comes.
QString tableTypeDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    return statistics::TableTypeStore(a).remove(QStringLiteral("2001"), askedWhile(meanwhile)).message;
}

// The name goes in as the window showed it, 产量. In the rename case the stored name is 产值 by the
// time the question is answered, and the delete is refused.
QString indicatorDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    return statistics::IndicatorStore(a).remove(indicatorId(a), QStringLiteral("产量"), askedWhile(meanwhile)).message;
}

// Template row 1 of type 1001 given a remark in its editor.
QString templateRowRemarked(db::Connection& a, const Meanwhile& meanwhile)
{
    statistics::TemplateRowStore store(a);
    const statistics::TemplateRow read = store.find(1).value();
    statistics::TemplateRowDraft d;
    d.mode = common::EditMode::Edit;
    d.id = read.id;
    d.typeCode = read.typeCode;
    d.name = read.name;
    // No indicator belongs to this row, as kTemplateRow names no ZBID.
    d.zbId = QStringLiteral("0");
    d.sortNumber = QStringLiteral("1");
    d.bz = QStringLiteral("甲的备注");
    d.values.clearKind();
    // Two states are captured, one of the type and one of the row, and both must be taken before
    // meanwhile() so that save() is given what the editor opened on.
    d.typeRead = store.typeAsRead(read.typeCode);
    d.rowRead = store.rowAsRead(read.id);
    meanwhile();
    const statistics::TemplateSaveResult saved = store.save(d);
    // A save that goes through comes back as an empty text, which cannot be taken for a refusal
    // message.
    return saved ? QString() : saved.result.message;
}

// A plain row lists, in this order, its name, the statements that set up the data, the edit, the
// other workstation's change, a query run afterwards with the value it must give, and the message
// the edit must return. The query matters as much as the message: it shows that the other
// workstation's value is still in the table.
std::vector<qm::testing::StaleRows> staleRows()
{
    // An indicator is addressed by its ID but a table type by its code. A new indicator under code
    // A therefore leaves the first one reported as gone, while a new type under 2001 is found and
    // reported as moved. changedAndKeyTaken() takes one set-up, edit and message for two cases: a
    // record altered in place, and another record put under its key.
    return {
        {"indicator: a remark over a stop and an emptied unit",
         {kIndicator},
         indicatorRemarked,
         "UPDATE sldgZHiBiao SET delflag = 1, Unit = '千克' WHERE Code = 'A'",
         "SELECT Unit FROM sldgZHiBiao WHERE Code = 'A'",
         QStringLiteral("千克"),
         kMoved},
        {"indicator: a remark over one deleted and its code given to a new indicator meanwhile",
         {kIndicator},
         indicatorRemarked,
         kIndicatorReplaced,
         "SELECT rtrim(NAME) || rtrim(BeiZhu) FROM sldgZHiBiao WHERE Code = 'A'",
         QStringLiteral("产值"),
         QStringLiteral("项目产量 已经不存在，请退出重试！")},
        {"indicator: a delete of one renamed while asked",
         {kIndicator},
         indicatorDeleted,
         "UPDATE sldgZHiBiao SET NAME = '产值' WHERE Code = 'A'",
         "SELECT NAME FROM sldgZHiBiao WHERE Code = 'A'",
         QStringLiteral("产值"),
         kMoved},
        {"indicator: a delete of one deleted and its code given to a new indicator while asked",
         {kIndicator},
         indicatorDeleted,
         kIndicatorReplaced,
         "SELECT NAME FROM sldgZHiBiao WHERE Code = 'A'",
         QStringLiteral("产值"),
         common::ItemTreeTable::kGoneForDelete},
        {"table type: a new mnemonic over a new name",
         {kTableType},
         tableTypeMnemonicTyped,
         "UPDATE sldgJiChuBiaoLX SET Name = '季报', PathName = '季报' WHERE Code = '2001'",
         "SELECT Name FROM sldgJiChuBiaoLX WHERE Code = '2001'",
         QStringLiteral("季报"),
         kMoved},
        {"table type: a delete of one renamed while asked",
         {kTableType},
         tableTypeDeleted,
         "UPDATE sldgJiChuBiaoLX SET Name = '季报', PathName = '季报' WHERE Code = '2001'",
         "SELECT Name FROM sldgJiChuBiaoLX WHERE Code = '2001'",
         QStringLiteral("季报"),
         kMoved},
        {"table type: a new mnemonic over a table type that took the code meanwhile",
         {kTableType},
         tableTypeMnemonicTyped,
         kTableTypeReplaced,
         "SELECT rtrim(Name) || rtrim(ZJM) FROM sldgJiChuBiaoLX WHERE Code = '2001'",
         QStringLiteral("季报JB"),
         kMoved},
        {"table type: a delete of one whose code a new table type took while asked",
         {kTableType},
         tableTypeDeleted,
         kTableTypeReplaced,
         "SELECT Name FROM sldgJiChuBiaoLX WHERE Code = '2001'",
         QStringLiteral("季报"),
         kMoved},
        qm::testing::changedAndKeyTaken(
            {kTemplateType, kTemplateRow}, templateRowDeleted, statistics::TemplateRowStore::kRowChanged,
            {"template row: a delete of a row edited while asked", "UPDATE sldgjichubiaoMB SET ZBname = '产值' WHERE ID = 1",
             "SELECT ZBname FROM sldgjichubiaoMB WHERE ID = 1", QStringLiteral("产值")},
            {"template row: a delete of a row whose ID a new row took while asked", kTemplateRowReplaced,
             "SELECT ZBname FROM sldgjichubiaoMB WHERE ID = 1", QStringLiteral("产值")}),
        qm::testing::changedAndKeyTaken(
            {kTemplateType, kTemplateRow}, templateRowRemarked, statistics::TemplateRowStore::kRowChanged,
            {"template row: a remark over a row edited meanwhile", "UPDATE sldgjichubiaoMB SET ZBname = '产值' WHERE ID = 1",
             "SELECT rtrim(ZBname) || COALESCE(BZ, '') FROM sldgjichubiaoMB WHERE ID = 1", QStringLiteral("产值")},
            {"template row: a remark over a row whose ID a new row took meanwhile", kTemplateRowReplaced,
             "SELECT rtrim(ZBname) || COALESCE(BZ, '') FROM sldgjichubiaoMB WHERE ID = 1", QStringLiteral("产值")}),
        qm::testing::changedAndKeyTaken({kTemplateType, kSheet, kSheetRow}, sheetAudit, kSheetChanged,
                                        {"sheet audit: an audit of a sheet whose row was corrected since it was read",
                                         "UPDATE sldgjichubiaoChild SET BQshuliang = 900",
                                         "SELECT c.BQshuliang FROM sldgjichubiaoChild c JOIN sldgjichubiaoMaster m ON m.AutoNum "
                                         "= c.AutoNum WHERE m.ShengHe = 0",
                                         900},
                                        {"sheet audit: an audit of a sheet deleted and its key taken by a new sheet",
                                         kSheetReplaced, "SELECT BianHao FROM sldgjichubiaoMaster WHERE ShengHe = 0",
                                         QStringLiteral("TJ9")}),
        {"sheet audit: a batch cancel clears the sheets nobody changed and leaves one corrected meanwhile",
         {kTemplateType, kSheetsAudited, kSheetRows},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // Both sheets are listed before the change, so the list is out of date for sheet 1
             // alone, whose quantity goes from 100 to 900. Sheet 2 is cancelled and its ShengHe
             // drops from 1 to 0, which makes TJ2 the one number the query finds.
             statistics::SheetAuditStore store(a);
             const QVector<common::AuditRow> listed = store.list(QStringLiteral("1001"), QStringLiteral("003"));
             meanwhile();
             return passReport(store.cancelAll(listed));
         },
         "UPDATE sldgjichubiaoChild SET BQshuliang = 900 WHERE AutoNum = 1",
         "SELECT BianHao FROM sldgjichubiaoMaster WHERE ShengHe = 0",
         QStringLiteral("TJ2"),
         QStringLiteral("1 written, 1 left")},
    };
}

// What the rows write, emptied before each.
const char* const kEmptied[] = {"sldgZHiBiao", "sldgjichubiaoMB", "sldgJiChuBiaoLX", "sldgjichubiaoMaster", "sldgjichubiaoChild"};

// Adds nothing to its base; the type of its own gives the suite its name and lets it be
// instantiated for the engines below.
class StatisticsStaleEditsTest : public qm::testing::StaleEditsTest {};

TEST_P(StatisticsStaleEditsTest, EveryEditRefusesARecordMovedSinceItsRead)
{
    // The set-ups reuse fixed keys such as AutoNum 1 and code 1001, so a table written by a new
    // row of staleRows() has to be named in kEmptied too, or the next set-up meets what the last
    // one left.
    run(staleRows(), kEmptied);
}

QM_INSTANTIATE_ENGINES(StatisticsStaleEditsTest);

} // namespace
} // namespace qm::statistics
