// The template and automatic-voucher lines, raced from a second connection against the delete of
// the template or definition, the account or an item they name, on each engine: one of the two
// always sees the other, and a line never names a record that is gone.

#include "accounts/tests/RecordDeletes.h"
#include "common/lists/ReferencedRecords.h"
#include "platform/testing/DeletedRecordRace.h"
#include "vouchers/autovouchers/AutoLineWriter.h"
#include "vouchers/autovouchers/AutoVoucherStore.h"
#include "vouchers/templates/TemplateStore.h"
#include "vouchers/tests/VoucherFixture.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::accounts::testing;
using qm::testing::DeletedRecordCase;

namespace {

using Meanwhile = DeletedRecordCase::Meanwhile;

// The seeds below store their definition and line with pzLX 1, the rows this kind works on. The
// two have to agree, because definition(01) is unwrapped with value(), which throws when nothing
// is found.
constexpr AutoVoucherKind kKind = AutoVoucherKind::PeriodEnd;

// Seeded without lines, so the cases that add one count CerTempChild from zero: a count of 1 means
// A's line was written.
const char* const kTemplate = "INSERT INTO CerTempFather (TempID, TempAsk) VALUES ('01', '提现')";
// Stands on 1002, so the move case's count of lines on 1001 is zero until A's rewrite lands.
const char* const kTemplateLine = "INSERT INTO CerTempChild (TempID, RowID, Summary, ClassCode, DirLock, Dir, Money, "
                                  "IsQuantity, Quantity, DJ) VALUES ('01', 0, '提现', '1002', 0, '借', '', 0, '', 0)";
const char* const kDefinition = "INSERT INTO AutoCerFather (pzLX, CerID, CerAsk, LoginUser) VALUES (1, '01', '结转', '')";
const char* const kCash = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir) "
                          "VALUES ('1001', '1001', '库存现金', '库存现金', 1, 'KCXJ', 1, 1, 0, '借')";
const char* const kBank = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, SurDir) "
                          "VALUES ('1002', '1002', '银行存款', '银行存款', 1, 'YHCK', 1, 1, 0, '借')";
// An account that carries a project, a warehouse and the dimension 地区.
const char* const kStoreAccount = "INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                  "SurDir, xmhs_ID, CKGL, FZ_Region) VALUES ('1403', '1403', '原材料', '原材料', 1, 'YCL', "
                                  "1, 1, 0, '借', 1, 1, 1)";
const char* const kWarehouse = "INSERT INTO DBck_ID (ID, PreItem, Name, BeiZhu, Lock) VALUES (1, NULL, '一号库', '', 0)";
const char* const kProject = "INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (1, '一号楼', 'YHL')";
const char* const kRegion = "INSERT INTO FZ_Region (ID, PreItem, Name, BeiZhu, Lock) VALUES (1, NULL, '华东', '', 0)";
// Fixes no item: project, warehouse and dimension are all 0. A line counted with DBck_ID = 1 can
// therefore come from A's rewrite alone.
const char* const kStoredLine = "INSERT INTO AutoCerChild (pzlx, CerID, RowID, Summary, ClassCode, Dir, Money, IsQuantity, "
                                "Quantity, DJ, XMHS_ID, DBck_ID, FZ_Region) VALUES (1, '01', 0, '结转', '1403', '借', "
                                "'QM(\"1403\")', 0, '', '', 0, 0, 0)";

// Handed to the race with the cases. It covers each table the seeds insert into, plus CateCodeXH
// and ItemCate, which no seed fills; a case that seeds a further table needs that table added
// here.
const char* const kTables[] = {"Category",     "CateCodeXH", "CerTempFather", "CerTempChild", "AutoCerFather",
                               "AutoCerChild", "DBck_ID",    "XMHS_ID",       "ItemCate",     "FZ_Region"};

QString gone(const char* kind, const char* shown)
{
    // Asks the production code for the sentence, so the expectation follows its wording; the parts
    // come as UTF-8 literals, for example 科目 and 1001 for a deleted account.
    return common::ReferencedRecords::refusal(QString::fromUtf8(kind), QString::fromUtf8(shown));
}

// B's deletes of a template or definition, the question answered Yes, over the lines it shows then.
QString templateDelete(db::Connection& b)
{
    // Header and lines are read in the same step as the delete, not before A's write. When A's
    // line is already committed, B's list holds it and the delete takes it along, which is why the
    // case expects no refusal for B.
    vouchers::TemplateStore templates(b);
    return templates.deleteTemplate(templates.findTemplate(QStringLiteral("01")).value(), templates.lines(QStringLiteral("01")))
        .message;
}

QString definitionDelete(db::Connection& b)
{
    // Same order as templateDelete: the definition is read afresh when B starts. value() throws if
    // definition 01 is missing, so a case using this must seed kDefinition.
    vouchers::AutoVoucherStore definitions(b, kKind);
    return definitions.remove(definitions.definition(QStringLiteral("01")).value(), definitions.lines(QStringLiteral("01")))
        .message;
}

// The line editor's new line 1 of template 01 on the account picked.
QString templateLineAdd(db::Connection& a, const Meanwhile& meanwhile, const char* code)
{
    // The template itself is not read here, so nothing in A's hands shows that it was deleted;
    // insertLine has to find that out at the write and answer 序号 < 01 > 不存在!.
    vouchers::TemplateLine line;
    line.RowID = 1;
    line.Summary = QStringLiteral("提现");
    line.ClassCode = QString::fromLatin1(code);
    meanwhile(); // after the account was picked
    return vouchers::TemplateStore(a).insertLine(QStringLiteral("01"), line).message;
}

QString templateLineRewrite(db::Connection& a, const Meanwhile& meanwhile)
{
    vouchers::TemplateStore store(a);
    // The line as read is kept whole beside the changed copy, since rewriteLine takes both: the
    // first to recognise the stored line, the second to write. Here the account goes from 1002 to
    // 1001.
    const vouchers::TemplateLine read = store.findLine(QStringLiteral("01"), 0).value();
    vouchers::TemplateLine line = read;
    line.ClassCode = QStringLiteral("1001");
    meanwhile(); // after the account was picked
    return store.rewriteLine(QStringLiteral("01"), read, line).message;
}

// The automatic line editor's new line 1 of definition 01 on 1403, with `items` fixed.
QString autoLineAdd(db::Connection& a, const Meanwhile& meanwhile, const QVariantMap& items, const QMap<QString, QString>& names,
                    bool expand = false)
{
    vouchers::AutoLineEntry entry;
    entry.row = 1;
    entry.summary = QStringLiteral("结转");
    entry.code = QStringLiteral("1403");
    entry.money = QStringLiteral("QM(\"1403\")");
    // Keyed by the item's column, with the record's ID as value. itemNames uses the same keys for
    // the names, and the name is what a refusal quotes, such as 一号库 for warehouse 1. Two empty
    // maps fix no item.
    entry.items = items;
    entry.itemNames = names;
    meanwhile(); // after the items were picked
    // std::nullopt says that no stored line is being replaced; autoLineRewrite passes the line it
    // read instead.
    return vouchers::AutoLineWriter(a, kKind, QStringLiteral("01")).save(entry, std::nullopt, expand).result.message;
}

QString autoLineRewrite(db::Connection& a, const Meanwhile& meanwhile)
{
    // value(0) hands back a default line when the list is empty, without failing, so this write is
    // only meaningful in a case that seeds kStoredLine.
    const vouchers::AutoVoucherLine read = vouchers::AutoVoucherStore(a, kKind).lines(QStringLiteral("01")).value(0);
    vouchers::AutoLineEntry entry;
    entry.row = 0;
    entry.summary = read.summary;
    entry.code = QStringLiteral("1403");
    entry.money = read.money;
    // Each item column is stated: 0 leaves project and dimension unfixed, 1 points at the
    // warehouse. The entry spells the key DBCK_ID while the seeds write the column as DBck_ID.
    entry.items = {{QStringLiteral("XMHS_ID"), 0}, {QStringLiteral("DBCK_ID"), 1}, {QStringLiteral("FZ_Region"), 0}};
    entry.itemNames = {{QStringLiteral("DBCK_ID"), QStringLiteral("一号库")}};
    meanwhile(); // after the warehouse was picked
    return vouchers::AutoLineWriter(a, kKind, QStringLiteral("01")).save(entry, read, false).result.message;
}

// Each case gives, in order, its name, the seeds, A's write, B's delete, a count of the lines at
// stake, the refusal A gets when the delete came first, and the one B gets when the line came
// first. An empty last entry means B's delete goes through.
const std::vector<DeletedRecordCase>& cases()
{
    const QString accountInTemplates = QStringLiteral("此科目已经在模板凭证中使用！ 不能删除此科目!");
    // Built once on first use and shared by the runs on each engine. The writes capture nothing,
    // so reusing them carries no state from one run to the next.
    static const std::vector<DeletedRecordCase> all = {
        {"template line: a new line on an account deleted since it was picked",
         {kTemplate, kCash},
         [](db::Connection& a, const Meanwhile& m) { return templateLineAdd(a, m, "1001"); },
         [](db::Connection& b) { return accountDelete(b, QStringLiteral("1001")); },
         "SELECT count(*) FROM CerTempChild WHERE ClassCode = '1001'",
         gone("科目", "1001"),
         accountInTemplates},
        {"template line: a line moved onto an account deleted since it was picked",
         {kTemplate, kTemplateLine, kCash, kBank},
         templateLineRewrite,
         [](db::Connection& b) { return accountDelete(b, QStringLiteral("1001")); },
         "SELECT count(*) FROM CerTempChild WHERE ClassCode = '1001'",
         gone("科目", "1001"),
         accountInTemplates},
        // B's question shows the template's lines as they stand then, A's line among them.
        {"template line: a new line of a template deleted since it was listed",
         {kTemplate, kCash},
         [](db::Connection& a, const Meanwhile& m) { return templateLineAdd(a, m, "1001"); },
         templateDelete,
         "SELECT count(*) FROM CerTempChild",
         QStringLiteral("序号 < 01 > 不存在!"),
         {}},
        {"automatic voucher line: a new line on an account deleted since it was picked",
         {kDefinition, kStoreAccount},
         [](db::Connection& a, const Meanwhile& m) { return autoLineAdd(a, m, {}, {}); },
         [](db::Connection& b) { return accountDelete(b, QStringLiteral("1403")); },
         "SELECT count(*) FROM AutoCerChild WHERE ClassCode = '1403'",
         QStringLiteral("您所选择的科目不存在!"),
         QStringLiteral("此科目已经在期未自定义凭证中使用！ 不能删除此科目!")},
        {"automatic voucher line: a new line fixing a warehouse deleted since it was picked",
         {kDefinition, kStoreAccount, kWarehouse},
         [](db::Connection& a, const Meanwhile& m) {
             return autoLineAdd(a, m, {{QStringLiteral("DBCK_ID"), 1}}, {{QStringLiteral("DBCK_ID"), QStringLiteral("一号库")}});
         },
         [](db::Connection& b) { return itemDelete(b, QStringLiteral("DBck_ID"), QStringLiteral("一号库")); },
         "SELECT count(*) FROM AutoCerChild WHERE DBck_ID = 1",
         gone("仓库", "一号库"),
         QStringLiteral("此项目 已经在期末自定义凭证中使用,不能执行删除操作!")},
        {"automatic voucher line: a new line fixing a project deleted since it was picked",
         {kDefinition, kStoreAccount, kProject},
         [](db::Connection& a, const Meanwhile& m) {
             return autoLineAdd(a, m, {{QStringLiteral("XMHS_ID"), 1}}, {{QStringLiteral("XMHS_ID"), QStringLiteral("一号楼")}});
         },
         [](db::Connection& b) { return projectDelete(b, 1); },
         "SELECT count(*) FROM AutoCerChild WHERE XMHS_ID = 1",
         gone("项目", "一号楼"),
         QStringLiteral("此项目 [一号楼] 已经在期末自定义凭证中使用,不能执行删除操作!")},
        {"automatic voucher line: a new line fixing a dimension's item deleted since it was picked",
         {kDefinition, kStoreAccount, kRegion},
         [](db::Connection& a, const Meanwhile& m) {
             // The refusal's kind, 地区项目, is the dimension's name 地区 given in SetUp followed by 项目,
             // so the two have to change together.
             return autoLineAdd(a, m, {{QStringLiteral("FZ_Region"), 1}},
                                {{QStringLiteral("FZ_Region"), QStringLiteral("华东")}});
         },
         [](db::Connection& b) { return itemDelete(b, QStringLiteral("FZ_Region"), QStringLiteral("华东")); },
         "SELECT count(*) FROM AutoCerChild WHERE FZ_Region = 1",
         gone("地区项目", "华东"),
         QStringLiteral("此项目 已经在期末自定义凭证中使用,不能执行删除操作!")},
        {"automatic voucher line: a line given a warehouse deleted since it was picked",
         {kDefinition, kStoredLine, kStoreAccount, kWarehouse},
         autoLineRewrite,
         [](db::Connection& b) { return itemDelete(b, QStringLiteral("DBck_ID"), QStringLiteral("一号库")); },
         "SELECT count(*) FROM AutoCerChild WHERE DBck_ID = 1",
         gone("仓库", "一号库"),
         QStringLiteral("此项目 已经在期末自定义凭证中使用,不能执行删除操作!")},
        // B's question shows the definition's lines as they stand then, A's among them.
        {"automatic voucher line: an expansion into a definition deleted since it was listed",
         {kDefinition, kStoreAccount},
         [](db::Connection& a, const Meanwhile& m) { return autoLineAdd(a, m, {}, {}, true); },
         definitionDelete,
         "SELECT count(*) FROM AutoCerChild",
         QStringLiteral("序号 < 01 > 不存在!"),
         {}},
    };
    return all;
}

class VouchersDeletedRecordsTest : public vouchers::testing::VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        // The seeds use FZ_Region as a table and as a column of Category and AutoCerChild, so the
        // dimension is added once the base fixture is up and before a case inserts anything.
        addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
    }
};

TEST_P(VouchersDeletedRecordsTest, ALineNamingARecordDeletedMeanwhileIsRefused)
{
    // Held in a local for the whole run: the race gets a reference to what it points at and must
    // not outlive it.
    const auto other = otherWorkstation();
    qm::testing::DeletedRecordRace(account(), *other, kTables).runAll(cases());
}

QM_INSTANTIATE_ENGINES(VouchersDeletedRecordsTest);

} // namespace
