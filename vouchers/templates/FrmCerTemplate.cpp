/*
 * Shows one voucher template at a time, picked by number or description, and passes edits of
 * templates and their lines to TemplateStore. The two combo boxes run in parallel: the same index
 * names the same template in both, so a change to one list must be made to the other. Choosing a
 * template passes through selectPosition, which aligns both boxes and reads the lines. Deletes and
 * exchanges hand the store the data as displayed; when it refuses, its message is shown and the
 * lines are read again.
 */
#include "vouchers/templates/FrmCerTemplate.h"

#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/templates/FrmCerTempName.h"
#include "vouchers/templates/FrmCerTempRow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::vouchers {

namespace {

// Shared by loadLines and by deleteTemplate, so the window keeps the same columns when the last
// template is gone.
constexpr TemplateGridWidths kMaintenanceWidths = {300, 4000, 1500, 0, 300, 1800, 0, 1800, 800};

} // namespace

FrmCerTemplate::FrmCerTemplate(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCerTemplate"));
    setWindowTitle(QStringLiteral("凭证模板定义"));
    // CustomizeWindowHint drops the default title-bar controls, and since no close hint is added
    // the window is left through the close command, which unloads it.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    resize(ui::twips(11145), ui::twips(6165));

    // The keys are matched as text in ToolBar_ButtonClick, which ignores an unknown one; the menus
    // send some of them too, so a renamed key has to change in all three places.
    ToolBar = new ui::KeyedToolBar(this, QStringLiteral("ToolBar"),
                                   {{"adh", u"增行", u"增加一行"},
                                    {"deh", u"删行", u"删除当前行"},
                                    {"edh", u"编辑", u"修改当前行"},
                                    ui::separator,
                                    {"first", u"首张", u"查看第一张凭证模板"},
                                    {"prev", u"上张", u"查看上一张凭证模板"},
                                    {"next", u"下张", u"查看下一张凭证模板"},
                                    {"last", u"末张", u"查看最后一张凭证模板"},
                                    ui::separator,
                                    {"clo", u"关闭"}},
                                   [this](const QString& key) { ToolBar_ButtonClick(key); });
    CbTempXH = new QComboBox(this);
    CbTempXH->setObjectName(QStringLiteral("CbTempXH"));
    CbTempAsk = new QComboBox(this);
    CbTempAsk->setObjectName(QStringLiteral("CbTempAsk"));
    CbTempAsk->setMinimumWidth(ui::twips(4000));
    // activated is sent for a choice by the user, not for an index set from code, so
    // selectPosition does not call itself through these handlers.
    connect(CbTempXH, &QComboBox::activated, this, ui::guarded(this, &FrmCerTemplate::CbTempXH_Click));
    connect(CbTempAsk, &QComboBox::activated, this, ui::guarded(this, &FrmCerTemplate::CbTempAsk_Click));

    Grid = new ui::FlexGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(Grid, &ui::FlexGrid::dblClick, this, ui::guarded(this, &FrmCerTemplate::Grid_DblClick));
    // TemplateGrid works on the grid owned by this dialog. As a member, m_lines is destroyed
    // before the QWidget base deletes its children, so the grid outlives it.
    m_lines = std::make_unique<TemplateGrid>(*Grid);
    // Blank, without a header, until a template is chosen.
    Grid->setFixedRows(0);
    Grid->setFixedCols(0);
    Grid->setRows(0);
    Grid->setCols(0);

    auto* moves = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        cmdMove[i] = new QToolButton(this);
        cmdMove[i]->setObjectName(QStringLiteral("cmdMove(%1)").arg(i));
        cmdMove[i]->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        // Enabled by selectPosition, once a template is shown whose lines could move.
        cmdMove[i]->setEnabled(false);
        connect(cmdMove[i], &QToolButton::clicked, this, ui::guarded(this, [this, i] { cmdMove_Click(i); }));
        moves->addWidget(cmdMove[i]);
    }
    moves->addStretch();

    buildMenus();
    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("模板序号"), this));
    header->addWidget(CbTempXH);
    header->addWidget(new QLabel(QStringLiteral("模板说明"), this));
    header->addWidget(CbTempAsk, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(Grid, 1);
    body->addLayout(moves);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(ToolBar);
    layout->addLayout(header);
    layout->addLayout(body, 1);
}

FrmCerTemplate::~FrmCerTemplate() = default;

void FrmCerTemplate::buildMenus()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    auto item = [this](QMenu* menu, const QString& caption, const QString& name, void (FrmCerTemplate::*command)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        if (command)
            connect(a, &QAction::triggered, this, ui::guarded(this, [this, command] { (this->*command)(); }));
    };
    QMenu* file = menuBar->addMenu(QStringLiteral("文件(&F)"));
    item(file, QStringLiteral("打印机设置"), QStringLiteral("mnuPrinter"), nullptr);
    file->addSeparator();
    item(file, QStringLiteral("打印模板"), QStringLiteral("mnuPrint"), nullptr);
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("关闭"));
    close->setObjectName(QStringLiteral("mnuClose"));
    connect(close, &QAction::triggered, this, ui::guarded(this, [this] { ToolBar_ButtonClick(QStringLiteral("clo")); }));
    QMenu* edit = menuBar->addMenu(QStringLiteral("编辑(&E)"));
    item(edit, QStringLiteral("增加模板"), QStringLiteral("mnuAddTemp"), &FrmCerTemplate::addTemplate);
    item(edit, QStringLiteral("删除模板"), QStringLiteral("mnuDelTemp"), &FrmCerTemplate::deleteTemplate);
    item(edit, QStringLiteral("编辑模板"), QStringLiteral("mnuEditTemp"), &FrmCerTemplate::editTemplate);
    edit->addSeparator();
    item(edit, QStringLiteral("增加行"), QStringLiteral("mnuAddRow"), &FrmCerTemplate::addLine);
    item(edit, QStringLiteral("删除行"), QStringLiteral("mnuDelRow"), &FrmCerTemplate::deleteLine);
    item(edit, QStringLiteral("编辑行"), QStringLiteral("mnuEditRow"), &FrmCerTemplate::editLine);
    QMenu* view = menuBar->addMenu(QStringLiteral("查看(&V)"));
    const std::array<std::pair<QString, QString>, 4> moves = {std::pair{QStringLiteral("第一张模板"), QStringLiteral("first")},
                                                              {QStringLiteral("前一张模板"), QStringLiteral("prev")},
                                                              {QStringLiteral("后一张模板"), QStringLiteral("next")},
                                                              {QStringLiteral("最后一张模板"), QStringLiteral("last")}};
    for (const auto& [caption, key] : moves) {
        QAction* a = view->addAction(caption);
        a->setObjectName(QStringLiteral("mnu_") + key);
        // The init-capture copies the key into the handler; moves and its strings are gone when
        // buildMenus returns, before the action can be triggered.
        connect(a, &QAction::triggered, this, ui::guarded(this, [this, key = key] { ToolBar_ButtonClick(key); }));
    }
    QMenu* help = menuBar->addMenu(QStringLiteral("帮助(&H)"));
    item(help, QStringLiteral("自定义模板帮助"), QStringLiteral("mnuHelp"), nullptr);
    help->addSeparator();
    item(help, QStringLiteral("关于(&A)"), QStringLiteral("mnuAbout"), nullptr);
}

void FrmCerTemplate::Form_Load()
{
    core::DisableCloseButton(this);
    for (const TemplateHeader& t : TemplateStore(*gConn).templates()) {
        // Adding the first item to an empty combo box changes its current index by itself; the
        // blockers keep that from being signalled before selectPosition makes the real choice.
        const QSignalBlocker a(CbTempXH), b(CbTempAsk);
        CbTempXH->addItem(t.TempID);
        CbTempAsk->addItem(t.TempAsk);
    }
    if (CbTempXH->count() > 0)
        selectPosition(0);
}

void FrmCerTemplate::warn(const QString& text)
{
    ui::message(text, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

QString FrmCerTemplate::selectedNumber() const
{
    return CbTempXH->currentIndex() >= 0 ? CbTempXH->currentText() : QString();
}

// Makes a template current. Callers change the lists first, then call this to align both boxes,
// enable the move buttons and load the lines. loadLines takes the number from CbTempXH, so the
// index has to be set before it.
void FrmCerTemplate::selectPosition(int position)
{
    {
        const QSignalBlocker a(CbTempXH), b(CbTempAsk);
        CbTempXH->setCurrentIndex(position);
        CbTempAsk->setCurrentIndex(position);
    }
    cmdMove[0]->setEnabled(true);
    cmdMove[1]->setEnabled(true);
    loadLines();
}

void FrmCerTemplate::loadLines()
{
    // The constructor left the grid without columns, and fill needs them in place, so the layout
    // comes first.
    m_lines->layOut(kMaintenanceWidths);
    m_lines->fill(TemplateStore(*gConn).lines(selectedNumber()), false);
}

void FrmCerTemplate::CbTempXH_Click()
{
    selectPosition(CbTempXH->currentIndex());
}

void FrmCerTemplate::CbTempAsk_Click()
{
    selectPosition(CbTempAsk->currentIndex());
}

void FrmCerTemplate::ToolBar_ButtonClick(const QString& key)
{
    const int current = CbTempXH->currentIndex();
    if (key == u"adh")
        addLine();
    else if (key == u"deh")
        deleteLine();
    else if (key == u"edh")
        editLine();
    else if (key == u"first")
        showTemplate(0);
    else if (key == u"prev")
        showTemplate(current - 1);
    else if (key == u"next")
        showTemplate(current + 1);
    else if (key == u"last")
        showTemplate(CbTempXH->count() - 1);
    else if (key == u"clo")
        ui::unload(*this);
}

// The position may lie outside the list: with three templates and the last one shown, next asks
// for 3 and is clamped to 2. The template is read again even when the position stays the same.
void FrmCerTemplate::showTemplate(int position)
{
    // An empty list would give std::clamp an upper bound of -1 below its lower bound 0, which is
    // undefined.
    if (CbTempXH->count() == 0)
        return;
    selectPosition(std::clamp(position, 0, CbTempXH->count() - 1));
}

void FrmCerTemplate::addTemplate()
{
    auto& dialog = ui::form<FrmCerTempName>();
    ui::showModal(dialog);
    if (dialog.SaveFlag) {
        const QString number = dialog.Text1[0]->text().trimmed();
        const QString description = dialog.Text1[1]->text();
        // A number already listed is refused without asking the store. The comparison is exact and
        // case-sensitive, so a number differing in case goes on to createTemplate.
        const common::StoreResult created = CbTempXH->findText(number, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0
                                                ? common::StoreResult::refused(TemplateStore::numberTakenText(number))
                                                : TemplateStore(*gConn).createTemplate(number, description);
        if (!created) {
            warn(created.message);
        } else {
            {
                const QSignalBlocker a(CbTempXH), b(CbTempAsk);
                CbTempXH->addItem(number);
                CbTempAsk->addItem(description);
            }
            // The new template is the one the user goes on with: its lines come next.
            selectPosition(CbTempXH->count() - 1);
        }
    }
    ui::unload(dialog);
}

void FrmCerTemplate::editTemplate()
{
    const int position = CbTempXH->currentIndex();
    // The dialog shows the template as the lists do (nothing when none is chosen), and the save
    // writes only while the stored one is still that.
    const QString listed = position >= 0 ? CbTempAsk->itemText(position) : QString();
    const TemplateHeader shown{selectedNumber(), listed.trimmed()}; // as stored: trimmed
    auto& dialog = ui::form<FrmCerTempName>();
    dialog.Text1[0]->setText(shown.TempID);
    dialog.Text1[1]->setText(listed);
    ui::showModal(dialog);
    const bool save = dialog.SaveFlag;
    const QString number = dialog.Text1[0]->text().trimmed();
    const QString description = dialog.Text1[1]->text();
    ui::unload(dialog);
    if (!save)
        return;
    TemplateStore store(*gConn);
    // The trimmed number decides the call: with A1 shown, entering A1 with a trailing space is a
    // change of description, while entering A2 is a renumbering, which also carries the
    // description.
    const common::StoreResult written =
        number != shown.TempID ? store.renumber(shown, number, description) : store.describe(shown, description);
    if (!written)
        return warn(written.message);
    if (position < 0)
        return;
    CbTempXH->setItemText(position, number);
    CbTempAsk->setItemText(position, description);
    // Selected again because loadLines goes by the text of CbTempXH, which now holds the new
    // number.
    selectPosition(position);
}

void FrmCerTemplate::deleteTemplate()
{
    const int position = CbTempXH->currentIndex();
    if (position < 0)
        return warn(QStringLiteral("请选择模板后、再删除！"));
    const QString number = selectedNumber();
    // The template as the window shows it when it asks: the delete compares with it.
    const TemplateHeader shown{number, CbTempAsk->currentText().trimmed()};
    const QVector<TemplateLine> shownLines = m_lines->lines();
    if (ui::message(QStringLiteral("您真的要删除 %1 模板吗?").arg(number), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No,
                    {}, this)
        != ui::Answer::Yes)
        return;
    // Failure comes in two forms: a refusal is returned as a StoreResult and refreshes the lines,
    // a database error is thrown and is reported with its description. In both cases the lists
    // keep the template, since the items are removed further down.
    try {
        // Refused, the template or its lines moved meanwhile: its lines are shown as they stand,
        // as after a refused line delete.
        if (const common::StoreResult deleted = TemplateStore(*gConn).deleteTemplate(shown, shownLines); !deleted) {
            warn(deleted.message);
            return loadLines();
        }
    } catch (const db::DbError& e) {
        return warn(QStringLiteral("删除失败！ ") + e.description());
    }
    {
        const QSignalBlocker a(CbTempXH), b(CbTempAsk);
        // The index taken before the question removes the pair. Qt picks another current item by
        // itself on removal, so the choice is made explicitly below.
        CbTempXH->removeItem(position);
        CbTempAsk->removeItem(position);
    }
    if (CbTempXH->count() > 0) {
        selectPosition(0);
    } else {
        m_lines->layOut(kMaintenanceWidths);
    }
}

bool FrmCerTemplate::hasLine() const
{
    // Row 0 is the heading, so a line starts at row 1; isEmpty is asked as well, because a row
    // number alone does not prove that a line stands there.
    return CbTempXH->currentIndex() >= 0 && Grid->row() >= 1 && !m_lines->isEmpty();
}

void FrmCerTemplate::addLine()
{
    if (CbTempXH->currentIndex() < 0)
        return;
    const int number = m_lines->lineRows();
    auto& editor = ui::form<FrmCerTempRow>();
    editor.Text1[0]->setText(QString::number(number));
    editor.AddFalg = true;
    // DialBy makes the editor do the storing, so a set SaveFalg leaves just the grid to bring up
    // to date. TempID names the template it writes to and must be set before the window is shown.
    editor.DialBy = true;
    editor.TempID = selectedNumber();
    ui::showModal(editor);
    if (editor.SaveFalg)
        m_lines->appendLine(editor.line());
    ui::unload(editor);
}

void FrmCerTemplate::editLine()
{
    if (!hasLine())
        return;
    const int row = Grid->row();
    auto& editor = ui::form<FrmCerTempRow>();
    editor.setLine(m_lines->lineAt(row));
    editor.AddFalg = false;
    editor.DialBy = true;
    editor.TempID = selectedNumber();
    ui::showModal(editor);
    if (editor.SaveFalg) {
        TemplateLine l = editor.line();
        // The line keeps the number of its grid row, whatever the editor's number box holds, and
        // that row is replaced in place without a reload.
        l.RowID = m_lines->lineAt(row).RowID;
        m_lines->setRow(row, l);
    }
    ui::unload(editor);
}

void FrmCerTemplate::deleteLine()
{
    if (!hasLine())
        return;
    const int row = Grid->row();
    const TemplateLine shown = m_lines->lineAt(row);
    if (ui::message(QStringLiteral("您真的要删除 行 <%1> 吗?").arg(shown.RowID), ui::Icon::Question, ui::Buttons::YesNo,
                    ui::Answer::No, {}, this)
        != ui::Answer::Yes)
        return;
    const QString tempID = selectedNumber();
    // Deleted, the lines after it took new numbers and their references followed; refused, the
    // lines moved meanwhile: shown afresh either way.
    if (const common::StoreResult deleted = TemplateStore(*gConn).deleteLine(tempID, shown); !deleted)
        warn(deleted.message);
    loadLines();
    // After a delete the following line stands in the same row. If the last line went, the row
    // above is taken: row 5 deleted with rows 0 to 4 left gives min(5, 4) = 4.
    if (!m_lines->isEmpty())
        Grid->setRow(std::min(row, Grid->rows() - 1));
}

void FrmCerTemplate::cmdMove_Click(int Index)
{
    const int row = Grid->row();
    const int lines = m_lines->lineRows();
    // The ends stay put: the top line is in row 1 and the last in row lineRows(), so past this
    // check the pair below has two lines.
    if (lines < 2 || row < 1 || (Index == 0 && row == 1) || (Index == 1 && row == lines))
        return;
    const int upper = Index == 0 ? row - 1 : row; // the grid row of the upper line of the pair
    const common::StoreResult moved =
        TemplateStore(*gConn).exchangeLines(selectedNumber(), m_lines->lineAt(upper), m_lines->lineAt(upper + 1));
    if (!moved)
        warn(moved.message);
    loadLines();
    // The selection follows the moved line, so repeated clicks carry it on: up from row 3
    // exchanges rows 2 and 3 and selects 2, down exchanges 3 and 4 and selects 4. After a refusal
    // nothing is followed.
    if (moved)
        Grid->setRow(Index == 0 ? row - 1 : row + 1);
    Grid->setFocus();
}

void FrmCerTemplate::Grid_DblClick()
{
    editLine();
}

} // namespace qm::vouchers
