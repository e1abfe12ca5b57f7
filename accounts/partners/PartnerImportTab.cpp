/*
 * Connects to an outside partner source, shows its partners in a grid for searching and importing,
 * and maintains the source's partner types in a frame laid over the tab. load() prepares the type
 * list and an empty grid; connecting then opens the component and fills WBGrid, whose cells
 * searching and importing read back as text. Changes to types go to PartnerTypes first, and the
 * type grid is changed only once the store has accepted them. An edit has to begin with
 * editType(), because saveType() hands on the m_readType that it leaves behind.
 */
#include "accounts/partners/PartnerImportTab.h"

#include "accounts/partners/CustomerDataComponent.h"
#include "common/lists/RecordTable.h"
#include "core/ColumnLimit.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::accounts {

namespace {
// The values are both indexes into CMDwbdr and arguments of CMDwbdr_Click(), so their order has to
// match the captions array in the constructor.
enum Wbdr { FindButton = 0, ImportOne = 1, ImportRun = 2, ConnectButton = 3, TypesButton = 4 };
const QString kLogHead = QStringLiteral("导入信息\n");

template <class Row>
auto importText(QString Row::*field)
{
    // The lambda captures only the member pointer, never a row, so one static table can serve
    // every fill of the grid.
    return [field](const Row& r) { return core::GridCell(r.*field); };
}

using OutsideTable = common::RecordTable<OutsidePartner>;

// The widths are the grid's shares (see resetWBGrid).
const OutsideTable& outsideTable()
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Built on the first call and shared from then on. The column order matters elsewhere:
    // findOutside() and importRows() read column 0 as the code and column 1 as the name.
    static const OutsideTable kTable({
        OutsideTable::laid(QStringLiteral("代 码"), -1, importText(&OutsidePartner::code), left),
        OutsideTable::laid(QStringLiteral("名 称"), -1, importText(&OutsidePartner::name), left),
    });
    return kTable;
}

using TypeTable = common::RecordTable<PartnerType>;

const TypeTable& typeTable()
{
    // The four columns stand in the same order as the Text2 boxes; setTypeBoxes(), deleteType()
    // and gridTypes() address them by number, so a reordering here has to be made there too.
    static const TypeTable kTable({
        TypeTable::laid(QStringLiteral("往来单位类型"), -1, importText(&PartnerType::userLB)),
        TypeTable::laid(QStringLiteral("对应数据库表名"), -1, importText(&PartnerType::table)),
        TypeTable::laid(QStringLiteral("助记符对应字段"), -1, importText(&PartnerType::codeField)),
        TypeTable::laid(QStringLiteral("名称对应字段"), -1, importText(&PartnerType::nameField)),
    });
    return kTable;
}
} // namespace

PartnerImportTab::PartnerImportTab(QWidget* parent) : QWidget(parent)
{
    auto* sourceLabel = new QLabel(QStringLiteral("外部单位数据源:"), this);
    sourceLabel->setObjectName(QStringLiteral("Lblwbdr_0"));
    ComboWbdr = new QComboBox(this);
    ComboWbdr->setObjectName(QStringLiteral("ComboWbdr"));
    // currentIndexChanged also fires when code moves the index, not just when the user picks an
    // entry.
    connect(ComboWbdr, &QComboBox::currentIndexChanged, this, ui::guarded(this, [this] { ComboWbdr_Click(); }));
    const char16_t* captions[] = {u"查找", u"导入指定记录", u"从指定连续导入", u"连接", u"数据源表设置"};
    for (int i = 0; i < 5; ++i) {
        CMDwbdr[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        CMDwbdr[i]->setObjectName(QStringLiteral("CMDwbdr_%1").arg(i));
        // The index is captured by value, so each button keeps its own number after the loop ends.
        connect(CMDwbdr[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { CMDwbdr_Click(i); }));
    }
    WBGrid = new ui::FlexGrid(this);
    WBGrid->setObjectName(QStringLiteral("WBGrid"));
    WBGrid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    auto* findLabel = new QLabel(QStringLiteral("查找代码:"), this);
    findLabel->setObjectName(QStringLiteral("Lblwbdr_1"));
    Txtwbdr = new QLineEdit(this);
    Txtwbdr->setObjectName(QStringLiteral("Txtwbdr"));
    connect(Txtwbdr, &QLineEdit::textChanged, this, ui::guarded(this, [this] { Txtwbdr_Change(); }));
    // Enter in the search box only moves the focus to the find button; the search itself runs when
    // that button is pressed.
    connect(Txtwbdr, &QLineEdit::returnPressed, this, ui::guarded(this, [this] { CMDwbdr[FindButton]->setFocus(); }));
    Chkwbdr = new QCheckBox(QStringLiteral("动态查找"), this);
    Chkwbdr->setObjectName(QStringLiteral("Chkwbdr"));
    TxtWbdrXX = new QPlainTextEdit(this);
    TxtWbdrXX->setObjectName(QStringLiteral("TxtWbdrXX"));
    TxtWbdrXX->setReadOnly(true);
    TxtWbdrXX->setPlainText(kLogHead);

    Frame1 = new QGroupBox(QStringLiteral("外部单位类别对应表"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    WBdwLBGrid = new ui::FlexGrid(Frame1);
    WBdwLBGrid->setObjectName(QStringLiteral("WBdwLBGrid"));
    WBdwLBGrid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(WBdwLBGrid, &ui::FlexGrid::click, this, ui::guarded(this, [this] { WBdwLBGrid_Click(); }));
    Frame2 = new QGroupBox(QStringLiteral("属性"), Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* boxes = new QGridLayout(Frame2);
    const char16_t* labels[] = {u"往来单位类型", u"对应数据库表名", u"助记符对应字段", u"名称对应字"};
    for (int i = 0; i < 4; ++i) {
        Text2[i] = new QLineEdit(Frame2);
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        auto* label = new QLabel(QString::fromUtf16(labels[i]), Frame2);
        label->setObjectName(QStringLiteral("Label4_%1").arg(i));
        boxes->addWidget(label, i, 0);
        boxes->addWidget(Text2[i], i, 1);
        // Enter walks from box 0 to box 3. The last box has no successor, and the test keeps i + 1
        // inside the array.
        if (i < 3)
            connect(Text2[i], &QLineEdit::returnPressed, this, ui::guarded(this, [this, i] { Text2[i + 1]->setFocus(); }));
    }
    Command1 = new QPushButton(QStringLiteral("返回"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, ui::guarded(this, [this] { Command1_Click(); }));
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(WBdwLBGrid, 1);
    frameLayout->addWidget(Frame2);
    frameLayout->addWidget(Command1, 0, Qt::AlignRight);
    Frame1->setVisible(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(sourceLabel, 0, 0);
    layout->addWidget(ComboWbdr, 0, 1);
    layout->addWidget(CMDwbdr[ConnectButton], 0, 2);
    layout->addWidget(CMDwbdr[TypesButton], 0, 3);
    layout->addWidget(WBGrid, 1, 0, 1, 4);
    layout->addWidget(findLabel, 2, 0);
    layout->addWidget(Txtwbdr, 2, 1);
    layout->addWidget(Chkwbdr, 2, 2);
    layout->addWidget(CMDwbdr[FindButton], 2, 3);
    layout->addWidget(CMDwbdr[ImportOne], 3, 2);
    layout->addWidget(CMDwbdr[ImportRun], 3, 3);
    layout->addWidget(TxtWbdrXX, 4, 0, 1, 4);
    // The frame takes the same layout cells as all the other widgets, so it covers the whole tab
    // whenever it is visible.
    layout->addWidget(Frame1, 0, 0, 5, 4);
}

// Defined here because the header only forward-declares CustomerDataComponent, and the unique_ptr
// needs the complete type to delete it.
PartnerImportTab::~PartnerImportTab() = default;

void PartnerImportTab::load()
{
    // Each box is paired with the InCostmer column its text belongs to, in Text2 order.
    core::limitToColumns(
        *gConn, QStringLiteral("InCostmer"),
        {{Text2[0], "UserLB"}, {Text2[1], "TablName"}, {Text2[2], "FildName_ZJM"}, {Text2[3], "FildName_MingCheng"}});
    resetWBGrid();
    // Quiet, so that a source which can't be opened doesn't keep the tab from loading.
    renewComponent(true);
    Frame1->setVisible(false);
    QStringList names;
    for (const PartnerType& t : PartnerTypes(*gConn).all())
        names << t.userLB;
    fillTypeList(names);
    Txtwbdr->clear();
}

bool PartnerImportTab::typesShown() const
{
    // isVisible() is true only if the parents are visible as well, so this also answers false
    // while the tab itself is hidden.
    return Frame1->isVisible();
}

bool PartnerImportTab::typeRowCurrent() const
{
    // Row 0 holds the headings, so a grid of one row has no type to work on.
    return WBdwLBGrid->rows() > 1 && WBdwLBGrid->row() >= 1;
}

void PartnerImportTab::resetWBGrid()
{
    outsideTable().lay(*WBGrid, {500, Qt::AlignCenter});
    // Leaves the headings and one blank row, which connectSource() takes out once real rows are
    // there.
    WBGrid->setRows(2);
    // The code gets three tenths and the name seven: a remaining width of 1000 gives 300 and 700.
    // The floor of 200 keeps the columns at 60 and 140 or more while the grid is still very
    // narrow.
    const int width = std::max(WBGrid->width() - ui::twips(600), 200);
    WBGrid->setColWidth(0, width * 3 / 10);
    WBGrid->setColWidth(1, width * 7 / 10);
}

// A component that can't be created or opened leaves the tab without one; "连接" says why.
void PartnerImportTab::renewComponent(bool quiet)
{
    // The old component goes before the new one is tried, so a failure can't leave the tab working
    // on the previous source.
    m_component.reset();
    const QString identifier = gWBObjString.trimmed().isEmpty() ? CustomerDataComponents::kDefaultIdentifier : gWBObjString;
    try {
        auto component = CustomerDataComponents::create(identifier);
        // OpenSource() is given a local copy, so nothing it does to the string reaches the global
        // setting.
        QString source = gWBConnStr;
        component->OpenSource(source);
        // The member is set only after the source has opened; if opening throws, the local pointer
        // destroys the half-ready component.
        m_component = std::move(component);
    } catch (const db::DbError&) {
        // Only database errors are kept silent here; other exceptions leave the method even when
        // quiet is set.
        if (!quiet)
            throw;
    }
}

void PartnerImportTab::fillTypeList(const QStringList& types)
{
    ComboWbdr->clear();
    ComboWbdr->addItems(types);
    ComboWbdr->setCurrentIndex(types.isEmpty() ? -1 : 0);
    // Called directly because the signal comes only with a change of index: an empty list replaced
    // by another empty one stays at -1, and the button state would not be refreshed.
    ComboWbdr_Click();
}

void PartnerImportTab::ComboWbdr_Click()
{
    // With no type in the list the index is -1 and the button is off.
    CMDwbdr[TypesButton]->setEnabled(ComboWbdr->currentIndex() >= 0);
}

void PartnerImportTab::CMDwbdr_Click(int index)
{
    switch (index) {
    case ConnectButton: connectSource(); break;
    case FindButton:
        if (Txtwbdr->text().isEmpty()) {
            ui::message(QStringLiteral("查找内容为空!"), ui::Icon::Exclamation);
            return;
        }
        // Starting one row below the current one makes repeated presses step through the matches:
        // with row 3 current, the search begins at row 4.
        findOutside(WBGrid->row() + 1, true);
        break;
    case ImportOne:
    case ImportRun: importRows(index == ImportRun); break;
    case TypesButton: showTypes(); break;
    default: break;
    }
}

void PartnerImportTab::connectSource()
{
    if (ComboWbdr->currentIndex() < 0) {
        ui::message(QStringLiteral("请选择外部数据源!"), ui::Icon::Exclamation);
        return;
    }
    // Not quiet, so a failure to open leaves through the exception, and m_component can be
    // dereferenced on the next line.
    renewComponent(false);
    const auto rows = PartnerTypes(*gConn).read(*m_component, ComboWbdr->currentText());
    resetWBGrid();
    // A missing result means the read failed. A result without rows is valid and just leaves the
    // blank row showing.
    if (!rows) {
        ui::message(QStringLiteral("外部数据连接错误!"), ui::Icon::Exclamation);
        return;
    }
    outsideTable().append(*WBGrid, *rows, false);
    if (!rows->isEmpty()) {
        // The blank row is still above the appended ones: with three partners the grid goes from
        // two rows to five, and to four after this removal.
        WBGrid->removeItem(1);
        WBGrid->setRow(1);
    }
    WBGrid->setRedraw(true);
}

// Code or name contains the search text, letter case ignored.
void PartnerImportTab::findOutside(int from, bool fromButton)
{
    // An empty text would match every row, so both callers turn it away before they come here.
    const QString text = Txtwbdr->text().toUpper();
    int found = -1;
    // The start is raised to 1 so that the headings are never matched, whatever row the caller had
    // current.
    for (int r = std::max(from, 1); r < WBGrid->rows() && found < 0; ++r) {
        if (WBGrid->textMatrix(r, 0).toUpper().contains(text) || WBGrid->textMatrix(r, 1).toUpper().contains(text))
            found = r;
    }
    if (found < 0 && fromButton)
        ui::message(QStringLiteral("没有找到您要查找的内容!"), ui::Icon::Question);
    // Without a match the grid goes back to its first line. The bounds test below covers a grid
    // that has only headings.
    const int row = found < 0 ? 1 : found;
    if (row < WBGrid->rows()) {
        WBGrid->setRow(row);
        WBGrid->setTopRow(row);
    }
    // A search while typing leaves the focus in the text box, so that the user can go on typing.
    if (fromButton)
        WBGrid->setFocus();
}

void PartnerImportTab::Txtwbdr_Change()
{
    // Runs on every change of the text, including clear() from code, but acts only with the box
    // ticked and at least two lines to choose between.
    if (!Chkwbdr->isChecked() || WBGrid->rows() <= 2)
        return;
    if (Txtwbdr->text().isEmpty()) {
        WBGrid->setRow(1);
        WBGrid->setTopRow(1);
        return;
    }
    // Starts at the current row itself, so a longer text can keep its match: if "a" stopped at row
    // 5, "ab" tests row 5 first.
    findOutside(WBGrid->row(), false);
}

void PartnerImportTab::importRows(bool run)
{
    // Cleared before the checks, so an import that doesn't start leaves no log from the previous
    // one.
    TxtWbdrXX->clear();
    const int current = WBGrid->row();
    if (!run && current < 1) {
        ui::message(QStringLiteral("没有选择要导入的名称!"), ui::Icon::Exclamation);
        return;
    }
    // A run may start without a current row and then begins at row 1; a single import has already
    // been turned away above.
    const int first = current >= 1 ? current : 1;
    if (first >= WBGrid->rows())
        return;
    // One object serves all the rows, so its log and its ended state carry over from row to row.
    PartnerImportRun importRun(*gConn, WBGrid->textMatrix(first, 1));
    // With row 3 current in a grid of ten rows, a run covers rows 3 to 9 and a single import row 3
    // alone.
    const int last = run ? WBGrid->rows() - 1 : first;
    for (int r = first; r <= last && !importRun.ended(); ++r) {
        WBGrid->setRow(r);
        const auto outcome = importRun.importRow({WBGrid->textMatrix(r, 0), WBGrid->textMatrix(r, 1)});
        // Shown before any message box opens, so the log already includes the row the message is
        // about.
        TxtWbdrXX->setPlainText(importRun.log());
        if (outcome == PartnerImportRun::Outcome::Imported)
            emit partnerImported(importRun.imported());
        else if (outcome == PartnerImportRun::Outcome::NameExists)
            ui::message(importRun.message(), ui::Icon::Exclamation);
        else if (outcome == PartnerImportRun::Outcome::Refused || outcome == PartnerImportRun::Outcome::Failed)
            ui::message(importRun.message(), ui::Icon::Question);
    }
}

QStringList PartnerImportTab::gridTypes() const
{
    // Reads the names off the grid, below the headings, so the combo can be refilled without
    // another database read.
    QStringList types;
    for (int r = 1; r < WBdwLBGrid->rows(); ++r)
        types << WBdwLBGrid->textMatrix(r, 0);
    return types;
}

void PartnerImportTab::showTypes()
{
    Frame1->setVisible(true);
    // The frame shares its cells with the other widgets and has to be brought to the front to
    // cover them.
    Frame1->raise();
    typeTable().lay(*WBdwLBGrid, {0, Qt::AlignCenter});
    typeTable().append(*WBdwLBGrid, PartnerTypes(*gConn).all(), false);
    Frame2->setEnabled(false);
    renewComponent(true);
    // Sent last, so a listener that asks typesShown() or typeRowCurrent() sees the filled frame.
    emit stateChanged();
}

void PartnerImportTab::setTypeBoxes(int row)
{
    // Row 0 and rows outside the grid empty all four boxes; callers pass -1 to clear them.
    for (int c = 0; c < 4; ++c)
        Text2[c]->setText(row >= 1 && row < WBdwLBGrid->rows() ? WBdwLBGrid->textMatrix(row, c) : QString());
}

void PartnerImportTab::setTypeBoxes(const PartnerType& type)
{
    const QString texts[] = {type.userLB, type.table, type.codeField, type.nameField};
    for (int c = 0; c < 4; ++c)
        Text2[c]->setText(texts[c]);
}

void PartnerImportTab::WBdwLBGrid_Click()
{
    // A click that leaves the headings current changes nothing in the boxes.
    if (WBdwLBGrid->row() >= 1)
        setTypeBoxes(WBdwLBGrid->row());
    Frame2->setEnabled(false);
    emit stateChanged();
}

bool PartnerImportTab::addType()
{
    try {
        PartnerTypes(*gConn).addEmpty();
    } catch (const db::DbError& e) {
        // Only a duplicate row becomes a message and a false answer; other database errors go on
        // to the caller.
        if (!isDuplicateRow(e))
            throw;
        ui::message(QStringLiteral("错误: 存在相同记录！"), ui::Icon::Question);
        return false;
    }
    // The grid grows only after the record is stored, so a failed insert leaves no extra row
    // behind.
    WBdwLBGrid->setRows(WBdwLBGrid->rows() + 1);
    setTypeBoxes(-1);
    Frame2->setEnabled(false);
    return true;
}

void PartnerImportTab::deleteType()
{
    const int row = WBdwLBGrid->row();
    if (row < 1 || row >= WBdwLBGrid->rows()) {
        ui::message(QStringLiteral("您未选择要删除的类别!"), ui::Icon::Exclamation);
        return;
    }
    // The type as its row shows it is the one the question names and the delete compares.
    const PartnerType shown{WBdwLBGrid->textMatrix(row, 0).trimmed(), WBdwLBGrid->textMatrix(row, 1).trimmed(),
                            WBdwLBGrid->textMatrix(row, 2).trimmed(), WBdwLBGrid->textMatrix(row, 3).trimmed()};
    if (ui::message(QStringLiteral("您真的要删除 ") + WBdwLBGrid->textMatrix(row, 0) + QStringLiteral(" 吗?"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    // The store decides first; on a refusal the row stays in the grid.
    if (const common::StoreResult removed = PartnerTypes(*gConn).remove(shown); !removed) {
        ui::message(removed.message, ui::Icon::Exclamation);
        return;
    }
    WBdwLBGrid->removeItem(row);
    if (WBdwLBGrid->rows() > 1) {
        // The last remaining row becomes current: deleting row 2 of a five-row grid leaves four
        // rows and selects row 3.
        WBdwLBGrid->setRow(WBdwLBGrid->rows() - 1);
        setTypeBoxes(WBdwLBGrid->row());
    } else {
        WBdwLBGrid->setRows(1);
        setTypeBoxes(-1);
    }
    // The combo is rebuilt from the grid, which puts its selection back on the first type.
    fillTypeList(gridTypes());
    Txtwbdr->clear();
    emit stateChanged();
}

// The boxes show the type as stored now, not the grid's row: the save compares with it.
bool PartnerImportTab::editType()
{
    const int row = WBdwLBGrid->row();
    // No usable row answers false without a message, whereas a type that has vanished from the
    // store is reported.
    if (row < 1 || row >= WBdwLBGrid->rows())
        return false;
    const std::optional<PartnerType> read = PartnerTypes(*gConn).find(WBdwLBGrid->textMatrix(row, 0));
    if (!read) {
        ui::message(QStringLiteral("此类别已经不存在，请退出以便刷新数据！"), ui::Icon::Exclamation);
        return false;
    }
    m_readType = *read;
    setTypeBoxes(*read);
    return true;
}

void PartnerImportTab::saveType()
{
    const PartnerType type{Text2[0]->text(), Text2[1]->text(), Text2[2]->text(), Text2[3]->text()};
    const common::StoreResult saved = PartnerTypes(*gConn).save(m_readType, type);
    if (!saved) {
        ui::message(saved.message, ui::Icon::Exclamation);
    } else {
        // Writes to the row that is current now, so the current row must not move between
        // editType() and this call.
        typeTable().write(*WBdwLBGrid, WBdwLBGrid->row(), type);
        setTypeBoxes(-1);
    }
    // Runs after a refusal too. The typed texts stay in the boxes in that case, since only a
    // successful save clears them.
    fillTypeList(gridTypes());
    Txtwbdr->clear();
}

void PartnerImportTab::cancelType()
{
    // There is no stored edit to take back, because editType() only reads and saveType() alone
    // writes.
    setTypeBoxes(-1);
}

void PartnerImportTab::Command1_Click()
{
    setTypeBoxes(-1);
    Frame1->setVisible(false);
    // Sent after the frame is hidden, so typesShown() already answers false to a listener.
    emit typesClosed();
}

} // namespace qm::accounts
