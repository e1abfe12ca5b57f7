/*
 * Tests the document control on its own: what a fresh control holds, how a bill type's template
 * lays it out, how it loads a stored document, and how its pickers and Alt keys work. Most tests
 * follow one path: write the template's settings, create the control, bind it by setting the type
 * code, then load a document or start one and read the boxes and grids by object name. Settings
 * have to be written before the code is set, since binding is what reads them. A recording host
 * and scripted pickers stand in for the surroundings and show what the control asked for and how
 * often.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "platform/testing/UncutTexts.h"
#include "documents/control/DocumentHost.h"
#include "documents/control/DocumentPickers.h"
#include "documents/control/yingSK.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "documents/tests/ScriptedDocumentPickers.h"
#include "platform/ui/FlexGrid.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <deque>
#include <stdexcept>

namespace qm::documents {
namespace {

// Keeps each code it is asked to refresh with, in order, so a test can see repeated requests as
// well as the codes themselves.
class CountingHost final : public DocumentHost {
public:
    void RefreshDJ(const QString& Mbbh) override { codes << Mbbh; }
    QStringList codes;
};

using ScriptedPickers = testing::ScriptedDocumentPickers;

// A sales-bill control with one dimension slot a side.
const DocumentKind& oneSlotKind()
{
    // Built once from a copy of the sales kind, which itself stays unchanged; being static, it
    // outlives the controls that are given a reference to it.
    static const DocumentKind kind = [] {
        DocumentKind k = DocumentKind::salesBill();
        k.slotCount = 1;
        return k;
    }();
    return kind;
}

// Makes the limit on dimensions reachable with two of them.
class OneSlotControl : public DocumentControlBase {
public:
    OneSlotControl() : DocumentControlBase(oneSlotKind(), nullptr) {}
};

class DocumentControlTest : public testing::DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        gWorkDate = QDate(2024, 3, 15);
        addType(QStringLiteral("1001"), QStringLiteral("销售单"));
        addType(QStringLiteral("1002"), QStringLiteral("批发单"));
    }
    void setTemplate(const QString& code, const QString& assignments)
    {
        // The assignments go into the statement as SQL text, so callers pass column names and
        // quoted literals; only the code is bound.
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE jxcPiaojuLX SET ") + assignments + QStringLiteral(" WHERE Code = ?"), {code});
    }
    template <class W>
    static W& part(QWidget& control, const char* name)
    {
        // Throws with the object name instead of returning a reference through null, so a missing
        // widget fails the test by name.
        W* w = control.findChild<W*>(QString::fromLatin1(name));
        if (!w)
            throw std::logic_error(name);
        return *w;
    }
    static QString text(QWidget& control, const char* name) { return part<QLineEdit>(control, name).text(); }
};

TEST_P(DocumentControlTest, ACreatedControlHoldsOneEmptyLineAndTheBusinessDate)
{
    yingSK c;
    EXPECT_EQ(c.DetailCount(), 1);
    EXPECT_EQ(c.PingZhong(1), QString());
    // Lines are numbered from 1, and asking past the last one throws instead of giving an empty
    // text. A dimension slot of 51 is refused in the same way, on the header and on a line.
    EXPECT_THROW(c.PingZhong(2), std::out_of_range);
    EXPECT_THROW(c.P_FZHS(51), std::out_of_range);
    EXPECT_THROW(c.C_FZHSID(1, 51), std::out_of_range);
    EXPECT_EQ(text(c, "TxtHjSL"), QStringLiteral("0.00"));
    EXPECT_EQ(text(c, "TxtHjJE"), QStringLiteral("0.00"));
    EXPECT_EQ(text(c, "LblPiaojuH"), QString());
    EXPECT_EQ(c.DanjuDate(), QDate(2024, 3, 15));
    EXPECT_EQ(text(c, "tMbBh"), QStringLiteral("未选模板..."));
    auto& grid = part<ui::FlexGrid>(c, "MxGrid");
    EXPECT_EQ(grid.cols(), 10);
    EXPECT_EQ(grid.textMatrix(0, 5), QStringLiteral("盈亏量"));
    // With a single line there is nowhere to move it.
    EXPECT_FALSE(part<QToolButton>(c, "FLMove(0)").isEnabled());
}

TEST_P(DocumentControlTest, EachChangeOfTheCodeBindsOnceAndAsksTheHost)
{
    setTemplate(QStringLiteral("1001"), QStringLiteral("WLDW = 1, wldw_dir = NULL, Quantity = 1, Unit = '吨'"));
    yingSK c;
    CountingHost host;
    c.setHost(&host);
    c.setMbbianhao(QStringLiteral("1001"));
    // Setting the code it already has is no change: the host hears of 1001 once.
    c.setMbbianhao(QStringLiteral("1001"));
    EXPECT_EQ(host.codes, QStringList{"1001"});
    EXPECT_EQ(part<QLabel>(c, "LblpzBT").text(), QStringLiteral("销售单"));
    EXPECT_EQ(gDocTitle, QStringLiteral("应收单(销售单)"));
    EXPECT_TRUE(c.PZwldw()) << "a Null placement puts the partner on the lines";
    EXPECT_FALSE(c.wldw());
    EXPECT_TRUE(c.Quantity());
    EXPECT_EQ(text(c, "TxtFZHS_SL"), QStringLiteral("0"));
    // Binding replaces the 0.00 of a fresh control with an empty total.
    EXPECT_EQ(text(c, "TxtHjSL"), QString());

    // The empty code counts as a change too, so coming back to 1001 asks the host again.
    c.setMbbianhao(QString());
    c.setMbbianhao(QStringLiteral("1001"));
    EXPECT_EQ(host.codes, (QStringList{"1001", "", "1001"}));
    EXPECT_TRUE(c.PZwldw()) << "an unknown code keeps the layout";

    // Two more requests reach the host on cancelling, taking the count from three to five.
    c.CancelEdit();
    EXPECT_EQ(host.codes.size(), 5);
}

TEST_P(DocumentControlTest, AuditModeBelongsToTheControlNotToTheProcess)
{
    yingSK audit;
    CountingHost auditHost;
    audit.setHost(&auditHost);
    // Set before the code, so that the title bound next carries the audit mark.
    audit.setAuditMode(true);
    audit.setMbbianhao(QStringLiteral("1001"));
    EXPECT_EQ(part<QLabel>(audit, "LblpzBT").text(), QStringLiteral("销售单(审核)"));
    EXPECT_TRUE(part<QToolButton>(audit, "UComMB").isHidden());
    EXPECT_FALSE(part<QDateEdit>(audit, "DTPzdrq").isEnabled());
    // An audit control binds its template without asking the host to refresh.
    EXPECT_TRUE(auditHost.codes.isEmpty());

    // The global is on while the second control is created and bound, which would show if the
    // control took its mode from there; it is put back before the expectations.
    gDJAuditMode = true;
    yingSK entry;
    CountingHost entryHost;
    entry.setHost(&entryHost);
    entry.setMbbianhao(QStringLiteral("1001"));
    gDJAuditMode = false;
    EXPECT_EQ(entryHost.codes, QStringList{"1001"});
    EXPECT_FALSE(part<QToolButton>(entry, "UComMB").isHidden());
    EXPECT_EQ(part<QLabel>(entry, "LblpzBT").text(), QStringLiteral("销售单"));
}

TEST_P(DocumentControlTest, AltLettersAskForTheHostsCommands)
{
    yingSK c;
    QStringList raised;
    QObject::connect(&c, &DocumentControlBase::CommandRequest, [&raised](QString& key) { raised << key; });
    struct Case {
        const char* name;
        int key;
        int shift;
        const char* number;
        const char* expected;
    };
    // The shift value is a bit mask, 1 for Shift, 2 for Ctrl and 4 for Alt, and only exactly 4
    // counts: 5 and 6 raise nothing. For Alt+S the number decides, where "?" means a new document
    // and anything else, even an empty number, a stored one.
    const Case cases[] = {
        {"Alt+A", 'A', 4, "", "add"},
        {"Alt+S on a new document", 'S', 4, "?", "add_sav"},
        {"Alt+S on a stored one", 'S', 4, "XS-1", "edi_sav"},
        {"Alt+S with no number", 'S', 4, "", "edi_sav"},
        {"Alt+Q", 'Q', 4, "", "Query"},
        {"Alt+Shift+A", 'A', 5, "", nullptr},
        {"Ctrl+Alt+A", 'A', 6, "", nullptr},
        {"Alt+B", 'B', 4, "", nullptr},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        raised.clear();
        part<QLineEdit>(c, "LblPiaojuH").setText(QString::fromLatin1(t.number));
        // Passed by reference: the control sets it to 0 when it has used the key and leaves it
        // alone otherwise.
        int key = t.key;
        c.FunctionKey(key, t.shift);
        EXPECT_EQ(raised, t.expected ? QStringList{QString::fromLatin1(t.expected)} : QStringList());
        EXPECT_EQ(key, t.expected ? 0 : t.key);
    }
}

TEST_P(DocumentControlTest, AStoredDocumentShowsItsLinesAndNoneOfThePreviousOnes)
{
    // A placement of 1 puts the bank account on the header, 0 puts the project on the lines.
    setTemplate(QStringLiteral("1001"), QStringLiteral("YHkm = 1, yhkm_dir = 1, xmhs = 1, xmhs_dir = 0"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (3, '一号工程'), (4, '二号工程')"));
    addDocument(true, 1, QStringLiteral("1001"), QStringLiteral("XS-1"));
    addDocument(true, 2, QStringLiteral("1001"), QStringLiteral("XS-2"));
    // Three things to tell apart on loading: the account name saved with the document, an auditor
    // left beside a mark of 0, and a maker with blanks around the name, which are trimmed.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET YHKM_ID = '100201', YHkm_mc = '旧名', ShengHe = 0, "
                       "ShengHeRen = 'boss[老板]', LoginUser = ' demo[演示] ' WHERE AutoNum = 1"));
    // Inserted as 3, 1, 2, so the order shown has to come from RowCounts. The totals are 3 x 1.5 =
    // 4.5 and 3 x 2.25 = 6.75.
    for (const auto& [row, goods, project] : {std::tuple{3, "丙", 4}, std::tuple{1, "甲", 3}, std::tuple{2, "乙", 4}})
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong, ShuLiang, jine, xmhs) "
                           "VALUES (1, ?, ?, 1.5, 2.25, ?)"),
            {row, QString::fromUtf8(goods), project});
    yingSK c;
    c.setMbbianhao(QStringLiteral("1001"));
    c.SetDisplayDanJu(1);
    ASSERT_EQ(c.DetailCount(), 3);
    EXPECT_EQ((QStringList{c.PingZhong(1), c.PingZhong(2), c.PingZhong(3)}), (QStringList{"甲", "乙", "丙"}));
    EXPECT_TRUE(c.PZxmhs());
    EXPECT_EQ(c.PZItem(1), 3);
    EXPECT_EQ(text(c, "TxtFZHS_XM"), QStringLiteral("一号工程")) << "the boxes show line 1, not the last";
    EXPECT_EQ(text(c, "TxtHjSL"), QStringLiteral("4.5"));
    EXPECT_EQ(text(c, "TxtHjJE"), QStringLiteral("6.75"));
    EXPECT_EQ(c.yhkmmc(), QStringLiteral("旧名"));
    EXPECT_EQ(part<ui::FlexGrid>(c, "PJHSGrid").textMatrix(1, 1), QStringLiteral("旧名"));
    for (const char* grid : {"PJHSGrid", "FZHSGrid"})
        EXPECT_EQ(qm::testing::cutTexts(part<ui::FlexGrid>(c, grid), {0}), QStringList())
            << grid << ": the headings and the dimensions' names show whole";
    EXPECT_EQ(c.SHR(), QString()) << "not audited: no auditor, whatever ShengHeRen holds";
    EXPECT_EQ(c.ZhiDanRen(), QStringLiteral("demo[演示]"));

    // Key 0 stands for no document: the grid falls back to its heading row while the header boxes
    // keep their values.
    c.SetDisplayDanJu(0);
    EXPECT_EQ(part<ui::FlexGrid>(c, "MxGrid").rows(), 1);
    EXPECT_EQ(text(c, "LblPiaojuH"), QStringLiteral("XS-1")) << "no document: the header stays";

    c.SetDisplayDanJu(2);
    EXPECT_EQ(c.DetailCount(), 0) << "a document without lines shows none of the one before";
    EXPECT_EQ(text(c, "TxtHjJE"), QStringLiteral("0"));
}

TEST_P(DocumentControlTest, TooManyDimensionsRefuseTheTemplate)
{
    addDimension(QStringLiteral("dima"), QStringLiteral("甲"));
    addDimension(QStringLiteral("dimb"), QStringLiteral("乙"));
    setTemplate(QStringLiteral("1001"), QStringLiteral("dima = 1, dima_dir = 1"));
    setTemplate(QStringLiteral("1002"), QStringLiteral("dima = 1, dima_dir = 1, dimb = 1, dimb_dir = 1"));
    // Template 1001 fills the single slot and 1002 needs two, so the second binding is refused
    // with a message and the dimension and name of the first remain.
    OneSlotControl c;
    c.setMbbianhao(QStringLiteral("1001"));
    c.setMbbianhao(QStringLiteral("1002"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("单据模板 [1002] 的辅助核算超过 1 项，不能使用！"));
    EXPECT_EQ(c.P_FZHSCount(), 1) << "bound as an unknown code: the previous layout stays";
    EXPECT_EQ(c.P_FZHSLX(1), QStringLiteral("dima"));
    EXPECT_EQ(text(c, "tMbMc"), QStringLiteral("销售单"));
}

TEST_P(DocumentControlTest, PickersAskOnlyInEditStateAndStoreWhatWasChosen)
{
    setTemplate(QStringLiteral("1001"), QStringLiteral("DDlr = 1, DDcode = '1002', DDName = '批发单', YHkm = 1, "
                                                       "yhkm_dir = 1, WLDW = 1, wldw_dir = 1"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Detail) "
                                                     "VALUES ('100201', '100201', '工行', '银行存款\\工行', 1)"));
    // The database gives out this key, so it is read back to be offered as the picker's answer.
    const QString bankId = QString::number(number(QStringLiteral("SELECT ID FROM Category WHERE Code = '100201'")));
    ScriptedPickers pickers;
    yingSK c;
    c.setPickers(pickers);
    c.setMbbianhao(QStringLiteral("1001"));

    c.PJ_wldw_DblClick();
    c.TxtFZHS_YJBH_DblClick();
    EXPECT_TRUE(pickers.asked.isEmpty()) << "browse state opens nothing";

    c.AddNewDanju(gWorkDate);
    pickers.asked.clear(); // the walk over the empty values, found nothing
    // Answers are taken in the order of the questions, partner, basis, then bank account. Each
    // holds a key, a name and, for the account, a code.
    pickers.items = {{QStringLiteral("7"), QStringLiteral("东方公司"), {}},
                     {QStringLiteral("5"), QStringLiteral("XS-9"), {}},
                     {bankId, QStringLiteral("银行存款\\工行"), QStringLiteral("100201")}};
    c.PJ_wldw_DblClick();
    c.TxtFZHS_YJBH_DblClick();
    auto& pjhs = part<ui::FlexGrid>(c, "PJHSGrid");
    // Found by its name, because the row of a dimension depends on what the template uses.
    pjhs.setRow(DocumentControlBase::GridFin(pjhs, QStringLiteral("银行科目"), 0));
    c.PJHSGrid_DblClick();
    c.TxtFZHS_CKMC_DblClick(); // the warehouse is not used: nothing opens
    EXPECT_EQ(pickers.asked, (QStringList{"IDWldw||往来核算", "jxcXiaoShouMaster|1002|销售收款", "Category||银行科目"}));
    EXPECT_EQ(c.wldw_ID(), 7);
    EXPECT_EQ(text(c, "PJ_wldw"), QStringLiteral("东方公司"));
    EXPECT_EQ(c.YJbianhao(), QStringLiteral("XS-9")) << "the basis keeps its number, not its key";
    // The account is kept by its code, although the picker's answer also carried the table key.
    EXPECT_EQ(c.yhkm_ID(), QStringLiteral("100201"));
    EXPECT_EQ(c.yhkmmc(), QStringLiteral("银行存款\\工行"));

    pickers.asked.clear();
    // Choosing another type rebinds the control; the question itself carries the current code,
    // 1001.
    pickers.billType = BillTypeChoice{QStringLiteral("1002"), QStringLiteral("批发单")};
    c.UComMB_Click();
    EXPECT_EQ(pickers.asked, QStringList{"YSF|jxcPiaojuLX.type = '1'|1001"});
    EXPECT_EQ(c.Mbbh(), QStringLiteral("1002"));
}

TEST_P(DocumentControlTest, LinePickersStoreOnTheCurrentLine)
{
    // Comes before the template, whose settings name the columns of this dimension.
    addDimension(QStringLiteral("dimdept"), QStringLiteral("部门"));
    setTemplate(QStringLiteral("1001"), QStringLiteral("YHkm = 1, yhkm_dir = 0, dimdept = 1, dimdept_dir = 0"));
    addDocument(true, 1, QStringLiteral("1001"), QStringLiteral("XS-1"));
    // Made by the signed-in user and dated in the working month, so that editing is allowed.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET LoginUser = 'demo[演示]', danjuDate = ? WHERE AutoNum = 1"),
        {QDate(2024, 3, 1)});
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong) VALUES (1, 1, '甲'), (1, 2, '乙')"));
    ScriptedPickers pickers;
    yingSK c;
    c.setPickers(pickers);
    c.setMbbianhao(QStringLiteral("1001"));
    c.SetDisplayDanJu(1);
    ASSERT_TRUE(c.EditDanju(true));
    auto& lines = part<ui::FlexGrid>(c, "MxGrid");
    lines.setRow(2);
    pickers.asked.clear(); // the walk over line 1's empty values, found nothing
    // Key 12 and code 100201 differ on purpose: the line has to keep the second.
    pickers.items = {{QStringLiteral("12"), QStringLiteral("银行存款\\工行"), QStringLiteral("100201")},
                     {QStringLiteral("4"), QStringLiteral("销售部"), {}}};
    c.TxtFZHS_YH_DblClick();
    auto& dims = part<ui::FlexGrid>(c, "FZHSGrid");
    dims.setRow(1);
    c.FZHSGrid_DblClick();
    EXPECT_EQ(pickers.asked, (QStringList{"Category||银行科目", "dimdept||部门"}));
    EXPECT_EQ(c.pzyhkm_ID(2), QStringLiteral("100201")) << "a line keeps the code of the picker's code column";
    EXPECT_EQ(c.pzYHkm_mc(2), QStringLiteral("银行存款\\工行"));
    EXPECT_EQ(text(c, "TxtFZHS_YH"), QStringLiteral("100201"));
    EXPECT_EQ(c.C_FZHSID(2, 1), 4);
    EXPECT_EQ(c.C_FZHSLX(2, 1), QStringLiteral("dimdept"));
    EXPECT_EQ(c.C_FZHSID(1, 1), 0) << "line 1 is untouched";
    EXPECT_EQ(dims.textMatrix(1, 1), QStringLiteral("销售部"));
}

TEST_P(DocumentControlTest, GridFinFindsTheFirstExactName)
{
    ui::FlexGrid grid;
    grid.setCols(3);
    grid.setRows(1);
    // A grid holding nothing but its title row. Zero is the answer for "not found", so row 0 must
    // not count as a match.
    EXPECT_EQ(DocumentControlBase::GridFin(grid, QString(), 0), 0) << "the title row is never searched";
    grid.setRows(5);
    grid.setTextMatrix(2, 0, QStringLiteral("部门"));
    grid.setTextMatrix(4, 0, QStringLiteral("部门"));
    // Rows 2 and 4 hold the same name and the upper one wins; a trailing blank in the name sought
    // is enough to find nothing.
    EXPECT_EQ(DocumentControlBase::GridFin(grid, QStringLiteral("部门"), 0), 2);
    EXPECT_EQ(DocumentControlBase::GridFin(grid, QStringLiteral("部门 "), 0), 0);
}

} // namespace

QM_INSTANTIATE_WIDGET_SUITE(DocumentControlTest);

} // namespace qm::documents
