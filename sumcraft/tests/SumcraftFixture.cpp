/*
 * Gives each test a freshly seeded account database and environment variables that name a D-Bus
 * service, engine and data folder for it. Setup runs in a fixed order: base database, environment,
 * current site, then ledger, documents and sheets, whose rows refer back to ids seeded earlier.
 * Teardown first waits for the service name to leave the session bus, then restores the site
 * settings and hands over to the base class. The seeded amounts are picked so that a row wrongly
 * included or left out changes the total visibly.
 */
#include "sumcraft/tests/SumcraftFixture.h"
#include "platform/testing/LockedWrites.h"

#include "platform/db/Connection.h"
#include "schema/DimensionRegistry.h"
#include "sumcraft/client/SumcraftBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDate>
#include <QTest>

namespace qm::sumcraft::test {

bool serverOnBus()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(SumcraftBus::serviceName()).value();
}

ServerEnvironment::ServerEnvironment(const db::SiteSettings& site)
{
    // Process id plus counter keep names apart between parallel test processes and between tests
    // in one process: the second environment in process 4711 gets Sumcraft.ClsFun.t4711_2. The "t"
    // is needed because an element of a bus name may not begin with a digit.
    static int counter = 0;
    service = QStringLiteral("Sumcraft.ClsFun.t%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    // Child processes inherit these variables as they stand at launch, so they must be set before
    // a server is started.
    qputenv("QUILLMARK_SUMCRAFT_SERVICE", service.toUtf8());
    qputenv("QUILLMARK_SUMCRAFT_IDLE_MS", "300");
    qputenv("QUILLMARK_ENGINE", db::engineName(site.engine).toUtf8());
    qputenv("QUILLMARK_DATA", site.dataFolder.toUtf8());
}

ServerEnvironment::~ServerEnvironment()
{
    // The wait comes before the variables are cleared. EXPECT rather than ASSERT lets the cleanup
    // below run even after a timeout.
    EXPECT_TRUE(QTest::qWaitFor([] { return !serverOnBus(); }, kServerWaitMs)) << "the server ends when idle";
    // The variables are removed, not put back to earlier values, so two environments must not
    // overlap in one process.
    qunsetenv("QUILLMARK_SUMCRAFT_SERVICE");
    qunsetenv("QUILLMARK_SUMCRAFT_IDLE_MS");
    qunsetenv("QUILLMARK_ENGINE");
    qunsetenv("QUILLMARK_DATA");
}

void SumcraftTest::SetUp()
{
    DbTest::SetUp();
    m_server = std::make_unique<ServerEnvironment>(site().settings());
    // The objects made in this process open their databases on this site too.
    m_savedSite = db::SiteSettings::current();
    db::SiteSettings::setCurrent(site().settings());
    // The ledger goes first: it creates the FZ_Dept dimension and its id 1, which the document
    // rows use.
    seedLedger();
    seedDocuments();
    seedSheets();
}

void SumcraftTest::TearDown()
{
    // Destroying the environment blocks until the service is gone, so this has to precede the base
    // teardown of the database.
    m_server.reset();
    db::SiteSettings::setCurrent(m_savedSite);
    DbTest::TearDown();
}

void SumcraftTest::exec(const QString& sql, const QVariantList& params)
{
    qm::testing::locked(account()).execute(sql, params);
}

void SumcraftTest::seedLedger()
{
    schema::DimensionRegistry registry(account());
    // Must run before any statement that names FZ_Dept, including the voucher lines further down.
    registry.createDimension(QStringLiteral("部门核算"), QStringLiteral("FZ_Dept"));
    exec(QStringLiteral("INSERT INTO FZ_Dept (ID, PreItem, Name) VALUES (1, 0, '销售部')"));
    exec(QStringLiteral("UPDATE JZOption SET JianZhangM = 4"));

    // From here on this string hides the account() method inside the function, so the registry has
    // to be built above it.
    const QString account =
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, SurDir, wldw) VALUES (?, ?, ?, ?, ?, ?)");
    // A child's CodeXH is its parent's plus four digits, and PathName joins the names with a
    // backslash: 1002-01 has 00020001 under 0002. With wldw 1 the name may be an id as text: "
    // 12", leading space included, corresponds to IDWldw 12, while "abc" matches no row.
    const QList<QVariantList> accounts = {
        {"1001", "0001", "现金", "现金", "借", 0},
        {"1002", "0002", "银行存款", "银行存款", "借", 0},
        {"1002-01", "00020001", "工行", "银行存款\\工行", "借", 0},
        {"1002-02", "00020002", "建行", "银行存款\\建行", "借", 0},
        {"1122", "0003", "应收账款", "应收账款", "借", 0},
        {"1122-0001", "00030001", " 12", "应收账款\\ 12", "借", 1},
        {"1122-0002", "00030002", "abc", "应收账款\\abc", "借", 1},
        {"2202", "0004", "应付账款", "应付账款", "贷", 0},
    };
    for (const QVariantList& a : accounts)
        exec(account, a);
    exec(QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (12, '甲公司')"));

    const QString opening =
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, DebitSum, CreditSum, "
                       "Surplus, QuantityDebit, QuantityCredit, QuantitySurplus) VALUES (?, 4, ?, ?, ?, ?, ?, ?, ?, ?)");
    // fztype and IDNumber are parallel lists: "XMHS_ID,DBck_ID" with "1,2" means XMHS_ID 1 and
    // DBck_ID 2. Surplus does not follow from the sums (30 and 10 stand beside 100), so a result
    // shows which column was read. The two detailed 1001 rows, 40 and 60, add up to the Default
    // 100.
    const QList<QVariantList> openings = {
        {"1001", "Default", "0", 30, 10, 100, 3, 1, 10}, {"1001", "XMHS_ID,DBck_ID", "1,2", 6, 0, 40, 0, 0, 0},
        {"1001", "XMHS_ID", "2", 9, 0, 60, 0, 0, 0},     {"1002", "Default", "0", 0, 0, 500, 0, 0, 0},
        {"2202", "Default", "0", 30, 10, 100, 0, 0, 0},
    };
    for (const QVariantList& o : openings)
        exec(opening, o);

    // Ids 3 and 4 share one name on purpose of ambiguity: a lookup by name alone finds two rows.
    exec(QStringLiteral(
        "INSERT INTO XMHS_ID (ID, PreItem, Name) VALUES (1, 0, '项目A'), (2, 1, '项目B'), (3, 0, '重名'), (4, 0, '重名')"));
    exec(QStringLiteral("INSERT INTO DBck_ID (ID, PreItem, Name) VALUES (10, 0, '总库'), (1, 10, '一号库'), (2, 10, '二号库'), "
                        "(11, 0, '分库'), (3, 11, '三号库 ')"));

    const QString voucher = QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (?, ?, ?, ?)");
    // CerID 1 occurs in both April and May, so lines are tied to vouchers by AutoNum. Only voucher
    // 2 has JiZhangFlag 0.
    exec(voucher, {1, 1, QDate(2026, 4, 10), 1});
    exec(voucher, {2, 2, QDate(2026, 4, 15), 0});
    exec(voucher, {3, 1, QDate(2026, 5, 3), 1});
    const QString line = QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, DQuantity, "
                                        "CQuantity, xmhs_ID, DBck_ID, FZ_Dept) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // An invalid QVariant is bound as SQL NULL, which differs from the 0 that one line below
    // stores in DBck_ID.
    const QVariant none;
    // For 1001, April debits are 50 with JiZhangFlag 1 and 53 with voucher 2 included; May has
    // debits of 17 and a credit of 8. The vouchers do not balance.
    const QList<QVariantList> lines = {
        {1, 1, "1001", 50, 0, 5, none, 1, 1, none},         {1, 2, "2202", 0, 20, none, none, none, none, none},
        {1, 3, "2202", 5, 0, none, none, none, none, none}, {1, 4, "1002-01", 10, 0, none, none, 2, none, none},
        {2, 1, "2202", 0, 7, none, none, none, none, none}, {2, 2, "1001", 3, 0, none, none, none, none, none},
        {3, 1, "1001", 11, 0, none, none, 1, 1, 1},         {3, 2, "1001", 4, 0, none, none, 1, 2, none},
        {3, 3, "1001", 2, 0, none, none, 1, 0, none},       {3, 4, "1001", 0, 8, none, none, none, none, none},
        {3, 5, "1002-02", 6, 0, none, none, none, 3, none},
    };
    for (const QVariantList& l : lines)
        exec(line, l);
}

void SumcraftTest::seedDocuments()
{
    // A goods tree: 煤炭 holds the group 原煤 (末煤, 块煤) and the item 精煤.
    const QString goods = QStringLiteral("INSERT INTO jxcPingZhong (ID, Code, Name, Unit, GuiGe, XingHao, PreItem, Detail) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    const QVariant none;
    // PreItem holds the parent's ID, and Detail is 0 for groups, even the childless 空组. Bound
    // values let the apostrophe in O'Brien through without escaping.
    const QList<QVariantList> items = {
        {1, "A0001", "煤炭", "吨", "", "", 0, 0},
        {2, "A00010001", "原煤", "吨", "", "", 1, 0},
        {3, "A000100010001", "末煤", "吨", "细", "M1", 2, 1},
        {4, "A00010002", "精煤", " 吨 ", none, "J1", 1, 1},
        {5, "A000100010002", "块煤", "吨", "粗", "K1", 2, 1},
        {6, "B0001", "O'Brien 煤", "吨", "", "", 0, 1},
        {7, "C0001", "空组", "", "", "", 0, 0},
    };
    for (const QVariantList& g : items)
        exec(goods, g);

    // A _dir of 1 goes with a column filled in the master table (xmhs), 0 with one filled in the
    // child rows (ckId, FZ_Dept).
    exec(QStringLiteral(
        "INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Type, xmhs, xmhs_dir, CKGL, CKGL_dir, FZ_Dept, FZ_Dept_dir) "
        "VALUES ('0001', '0001', '采购单', '采购单', 2, 1, 1, 1, 0, 1, 0), "
        "('0002', '0002', '销售单', '销售单', 1, 0, 0, 0, 0, 0, 0)"));
    const QString purchase =
        QStringLiteral("INSERT INTO jxcCaiGouMaster (AutoNum, code, danjuDate, ShengHe, xmhs) VALUES (?, ?, ?, ?, ?)");
    exec(purchase, {1, "0001", QDate(2026, 4, 5), 1, 1});
    exec(purchase, {2, "0001", QDate(2026, 4, 20), 0, 2});
    exec(purchase, {3, "0001", QDate(2026, 5, 1), 1, 1});
    const QString purchaseRow =
        QStringLiteral("INSERT INTO jxcCaiGouChild (AutoNum, RowCounts, PingZhong, ShuLiang, YingKui, JinE, ckId, "
                       "FZ_Dept, yhkm_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Goods are referenced by name, not ID. April amounts come to 167 for document 1 and 197 with
    // document 2, whose ShengHe is 0; the 9000 belongs to May.
    const QList<QVariantList> rows = {
        {1, 1, "块煤", 10, 1, 100, 1, 1, "1002-01"},
        {1, 2, "精煤", 5, none, 60, 2, none, "1002"},
        {1, 3, "O'Brien 煤", none, none, 7, none, none, "1002-02"},
        {2, 1, "末煤", 3, 0, 30, 1, none, none},
        {3, 1, "块煤", 1000, 0, 9000, 1, none, none},
    };
    for (const QVariantList& r : rows)
        exec(purchaseRow, r);
    exec(QStringLiteral("INSERT INTO jxcXiaoShouMaster (AutoNum, code, danjuDate, ShengHe) VALUES (1, '0002', ?, 1)"),
         {QDate(2026, 4, 8)});
    exec(QStringLiteral(
        "INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, PingZhong, ShuLiang, JinE) VALUES (1, 1, '块煤', 4, 44)"));
}

void SumcraftTest::seedSheets()
{
    schema::DimensionRegistry registry(account());
    registry.createGrouping(QStringLiteral("产品分组"), QStringLiteral("FZ_Prod"));
    exec(QStringLiteral("INSERT INTO FZ_Prod (ID, PreItem, Name) VALUES (1, 0, '甲类')"));
    exec(QStringLiteral("INSERT INTO BBLB_FZ (ID, PreItem, Name) VALUES (1, 0, '年报类'), (2, 0, '月报类')"));
    // The same pattern as for document types: BBLB_FZ is filled in the sheet master, TJBZ_FZ and
    // FZ_Prod in the child rows.
    exec(QStringLiteral(
        "INSERT INTO sldgJiChuBiaoLX (Code, Name, BBLB_FZ, BBLB_FZ_dir, TJBZ_FZ, TJBZ_FZ_dir, FZ_Prod, FZ_Prod_dir) "
        "VALUES ('01', '生产月报', 1, 1, 1, 0, 1, 0)"));
    const QString indicator =
        QStringLiteral("INSERT INTO sldgZHiBiao (ID, Code, Name, PreItem, Detail, TJBM, Unit) VALUES (?, ?, ?, ?, ?, ?, ?)");
    exec(indicator, {1, "Z01", "产量", 0, 0, "", ""});
    exec(indicator, {2, "Z0101", "原煤产量", 1, 1, "T01", " 吨"});
    exec(indicator, {3, "Z0102", "洗煤产量", 1, 1, "T02", "吨"});
    exec(indicator, {4, "F01", "标志甲", 0, 1, "", ""});

    const QString sheet =
        QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, code, baobiaoDate, ShengHe, BBLB_FZ) VALUES (?, ?, ?, ?, ?)");
    // Both sheets share code and date, so only ShengHe and AutoNum tell them apart.
    exec(sheet, {1, "01", QDate(2026, 4, 30), 1, 2});
    exec(sheet, {2, "01", QDate(2026, 4, 30), 0, 2});
    const QString row =
        QStringLiteral("INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, ZBID, BQshuliang, BQjiner, TQshuliang, TQjiner, "
                       "TJBZ_FZ, FZ_Prod) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QVariant none;
    // Indicators 2 and 3 each appear under both gdorzy values in sheet 1: BQjiner totals 150 for 1
    // and 79 for 0. Sheet 2 would add a conspicuous 1000.
    const QList<QVariantList> rows = {
        {1, 1, 2, 10, 100, 8, 80, 4, 1},
        {1, 1, 3, 5, 50, none, none, none, none},
        {1, 0, 2, 7, 70, none, none, none, none},
        {1, 0, 3, none, 9, none, none, none, none},
        {2, 1, 2, 1000, 1000, none, none, none, none},
    };
    for (const QVariantList& r : rows)
        exec(row, r);
}

} // namespace qm::sumcraft::test
