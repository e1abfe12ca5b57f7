#include "vouchers/autovouchers/FrmCerAuto.h"

#include "common/lists/RecordTable.h"
#include "common/lists/StoredRows.h"
#include "core/DisableCloseButton.h"
#include "core/GridCells.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "schema/DimensionRegistry.h"
#include "vouchers/autovouchers/FrmCerAutoRow.h"
#include "vouchers/autovouchers/frmCerAutoName.h"
#include "vouchers/common/ControlArray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace qm::vouchers {

namespace {

void warnDefinitions(const QString& text, QWidget* parent)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
}

using LineTable = common::RecordTable<AutoVoucherLine>;
using ItemName = std::function<QString(const QString& field, const QVariant& id)>;

// The lines of a definition: money, quantity and price are formula texts, the line number an id.
// The project, the warehouse and each registered dimension follow as a hidden pair: the item's id
// under its field, its name (`nameOf`) under its caption.
LineTable lineTable(const QVector<schema::Dimension>& dims, const ItemName& nameOf)
{
    using Line = const AutoVoucherLine&;
    const auto text = [](QString AutoVoucherLine::*field) { return [field](Line l) { return core::GridCell(l.*field); }; };
    QVector<LineTable::Column> columns{
        LineTable::laid(QStringLiteral("序号"), 300, [](Line l) { return core::idCell(l.row); }),
        LineTable::laid(QStringLiteral("摘  要"), 2000, text(&AutoVoucherLine::summary), Qt::AlignLeft),
        LineTable::laid(QStringLiteral("科目代码"), 1500, text(&AutoVoucherLine::code), Qt::AlignLeft),
        LineTable::laid(QStringLiteral("方向"), 300, text(&AutoVoucherLine::side), Qt::AlignHCenter),
        LineTable::laid(QStringLiteral("金额公式"), 6500, text(&AutoVoucherLine::money), Qt::AlignLeft),
        LineTable::laid(QStringLiteral("是否数量"), 0,
                        [](Line l) { return core::GridCell(l.isQuantity ? QStringLiteral("1") : QStringLiteral("0")); }),
        LineTable::laid(QStringLiteral("数量公式"), 3500, text(&AutoVoucherLine::quantity), Qt::AlignLeft),
        LineTable::laid(QStringLiteral("单价"), 800, text(&AutoVoucherLine::price), Qt::AlignRight),
    };
    const auto addItem = [&columns, &nameOf](const QString& heading, const QString& field, const QString& caption) {
        columns << LineTable::laid(heading, 0, [field](Line l) {
            const QVariant id = l.items.value(field);
            return id.isNull() ? core::GridCell() : core::GridCell(id.toString(), id.toInt());
        }) << LineTable::laid(caption, 0, [field, nameOf](Line l) {
            return core::GridCell(nameOf(field, l.items.value(field)));
        });
    };
    addItem(QStringLiteral("XMHS_ID"), QStringLiteral("XMHS_ID"), QStringLiteral("项目核算"));
    addItem(QStringLiteral("DBCK_ID"), QStringLiteral("DBck_ID"), QStringLiteral("仓库核算"));
    for (const schema::Dimension& d : dims)
        addItem(d.field.trimmed(), d.field.trimmed(), d.name.trimmed());
    return LineTable(columns);
}

// The grid cut back to its headings over an empty row, its first four columns held.
void layOut(ui::FlexGrid& grid, const LineTable& table)
{
    table.lay(grid, {500, Qt::AlignCenter});
    common::keepBlankRow(grid);
    grid.setFixedCols(4);
}

} // namespace

FrmCerAuto::FrmCerAuto()
{
    setObjectName(QStringLiteral("FrmCerAuto"));
    setWindowTitle(QStringLiteral("自定义结转凭证"));
    buildMenus();
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"addRow", u"增行", u"增加一行"},
                                    {"delRow", u"删行", u"删除当前行"},
                                    {"editRow", u"编辑", u"修改当前行"},
                                    ui::separator,
                                    {"first", u"首张", u"查看第一张凭证"},
                                    {"prev", u"上张", u"查看上一张凭证"},
                                    {"next", u"下张", u"查看下一张凭证"},
                                    {"last", u"末张", u"查看最后一张凭证"},
                                    ui::separator,
                                    {"close", u"关闭"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    CbTempXH = new QComboBox(this);
    CbTempXH->setObjectName(QStringLiteral("CbTempXH"));
    CbTempAsk = new QComboBox(this);
    CbTempAsk->setObjectName(QStringLiteral("CbTempAsk"));
    connect(CbTempXH, &QComboBox::currentIndexChanged, this, ui::guarded(this, [this] { CbTempXH_Click(); }));
    connect(CbTempAsk, &QComboBox::currentIndexChanged, this, ui::guarded(this, [this] { CbTempAsk_Click(); }));
    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, [this] { mnuEditRowch_Click(); }));
    cmdMove = buttonArray<QPushButton, 2>(this, "cmdMove", {QStringLiteral("↑"), QStringLiteral("↓")},
                                          [this](int i) { cmdMove_Click(i); });
    for (QPushButton* b : cmdMove)
        b->setEnabled(false);

    auto* lists = new QHBoxLayout;
    lists->addWidget(new QLabel(QStringLiteral("转账凭证序号"), this));
    lists->addWidget(CbTempXH);
    lists->addWidget(new QLabel(QStringLiteral("转账说明"), this));
    lists->addWidget(CbTempAsk, 1);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(cmdMove[0]);
    moves->addWidget(cmdMove[1]);
    moves->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(Grid, 1);
    body->addLayout(moves);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(ToolBar);
    layout->addLayout(lists);
    layout->addLayout(body, 1);
    resize(ui::twips(12000), ui::twips(7000));
}

void FrmCerAuto::buildMenus()
{
    menuBar = new QMenuBar(this);
    auto item = [this](QMenu* menu, const char* name, const QString& caption, void (FrmCerAuto::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (handler)
            connect(a, &QAction::triggered, this, ui::guarded(this, [this, handler] { (this->*handler)(); }));
        return a;
    };
    QMenu* file = menuBar->addMenu(QStringLiteral("文件(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    item(file, "mnuPrintSetch", QStringLiteral("打印机设置"), nullptr);
    file->addSeparator();
    item(file, "mnuPrintch", QStringLiteral("打印"), nullptr);
    file->addSeparator();
    QAction* close = item(file, "mnuClose", QStringLiteral("关闭(&C)"), nullptr);
    connect(close, &QAction::triggered, this, ui::guarded(this, [this] { ToolBar_ButtonClick(QStringLiteral("close")); }));
    QMenu* edit = menuBar->addMenu(QStringLiteral("编辑(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    item(edit, "mnuAddCerch", QStringLiteral("增加凭证"), &FrmCerAuto::mnuAddCerch_Click);
    item(edit, "mnuDelCerch", QStringLiteral("删除凭证"), &FrmCerAuto::mnuDelCerch_Click);
    item(edit, "mnuEditch", QStringLiteral("编辑凭证"), &FrmCerAuto::mnuEditch_Click);
    edit->addSeparator();
    item(edit, "mnuAddRowch", QStringLiteral("增加行"), &FrmCerAuto::mnuAddRowch_Click);
    item(edit, "mnuDelRowch", QStringLiteral("删除行"), &FrmCerAuto::mnuDelRowch_Click);
    item(edit, "mnuEditRowch", QStringLiteral("编辑行"), &FrmCerAuto::mnuEditRowch_Click);
    QMenu* view = menuBar->addMenu(QStringLiteral("查看(&V)"));
    view->setObjectName(QStringLiteral("mnuView"));
    const std::pair<const char*, const char*> moves[] = {
        {"mnuFirstch", "first"}, {"mnuPrech", "prev"}, {"mnuNextch", "next"}, {"mnuLastch", "last"}};
    const QString captions[] = {QStringLiteral("第一张凭证"), QStringLiteral("前一张凭证"), QStringLiteral("后一张凭证"),
                                QStringLiteral("最后一张凭证")};
    for (int i = 0; i < 4; ++i) {
        QAction* a = item(view, moves[i].first, captions[i], nullptr);
        const QString key = QLatin1String(moves[i].second);
        connect(a, &QAction::triggered, this, ui::guarded(this, [this, key] { ToolBar_ButtonClick(key); }));
    }
    QMenu* help = menuBar->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    item(help, "mnuAutoCerHelp", QStringLiteral("自定义转账帮助"), nullptr);
    help->addSeparator();
    item(help, "mnuAbout", QStringLiteral("关于(&A)"), nullptr);
}

AutoVoucherStore FrmCerAuto::store() const
{
    return AutoVoucherStore(*gConn, gAutoCerKind);
}

void FrmCerAuto::Form_Load()
{
    core::DisableCloseButton(this);
    setWindowTitle(gAutoCerCaption);
    fillLists(gAutoCerID);
}

void FrmCerAuto::fillLists(const QString& select)
{
    m_filling = true;
    CbTempXH->clear();
    CbTempAsk->clear();
    for (const AutoVoucherHeader& h : store().definitions()) {
        CbTempXH->addItem(h.number);
        CbTempAsk->addItem(h.description);
    }
    m_filling = false;
    if (CbTempXH->count() == 0) {
        layOutGrid();
        return;
    }
    const int at = CbTempXH->findText(select.trimmed(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    showDefinitionAt(at >= 0 ? at : 0);
}

void FrmCerAuto::showDefinitionAt(int position)
{
    m_filling = true;
    CbTempXH->setCurrentIndex(position);
    CbTempAsk->setCurrentIndex(position);
    m_filling = false;
    CbTempAsk_Click();
}

void FrmCerAuto::CbTempXH_Click()
{
    if (!m_filling)
        showDefinitionAt(CbTempXH->currentIndex());
}

void FrmCerAuto::CbTempAsk_Click()
{
    if (m_filling)
        return;
    if (CbTempXH->currentIndex() != CbTempAsk->currentIndex()) {
        showDefinitionAt(CbTempAsk->currentIndex());
        return;
    }
    for (QPushButton* b : cmdMove)
        b->setEnabled(true);
    showLines();
}

QString FrmCerAuto::currentNumber() const
{
    return CbTempXH->currentIndex() >= 0 ? CbTempXH->currentText() : QString();
}

int FrmCerAuto::lineRows() const
{
    return Grid->rows() > 1 && !Grid->textMatrix(1, ColRow).isEmpty() ? Grid->rows() - 1 : 0;
}

AutoVoucherLine FrmCerAuto::shownLine(int gridRow) const
{
    return m_shown.value(gridRow - 1);
}

void FrmCerAuto::layOutGrid()
{
    m_shown.clear();
    m_shownHeader.reset();
    layOut(*Grid, lineTable(schema::DimensionRegistry(*gConn).dimensions(), {}));
}

QString FrmCerAuto::itemName(const QString& table, const QVariant& id)
{
    if (id.isNull() || id.toInt() <= 0)
        return QStringLiteral(" ");
    const QString name = store().itemName(table, id.toInt());
    return name.isEmpty() ? QStringLiteral(" ") : name;
}

void FrmCerAuto::showLines()
{
    const LineTable table = lineTable(schema::DimensionRegistry(*gConn).dimensions(),
                                      [this](const QString& field, const QVariant& id) { return itemName(field, id); });
    layOut(*Grid, table);
    m_shownHeader = store().definition(currentNumber());
    m_shown = store().lines(currentNumber());
    const QVector<AutoVoucherLine>& lines = m_shown;
    table.append(*Grid, lines, false);
    if (!lines.isEmpty()) {
        Grid->removeItem(1);
        Grid->setRow(1);
    }
}

void FrmCerAuto::ToolBar_ButtonClick(const QString& key)
{
    const int at = CbTempXH->currentIndex();
    const int last = CbTempXH->count() - 1;
    if (key == QStringLiteral("addRow"))
        mnuAddRowch_Click();
    else if (key == QStringLiteral("editRow"))
        mnuEditRowch_Click();
    else if (key == QStringLiteral("delRow"))
        mnuDelRowch_Click();
    else if (key == QStringLiteral("first") && last >= 0)
        showDefinitionAt(0);
    else if (key == QStringLiteral("prev") && at > 0)
        showDefinitionAt(at - 1);
    else if (key == QStringLiteral("next") && at >= 0 && at < last)
        showDefinitionAt(at + 1);
    else if (key == QStringLiteral("last") && last >= 0)
        showDefinitionAt(last);
    else if (key == QStringLiteral("close"))
        ui::unload(*this);
}

void FrmCerAuto::mnuAddCerch_Click()
{
    auto& dialog = ui::form<frmCerAutoName>();
    ui::showModal(dialog);
    if (frmCerAutoName::SaveFlag) {
        const AutoVoucherHeader h{dialog.Text1[0]->text(), dialog.Text1[1]->text(), dialog.Text1[2]->text()};
        const common::StoreResult added = store().add(h);
        if (added)
            fillLists(h.number);
        else
            warnDefinitions(added.message, this);
    }
    ui::unload<frmCerAutoName>();
}

void FrmCerAuto::mnuEditch_Click()
{
    auto& dialog = ui::form<frmCerAutoName>();
    const QString old = currentNumber();
    // The definition as stored, or, when it is not found, the lists' texts and the dialog's own
    // users: the save writes only while the stored definition is what the dialog was filled with,
    // and says so when there is none.
    const AutoVoucherHeader filled =
        store().definition(old).value_or(AutoVoucherHeader{old, CbTempAsk->currentText(), dialog.Text1[2]->text()});
    dialog.Text1[0]->setText(filled.number);
    dialog.Text1[1]->setText(filled.description);
    dialog.Text1[2]->setText(filled.users);
    ui::showModal(dialog);
    if (frmCerAutoName::SaveFlag) {
        const AutoVoucherHeader h{dialog.Text1[0]->text(), dialog.Text1[1]->text(), dialog.Text1[2]->text()};
        const common::StoreResult changed = store().change(filled, h);
        if (changed) {
            const int at = CbTempXH->currentIndex();
            m_filling = true;
            CbTempXH->setItemText(at, h.number.trimmed());
            CbTempAsk->setItemText(at, h.description);
            m_filling = false;
            showDefinitionAt(at);
        } else {
            warnDefinitions(changed.message, this);
        }
    }
    ui::unload<frmCerAutoName>();
}

void FrmCerAuto::mnuDelCerch_Click()
{
    const int at = CbTempXH->currentIndex();
    if (at < 0) {
        warnDefinitions(QStringLiteral("请选择模板后、再删除！"), this);
        return;
    }
    const QString number = currentNumber();
    if (ui::message(QStringLiteral("您真的要删除 %1 模板吗?").arg(number), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No,
                    {}, this)
        != ui::Answer::Yes)
        return;
    // Compared with the definition and its lines as the window read them: gone since, it is
    // refused as not found.
    const AutoVoucherHeader shown = m_shownHeader.value_or(AutoVoucherHeader{number, CbTempAsk->currentText(), {}});
    try {
        if (const common::StoreResult removed = store().remove(shown, m_shown); !removed) {
            warnDefinitions(removed.message, this);
            return;
        }
    } catch (const db::DbError& e) {
        warnDefinitions(QStringLiteral("删除失败！ ") + e.description(), this);
        return;
    }
    fillLists(QString());
}

void FrmCerAuto::mnuAddRowch_Click()
{
    if (currentNumber().isEmpty())
        return;
    auto& editor = ui::form<FrmCerAutoRow>();
    editor.definitionNumber = currentNumber();
    editor.Text1[0]->setText(QString::number(lineRows()));
    editor.setAddFalg(true);
    ui::showModal(editor);
    if (ui::form<FrmCerAutoRow>().SaveFalg)
        showLines();
    ui::unload<FrmCerAutoRow>();
}

void FrmCerAuto::mnuEditRowch_Click()
{
    if (currentNumber().isEmpty() || lineRows() == 0 || Grid->row() < 1)
        return;
    const int r = Grid->row();
    auto& editor = ui::form<FrmCerAutoRow>();
    editor.definitionNumber = currentNumber();
    editor.Text1[0]->setText(Grid->textMatrix(r, ColRow));
    editor.Text1[1]->setText(Grid->textMatrix(r, ColSummary));
    QString code = Grid->textMatrix(r, ColCode);
    const bool combined = code.endsWith(u'*');
    editor.Text1[2]->setText(combined ? code.chopped(1) : code);
    editor.chFZList->setChecked(combined);
    editor.OptDir[Grid->textMatrix(r, ColSide) == QStringLiteral("借") ? 0 : 1]->setChecked(true);
    editor.Text1[3]->setText(Grid->textMatrix(r, ColMoney));
    const bool quantities = Grid->textMatrix(r, ColIsQuantity) == QStringLiteral("1");
    editor.Text1[4]->setEnabled(quantities);
    editor.Text1[5]->setEnabled(quantities);
    editor.Text1[4]->setText(quantities ? Grid->textMatrix(r, ColQuantity) : QString());
    editor.Text1[5]->setText(quantities ? Grid->textMatrix(r, ColPrice) : QString());
    // Each hidden pair whose dimension the line carries becomes a dimension row.
    for (int c = ColProject; c + 1 < Grid->cols(); c += 2) {
        const std::optional<int> id = Grid->cellAs<int>(r, c);
        if (!id || *id == -1)
            continue;
        const QString name = Grid->textMatrix(r, c + 1).trimmed();
        editor.addDimensionRow(Grid->textMatrix(0, c + 1), Grid->textMatrix(0, c), name, *id == 0 ? std::nullopt : id);
    }
    editor.setAddFalg(false);
    editor.lineRead = shownLine(r);
    ui::showModal(editor);
    if (ui::form<FrmCerAutoRow>().SaveFalg)
        showLines();
    ui::unload<FrmCerAutoRow>();
}

void FrmCerAuto::mnuDelRowch_Click()
{
    if (currentNumber().isEmpty() || lineRows() == 0 || Grid->row() < 1)
        return;
    const QString row = Grid->textMatrix(Grid->row(), ColRow);
    if (ui::message(QStringLiteral("您真的要删除 行 <%1> 吗?").arg(row), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No,
                    {}, this)
        != ui::Answer::Yes)
        return;
    if (const common::StoreResult deleted = store().deleteLine(currentNumber(), shownLine(Grid->row())); !deleted)
        warnDefinitions(deleted.message, this);
    showLines();
}

void FrmCerAuto::cmdMove_Click(int Index)
{
    const int rows = lineRows();
    const int current = Grid->row();
    if (rows < 2 || current < 1 || (Index == 0 && current == 1) || (Index == 1 && current == rows))
        return;
    const int upper = Index == 0 ? current - 1 : current;
    const int lower = upper + 1;
    if (const common::StoreResult swapped = store().swapLines(currentNumber(), shownLine(upper), shownLine(lower)); !swapped) {
        // The lines moved or went meanwhile: the grid shows them as they stand.
        warnDefinitions(swapped.message, this);
        return showLines();
    }
    // The contents change places; the number column keeps ascending.
    for (int c = ColSummary; c < Grid->cols(); ++c) {
        const core::GridCell above{Grid->textMatrix(upper, c), Grid->cellValue(upper, c)};
        core::setGridCell(*Grid, upper, c, {Grid->textMatrix(lower, c), Grid->cellValue(lower, c)});
        core::setGridCell(*Grid, lower, c, above);
    }
    if (lower - 1 < m_shown.size()) {
        std::swap(m_shown[upper - 1], m_shown[lower - 1]);
        std::swap(m_shown[upper - 1].row, m_shown[lower - 1].row);
    }
    Grid->setRow(Index == 0 ? upper : lower);
    Grid->setFocus();
}

void FrmCerAuto::reject()
{
    // The window closes through 关闭 alone.
}

} // namespace qm::vouchers
