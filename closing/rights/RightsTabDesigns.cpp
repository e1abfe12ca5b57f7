/*
 * Fills in one RightsTabDesign value per tab; nothing here touches a widget or the database. Three
 * local builders hold what similar tabs share (accounts, users, bill types), and the public
 * functions call one of them, then set the wording and any further columns. The dimension tab is
 * built on its own because its two grids differ beyond the first two columns. Cell positions tie
 * the parts together: the carried cells plus the added ones must line up with the chosen grid's
 * columns.
 */
#include "closing/rights/RightsTabDesigns.h"

#include "closing/rights/ItemCodes.h"

namespace qm::closing {

namespace {

// The names follow the pattern name(index), so "cmdCate" gives cmdCate(0), cmdCate(1) and
// cmdCate(2), in the order ">", ">>", "<" that RightsTab::moveClicked counts in.
std::array<QString, 3> buttonArray(const char* name)
{
    return {QStringLiteral("%1(0)").arg(QLatin1String(name)), QStringLiteral("%1(1)").arg(QLatin1String(name)),
            QStringLiteral("%1(2)").arg(QLatin1String(name))};
}

RightsTabDesign accountTab(const char* combo, const char* k, const char* j, const char* buttons)
{
    // One column list serves both grids, so an account looks the same on either side. The third
    // column has width 0 but its cell is still part of the entry and is stored with the grant.
    const QVector<EntryTable::Column> columns{entryColumn(0, QStringLiteral("科目代码"), 1000),
                                              entryColumn(1, QStringLiteral("科目名称"), 4000),
                                              entryColumn(2, QStringLiteral("往来"), 0)};
    RightsTabDesign d;
    d.comboName = QLatin1String(combo);
    d.candidateName = QLatin1String(k);
    d.candidateColumns = columns;
    d.chosenName = QLatin1String(j);
    d.chosenColumns = columns;
    d.buttonNames = buttonArray(buttons);
    d.noneToAdd = QStringLiteral("没有要增加的科目");
    d.noneToRemove = QStringLiteral("没有要移除的科目");
    // The default of 2 would lose the 往来 cell when an account changes grids; with 3, a "1" there
    // arrives in the other grid unchanged.
    d.carried = 3;
    return d;
}

// Takes the three button names ready made, because those of the user tabs do not follow the
// indexed pattern of buttonArray.
RightsTabDesign editorTab(const char* combo, const char* k, const char* j, std::array<QString, 3> buttons, int codeWidth,
                          int nameWidth)
{
    const QVector<EntryTable::Column> columns{entryColumn(0, QStringLiteral("人员工号"), codeWidth),
                                              entryColumn(1, QStringLiteral("人员姓名"), nameWidth)};
    RightsTabDesign d;
    d.comboName = QLatin1String(combo);
    d.candidateName = QLatin1String(k);
    d.candidateColumns = columns;
    d.chosenName = QLatin1String(j);
    d.chosenColumns = columns;
    d.buttonNames = std::move(buttons);
    d.noneToAdd = QStringLiteral("没有要增加的人员");
    d.noneToRemove = QStringLiteral("没有要移除的人员");
    // On these tabs ">" and "<" move the current entry only, and the receiving grid keeps the
    // order in which entries arrive.
    d.bySelection = false;
    d.sorted = false;
    return d;
}

RightsTabDesign billTypeTab(const char* combo, const char* k, const char* j, const char* buttons, int nameWidth)
{
    RightsTabDesign d;
    d.comboName = QLatin1String(combo);
    d.candidateName = QLatin1String(k);
    d.candidateLabel = QStringLiteral("待选单据类型");
    d.candidateColumns = {entryColumn(0, QStringLiteral("单据类型代码"), 1200),
                          entryColumn(1, QStringLiteral("单据类型名称"), nameWidth)};
    d.chosenName = QLatin1String(j);
    d.chosenLabel = QStringLiteral("已选单据类型");
    // The chosen grid starts with the same two columns. Callers append theirs from cell 2 onwards
    // to this copy, which leaves the candidates at two.
    d.chosenColumns = d.candidateColumns;
    d.buttonNames = buttonArray(buttons);
    d.noneToAdd = QStringLiteral("没有要增加的类型");
    d.noneToRemove = QStringLiteral("没有要移除的类型");
    return d;
}

} // namespace

RightsTabDesign RightsTabDesigns::voucherAccounts()
{
    RightsTabDesign d = accountTab("cbUser", "PZGridK", "PZGridJ", "cmdCate");
    d.caption = QStringLiteral("凭证科目权限");
    d.title = QStringLiteral("凭证制单科目权限管理");
    d.hint = QStringLiteral("指定用户录入会计凭证时可以并且只可以使用已选中的会计科目。");
    d.candidateLabel = QStringLiteral("待选科目明细");
    d.chosenLabel = QStringLiteral("已选科目明细");
    return d;
}

RightsTabDesign RightsTabDesigns::bookAccounts()
{
    RightsTabDesign d = accountTab("CbZBQX", "ZBGridK", "ZBGridJ", "cmdZBcate");
    d.caption = QStringLiteral("账薄科目权限");
    d.title = QStringLiteral("账本查询科目权限管理");
    d.hint = QStringLiteral("指定用户可以并且只可以查看已选中的会计科目对应的相关帐目。");
    d.candidateLabel = QStringLiteral("待选明细科目");
    d.chosenLabel = QStringLiteral("已选明细科目");
    return d;
}

RightsTabDesign RightsTabDesigns::voucherEditors()
{
    RightsTabDesign d = editorTab(
        "cbPZUser", "EditPZK", "EditPZJ",
        {QStringLiteral("cmdPZuserAdd"), QStringLiteral("cmdPZuserAddAll"), QStringLiteral("cmdPZuserClear")}, 1000, 2000);
    d.caption = QStringLiteral("凭证编辑权限");
    d.title = QStringLiteral("凭证修改权限管理");
    d.hint = QStringLiteral("指定用户可以对已选人员制作的会计凭证进行修改，修改后凭证的制单人就变成了自己。");
    d.candidateLabel = QStringLiteral("待选人员");
    d.chosenLabel = QStringLiteral("已选人员");
    return d;
}

RightsTabDesign RightsTabDesigns::billTypesMade()
{
    RightsTabDesign d = billTypeTab("cbDJuser", "DJGridK", "DJGridJ", "cmdDJLx", 2500);
    d.caption = QStringLiteral("单据制单权限");
    d.title = QStringLiteral("单据制单权限管理");
    d.hint = QStringLiteral("指定用户可以对已选中单据类型进行制单操作。");
    d.chosenColumns << entryColumn(2, QStringLiteral("制单首选"), 1000);
    // One cell holding an empty text, not an empty list: with the two carried cells it makes the
    // three that the columns need. A newly added type therefore starts without the preferred mark.
    d.addedCells = d.addedAllCells = {QString()};
    return d;
}

RightsTabDesign RightsTabDesigns::documentEditors()
{
    RightsTabDesign d = editorTab(
        "cbDJEdit", "EditDJK", "EditDJJ",
        {QStringLiteral("cmdDJuserAdd"), QStringLiteral("cmdDJuseraddAll"), QStringLiteral("cmdDJuserClear")}, 1200, 2500);
    d.caption = QStringLiteral("单据编辑权限");
    d.title = QStringLiteral("单据编辑权限管理");
    d.hint = QStringLiteral("指定用户可以对已选人员制作的单据进行修改，修改后该单据的制单人将变成了自己。");
    d.candidateLabel = QStringLiteral("待选单据制单人员");
    d.chosenLabel = QStringLiteral("已选单据制单人员");
    return d;
}

RightsTabDesign RightsTabDesigns::billTypesAudited()
{
    RightsTabDesign d = billTypeTab("CbDJsh", "DJSHK", "DJSHJ", "cmdSHDJLx", 2000);
    d.caption = QStringLiteral("单据审核权限");
    d.title = QStringLiteral("单据审核权限管理");
    d.hint = QStringLiteral("指定用户可以对已选中单据类型对应的制单人员所制单据进行审核操作。");
    d.chosenColumns << entryColumn(2, QStringLiteral("已有待审"), 800) << entryColumn(3, QStringLiteral("待审人员列表"), 0);
    // A new type starts with the flag 否 and an empty list, in cells 2 and 3, where
    // RightsTab::shownList looks for them. An added entry thus reads code, name, 否, empty.
    d.addedCells = d.addedAllCells = {QStringLiteral("否"), QString()};
    return d;
}

RightsTabDesign RightsTabDesigns::dimensions()
{
    RightsTabDesign d;
    d.caption = QStringLiteral("辅助核算权限");
    d.title = QStringLiteral("辅助核算权限管理");
    d.hint = QStringLiteral("指定用户可以在已选中辅助核算类型对应的核算项目内进行受限操作。"
                            "辅助核算类型未选中或未有选中核算项目时，该辅助核算不受限制。");
    d.comboName = QStringLiteral("cbFZHS");
    d.candidateName = QStringLiteral("FZHSQXK");
    d.candidateLabel = QStringLiteral("待选核算类型");
    d.candidateColumns = {entryColumn(0, QStringLiteral("辅助核算代码"), 1200),
                          entryColumn(1, QStringLiteral("辅助核算名称"), 2000), entryColumn(2, QStringLiteral("往来"), 0)};
    d.chosenName = QStringLiteral("FZHSQXJ");
    d.chosenLabel = QStringLiteral("已选核算类型");
    // Cell 2 means something else here than among the candidates: 已有限定 instead of 往来. The default
    // of two carried cells keeps the 往来 value from landing under the flag. The last column also
    // goes through ItemCodes::keptItems, which lets the grid hand out the list as item ids beside
    // its text.
    d.chosenColumns = {entryColumn(0, QStringLiteral("辅助核算代码"), 1200), entryColumn(1, QStringLiteral("辅助核算名称"), 2000),
                       entryColumn(2, QStringLiteral("已有限定"), 800),
                       entryColumn(3, QStringLiteral("限定项目列表"), 0, &ItemCodes::keptItems)};
    d.buttonNames = buttonArray("cmdFZHSLx");
    d.noneToAdd = QStringLiteral("没有要增加的类型");
    d.noneToRemove = QStringLiteral("没有要移除的类型");
    // The two buttons differ in the flag cell: ">" leaves it empty, ">>" writes 否. Neither is 是,
    // the mark of a dimension that has a list.
    d.addedCells = {QString(), QString()};
    d.addedAllCells = {QStringLiteral("否"), QString()};
    return d;
}

} // namespace qm::closing
