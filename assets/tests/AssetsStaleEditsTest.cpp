// The race table of assets: each write of a record its windows loaded, with another workstation's
// change landing between the window's read and its write (platform/testing/StaleEditsTest.h).

#include "assets/depreciation/DepreciationRun.h"
#include "assets/register/AssetCardStore.h"
#include "assets/register/AssetDisposalStore.h"
#include "assets/register/AssetListStore.h"
#include "assets/setup/CategoryStore.h"
#include "assets/setup/ChangeMethodStore.h"
#include "assets/setup/WorkloadStore.h"
#include "platform/db/Connection.h"
#include "platform/testing/StaleEditsTest.h"

#include <gtest/gtest.h>

namespace qm::assets {
namespace {

using qm::testing::kMoved;
using qm::testing::Meanwhile;

// Loads the card, lets the other workstation's change land, then edits and saves. The save gets
// both the edited card and the one loaded, so the store can tell what this user changed and
// whether the stored record is still the one read. The message returned is compared with the text
// the row expects.
QString assetCardSave(db::Connection& a, const Meanwhile& meanwhile, void (*edit)(assets::AssetCard&))
{
    assets::AssetCardStore store(a);
    // The short number 1 has to find the card stored as 00000001; value() fails the case if it
    // does not.
    const assets::LoadedAssetCard loaded = store.load(QStringLiteral("1")).value();
    meanwhile();
    // The edit works on a copy, so loaded stays exactly as it was read. Editing it in place would
    // destroy the basis of the comparison.
    assets::AssetCard card = loaded.card;
    edit(card);
    return store.save(card, loaded, QStringLiteral("甲")).message;
}

// The remark starts empty on purpose of the later check: Name joined with BeiZhu reads 铣床 only
// while no remark has been written to the replacing card.
const char* const kCard = "INSERT INTO GDZCDJB (BianHao, LeiBieID, Name, YuanZhi, JingZhi, CunFangDD, BeiZhu, GDZCSUB) "
                          "VALUES ('00000001', 1, '车床', 12000, 12000, '一号库', '', 0)";

// Salvage rate 5 is the value a stale rename would write back over the other workstation's 3.
const char* const kCategory =
    "INSERT INTO GDZClbb (ID, NAME, PreItem, lock, LookZJFF, JCZL) VALUES (1, '设备', NULL, 0, '平均年限法', 5)";
const char* const kChangeMethod = "INSERT INTO GDZCbddm (ID, Name, dyCate, CerZY, Lock, LeiBie) "
                                  "VALUES (1, '购入', '1002', '购入资产', 0, 'zengjia')";

// Method 41 recorded by 乙. The redo writes 42 as 甲 and the other workstation 43 or a new row by 丙,
// so the value left in the table shows whose write stood.
const char* const kDisposal = "INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, CaoZuoYuan) "
                              "VALUES ('00000001', '2024-06-30', 41, '乙')";

// Takes the row as the list showed it, not just its number, through to the delete. That is how a
// card that reused the number, or was moved to another store meanwhile, can be told from the one
// the user picked.
QString assetCardDelete(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::AssetListStore store(a);
    // The set-up inserts one card, so the first row is that card.
    const assets::AssetListRow shown = store.load({}).value(0);
    meanwhile();
    return store.remove(shown).message;
}

// A straight-line card with nothing depreciated yet, no residual and 60 periods: 12000 / 60 = 200
// a month, which would leave 11800. The rows expect other figures, so a run that stored its
// preview would be noticed.
const char* const kDueCard = "INSERT INTO GDZCDJB (BianHao, LeiBieID, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, "
                             "YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, GDZCSUB) VALUES ('00000001', 1, '车床', 1, 1, 12000, "
                             "0, 12000, 0, '2024-02-10', 0, 60, 0)";

// March's depreciation previewed, then stored once the other workstation's change landed.
QString depreciationStored(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::DepreciationRun run(a, QStringLiteral("甲"));
    // The preview's result is dropped; the call matters because the same run object is used again
    // below and could carry over what it read here.
    run.run(QDate(2024, 3, 15), false);
    meanwhile();
    // Must work from the cards as they are now. With the cost corrected to 6000 the month is 6000
    // / 60 = 100 and the net value 5900; with the new card of 3000 it is 50 and 2950.
    const common::StoreValue<assets::DepreciationResult> stored = run.run(QDate(2024, 3, 15), true);
    // These rows expect an empty message, and a run that found no card due could give one too. The
    // substitute text keeps such a run from passing.
    return stored.value.anyDepreciated() ? stored.result.message : QStringLiteral("none depreciated");
}

// Another workstation's delete of the record a case's window showed, a different record taking
// its key (or its number, name or code) in the same breath.
const char* const kCardReplaced = "DELETE FROM GDZCDJB WHERE BianHao = '00000001'; INSERT INTO GDZCDJB (BianHao, LeiBieID, Name, "
                                  "YuanZhi, JingZhi, CunFangDD, BeiZhu, GDZCSUB) VALUES ('00000001', 1, '铣床', 8000, 8000, "
                                  "'一号库', '', 0)";

// Card 00000001 loaded, its remark typed and saved.
QString assetCardRemark(db::Connection& a, const Meanwhile& meanwhile)
{
    // Name and cost in the saved card are still those read, 车床 at 12000. Saved blindly, they would
    // overwrite the 铣床 at 15000 entered meanwhile.
    return assetCardSave(a, meanwhile, [](assets::AssetCard& c) { c.remark = QStringLiteral("甲的备注"); });
}

// Card 00000001's disposal, redone after its question.
QString disposalRedone(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::AssetDisposalStore store(a);
    // What the question showed, kept as read; save compares it with the disposal found when the
    // answer comes.
    const std::optional<assets::AssetDisposal> asked = store.find(QStringLiteral("00000001"));
    meanwhile();
    return store.save(QStringLiteral("00000001"), QDate(2024, 7, 1), 42, QStringLiteral("甲"), asked).message;
}

// Category 1 renamed in its edit.
QString categoryRenamed(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::CategoryStore store(a);
    const assets::AssetCategory read = store.read(1).value();
    meanwhile();
    // The rate 5 and the method repeat what was read, so the name is the single real change. The
    // other workstation's rate of 3 has to survive it.
    return store.edit(read, QStringLiteral("机器设备"), QStringLiteral("5"), read.method).message;
}

// Change method 1 deleted after its question.
QString changeMethodDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::ChangeMethodStore store(a);
    // Kept as an optional and handed on as it is, unlike the edits, which unwrap their record at
    // once.
    const std::optional<assets::ChangeMethod> asked = store.read(1);
    meanwhile(); // the question is open
    // The name passed is the one the question showed, 购入, which the replacing method no longer
    // has.
    return store.remove(1, asked, QStringLiteral("购入")).message;
}

// The new category differs from the old one in its name alone: ID, rate and method are the same. A
// check that compares just the key, or leaves out the name, would let the edit through.
const char* const kCategoryReplaced = "DELETE FROM GDZClbb WHERE ID = 1; INSERT INTO GDZClbb (ID, NAME, PreItem, lock, LookZJFF, "
                                      "JCZL) VALUES (1, '房屋', NULL, 0, '平均年限法', 5)";
// Again only the name differs. The check joins name and summary, so 捐赠购入资产 proves that neither the
// old name nor the typed summary reached the new method.
const char* const kChangeMethodReplaced = "DELETE FROM GDZCbddm WHERE ID = 1; INSERT INTO GDZCbddm (ID, Name, dyCate, CerZY, "
                                          "Lock, LeiBie) VALUES (1, '捐赠', '1002', '购入资产', 0, 'zengjia')";

// Category 1 deleted after its question; change method 1 given a summary in its edit.
QString categoryDeleted(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::CategoryStore store(a);
    const std::optional<assets::AssetCategory> asked = store.read(1);
    meanwhile(); // the question is open
    // The record must still be there afterwards, so the check reads its name: 机器设备 after the
    // rename, 房屋 after the replacement. Had the delete gone through, the query would find no row.
    return store.remove(1, asked, QStringLiteral("设备")).message;
}

// Sends back the name and account as read and changes the summary alone. Account 1002 from the
// read would replace the 1001 set meanwhile if the store wrote without comparing.
QString changeMethodSummaryTyped(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::ChangeMethodStore store(a);
    const assets::ChangeMethod read = store.read(1).value();
    meanwhile();
    return store.edit(read, read.name, read.account, QStringLiteral("甲的摘要")).message;
}

// Card 00000001's workload of March as the workload list shows it, 45 typed and confirmed. The
// value typed replaces the month's value whatever it holds, but only on the card the list showed:
// card numbers come back once a card is deleted.
const char* const kWorkloadCard =
    "INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, "
    "YuJiSYQJS, ZheJiuFFXG, GDZCSUB) VALUES ('00000001', '车床', 2, 1, 12000, 0, 12000, 0, '2024-02-10', 0, 60, 1000, 0)";
// The 30 already stored for March tells a refusal from a write: it stays 30 when the card was
// renamed, and becomes 45 when the confirm is accepted.
const char* const kWorkload = "INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES ('00000001', '2024-03-02', 30, 0)";

QString workloadConfirmed(db::Connection& a, const Meanwhile& meanwhile)
{
    assets::WorkloadStore store(a);
    // The date stands for its month: the value is stored under 2 March and asked for with the
    // 15th.
    const assets::WorkloadRow shown = store.list(QDate(2024, 3, 15)).at(0);
    meanwhile();
    // Passes the row as shown, card details included, since the number alone cannot tell a renamed
    // or replaced card from the listed one.
    return store.confirm(shown, QDate(2024, 3, 15), core::Quantity::fromText(QStringLiteral("45")), QStringLiteral("甲")).message;
}

// A plain row holds its label, the set-up statements, the edit, the other workstation's SQL, a
// query with the value it must give, and the expected message. changedAndKeyTaken takes set-up,
// edit and message once and makes two cases of them: the record changed in place, and its key
// taken by a different record. An empty message marks a write that must go through, as for the
// depreciation runs and for the month's workload typed on both workstations, where the later 45
// replaces 60.
std::vector<qm::testing::StaleRows> staleRows()
{
    // The query matters as much as the message, since it shows that a refused edit left the other
    // workstation's data alone. For a workload whose card was replaced or deleted the count must
    // stay 0, because a confirm going by number would insert a row. Refusals also differ in text:
    // the asset list reports a deleted card as gone but a changed one as moved, while the workload
    // list reports both as moved.
    return {
        qm::testing::changedAndKeyTaken(
            {kCard}, assetCardRemark, assets::AssetCardStore::changedMessage(QStringLiteral("00000001")),
            {"asset card: a remark over a new name and cost",
             "UPDATE GDZCDJB SET Name = '铣床', YuanZhi = 15000 WHERE BianHao = '00000001'",
             "SELECT Name FROM GDZCDJB WHERE BianHao = '00000001'", QStringLiteral("铣床")},
            {"asset card: a remark over a card that took the number meanwhile", kCardReplaced,
             "SELECT rtrim(Name) || rtrim(BeiZhu) FROM GDZCDJB WHERE BianHao = '00000001'", QStringLiteral("铣床")}),
        {"asset card: a rename over an asset change's location",
         {kCard},
         [](db::Connection& a, const Meanwhile& meanwhile) {
             // The rename still carries the old location 一号库, which must not overwrite 二号库. The
             // two users touched different fields, yet the save is refused rather than merged.
             return assetCardSave(a, meanwhile, [](assets::AssetCard& c) { c.name = QStringLiteral("新车床"); });
         },
         "UPDATE GDZCDJB SET CunFangDD = '二号库' WHERE BianHao = '00000001'",
         "SELECT CunFangDD FROM GDZCDJB WHERE BianHao = '00000001'",
         QStringLiteral("二号库"),
         assets::AssetCardStore::changedMessage(QStringLiteral("00000001"))},
        qm::testing::changedAndKeyTaken({kCategory}, categoryRenamed, kMoved,
                                        {"asset category: a rename over a new salvage rate",
                                         "UPDATE GDZClbb SET JCZL = 3 WHERE ID = 1", "SELECT JCZL FROM GDZClbb WHERE ID = 1", 3},
                                        {"asset category: a rename of one whose ID a new category took meanwhile",
                                         kCategoryReplaced, "SELECT NAME FROM GDZClbb WHERE ID = 1", QStringLiteral("房屋")}),
        qm::testing::changedAndKeyTaken({kCategory}, categoryDeleted, kMoved,
                                        {"asset category: a delete of one renamed while asked",
                                         "UPDATE GDZClbb SET NAME = '机器设备' WHERE ID = 1",
                                         "SELECT NAME FROM GDZClbb WHERE ID = 1", QStringLiteral("机器设备")},
                                        {"asset category: a delete of one whose ID a new category took while asked",
                                         kCategoryReplaced, "SELECT NAME FROM GDZClbb WHERE ID = 1", QStringLiteral("房屋")}),
        qm::testing::changedAndKeyTaken(
            {kChangeMethod}, changeMethodSummaryTyped, kMoved,
            {"change method: a new summary over a new account", "UPDATE GDZCbddm SET dyCate = '1001' WHERE ID = 1",
             "SELECT dyCate FROM GDZCbddm WHERE ID = 1", QStringLiteral("1001")},
            {"change method: a new summary over a method that took the ID meanwhile", kChangeMethodReplaced,
             "SELECT rtrim(Name) || rtrim(CerZY) FROM GDZCbddm WHERE ID = 1", QStringLiteral("捐赠购入资产")}),
        qm::testing::changedAndKeyTaken(
            {kChangeMethod}, changeMethodDeleted, kMoved,
            {"change method: a delete of one given a new account while asked", "UPDATE GDZCbddm SET dyCate = '1001' WHERE ID = 1",
             "SELECT count(*) FROM GDZCbddm WHERE dyCate = '1001'", 1},
            {"change method: a delete of one whose ID a new method took while asked", kChangeMethodReplaced,
             "SELECT Name FROM GDZCbddm WHERE ID = 1", QStringLiteral("捐赠")}),
        qm::testing::changedAndKeyTaken(
            {kWorkloadCard, kWorkload}, workloadConfirmed, kMoved,
            {"asset workload: a value typed for a card renamed meanwhile", "UPDATE GDZCDJB SET Name = '铣床'",
             "SELECT CAST(GongZuoLiang AS INTEGER) FROM GDZCgzl", 30},
            {"asset workload: a value typed for a card whose number a new card took meanwhile",
             "DELETE FROM GDZCgzl; DELETE FROM GDZCDJB; INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, "
             "LeiJiZJ, JingZhi, YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, ZheJiuFFXG, GDZCSUB) VALUES ('00000001', '铣床', 2, "
             "1, 9000, 0, 9000, 0, '2024-02-10', 0, 60, 800, 0)",
             "SELECT count(*) FROM GDZCgzl", 0}),
        {"asset workload: a value typed for a card deleted meanwhile",
         {kWorkloadCard, kWorkload},
         workloadConfirmed,
         "DELETE FROM GDZCgzl; DELETE FROM GDZCDJB",
         "SELECT count(*) FROM GDZCgzl",
         0,
         kMoved},
        {"asset workload: a value typed over the month's value another workstation typed meanwhile replaces it",
         {kWorkloadCard, kWorkload},
         workloadConfirmed,
         "UPDATE GDZCgzl SET GongZuoLiang = 60, CaoZuoYuan = '乙'",
         "SELECT CAST(GongZuoLiang AS INTEGER) FROM GDZCgzl",
         45,
         QString()},
        {"asset card: a delete of one whose number a new card took while asked",
         {kCard},
         assetCardDelete,
         kCardReplaced,
         "SELECT Name FROM GDZCDJB",
         QStringLiteral("铣床"),
         kMoved},
        {"asset card: a delete of one deleted while asked",
         {kCard},
         assetCardDelete,
         "DELETE FROM GDZCDJB WHERE BianHao = '00000001'",
         "SELECT count(*) FROM GDZCDJB",
         0,
         assets::AssetListStore::goneRefusal(QStringLiteral("00000001"))},
        {"asset card: a delete of one moved to another store while asked",
         {kCard},
         assetCardDelete,
         "UPDATE GDZCDJB SET CunFangDD = '二号库' WHERE BianHao = '00000001'",
         "SELECT CunFangDD FROM GDZCDJB",
         QStringLiteral("二号库"),
         kMoved},
        qm::testing::changedAndKeyTaken({kCard, kDisposal}, disposalRedone,
                                        assets::AssetCardStore::changedMessage(QStringLiteral("00000001")),
                                        {"asset disposal: a redo over one redone meanwhile",
                                         "UPDATE GDZCjianshao SET JianShaoFF = 43", "SELECT JianShaoFF FROM GDZCjianshao", 43},
                                        {"asset disposal: a redo over one deleted and recorded again on another date meanwhile",
                                         "DELETE FROM GDZCjianshao; INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, "
                                         "CaoZuoYuan) VALUES ('00000001', '2024-05-31', 41, '丙')",
                                         "SELECT CaoZuoYuan FROM GDZCjianshao", QStringLiteral("丙")}),
        qm::testing::changedAndKeyTaken(
            {"DELETE FROM GDZCzhejiu", kDueCard},
            [](db::Connection& a, const Meanwhile& meanwhile) { return depreciationStored(a, meanwhile); }, QString(),
            {"depreciation: a run stored after another workstation corrected a due card's cost",
             "UPDATE GDZCDJB SET YuanZhi = 6000, JingZhi = 6000", "SELECT CAST(JZ AS INTEGER) FROM GDZCzhejiu", 5900},
            {"depreciation: a run stored after another workstation's new card took a deleted one's number",
             "DELETE FROM GDZCDJB; INSERT INTO GDZCDJB (BianHao, LeiBieID, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, "
             "YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, GDZCSUB) VALUES ('00000001', 1, '铣床', 1, 1, 3000, 0, 3000, 0, "
             "'2024-02-10', 0, 60, 0)",
             "SELECT CAST(JZ AS INTEGER) FROM GDZCzhejiu", 2950}),
    };
}

// What the rows write, emptied before each.
const char* const kEmptied[] = {"GDZCDJB", "GDZCgzl", "GDZClbb", "GDZCbddm", "Category", "GDZCjianshao", "GDZCzhejiu"};

// Adds nothing to the base; it gives the cases a suite name of their own for the instantiation
// below.
class AssetsStaleEditsTest : public qm::testing::StaleEditsTest {};

// One test runs the whole table. Rows with an empty expected message check the opposite of a
// refusal: that the write is accepted and works from current data.
TEST_P(AssetsStaleEditsTest, EveryEditRefusesARecordMovedSinceItsRead)
{
    // The rows reuse the same keys, such as card 00000001 and ID 1, so a table that a new row
    // writes belongs in kEmptied too. Otherwise its leftovers would collide with the next row's
    // set-up.
    run(staleRows(), kEmptied);
}

// A TEST_P suite runs nothing until it is instantiated; this line supplies the engines.
QM_INSTANTIATE_ENGINES(AssetsStaleEditsTest);

} // namespace
} // namespace qm::assets
