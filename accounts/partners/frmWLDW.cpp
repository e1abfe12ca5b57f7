#include "accounts/partners/frmWLDW.h"

#include "accounts/common/HandlerGuard.h"
#include "accounts/common/KeyedTree.h"
#include "accounts/common/MasterListPrinter.h"
#include "accounts/partners/CustomerDataComponent.h"
#include "accounts/partners/PartnerRegister.h"
#include "core/ColumnLimit.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace qm::accounts {

namespace {

const int kCodeRole = Qt::UserRole;

// Enter in a box reaches the window's key handler, as the boxes' key-press events did.
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> onEnter) : QObject(parent), m_onEnter(std::move(onEnter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                runHandler(m_onEnter);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onEnter;
};

} // namespace

frmWLDW::frmWLDW()
{
    setObjectName(QStringLiteral("frmWLDW"));
    setWindowTitle(QStringLiteral("往来单位管理"));
    buildToolBar();
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildOpenTab(), QStringLiteral("往来单位开户"));
    SSTab1->addTab(buildRegisterTab(), QStringLiteral("往来单位管理"));
    SSTab1->addTab(buildImportTab(), QStringLiteral("外部往来单位导入"));
    SSTab1->setCurrentIndex(RegisterTab);
    connect(SSTab1->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        const int previous = SSTab1->currentIndex();
        if (index < 0 || !SSTab1->isTabEnabled(index))
            return;
        SSTab1->setCurrentIndex(index);
        runHandler([&] { SSTab1_Click(previous); });
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addWidget(SSTab1, 1);
    setBrowseControls({WldwList, SSTab1->tabBar()});
    setEditFrame(FPro, Text1[0]);
    resize(820, 560);
}

frmWLDW::~frmWLDW() = default;

QWidget* frmWLDW::buildRegisterTab()
{
    auto* page = new QWidget;
    auto* caption = new QLabel(QStringLiteral("往来单位列表"), page);
    WldwList = new ui::FlexGrid(page);
    WldwList->setObjectName(QStringLiteral("WldwList"));
    WldwList->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(WldwList, &ui::FlexGrid::click, this, [this] { runHandler([this] { WldwList_Click(); }); });
    connect(WldwList, &ui::FlexGrid::rowColChange, this, [this] {
        if (WldwList->isEnabled())
            runHandler([this] { selectionRefresh(); });
    });

    FPro = new QGroupBox(QStringLiteral("属性"), page);
    FPro->setObjectName(QStringLiteral("FPro"));
    auto* boxes = new QGridLayout(FPro);
    const char16_t* labels[] = {u"单位编号：", u"单位名称：", u"助记符："};
    for (int i = 0; i < 3; ++i) {
        Text1[i] = new QLineEdit(FPro);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        boxes->addWidget(new QLabel(QString::fromUtf16(labels[i]), FPro), i, 0);
        boxes->addWidget(Text1[i], i, 1);
    }
    Text1[1]->installEventFilter(new EnterFilter(this, [this] { Text1_KeyPress(1, Qt::Key_Return); }));
    // Letters typed into the mnemonic appear in upper case.
    connect(Text1[2], &QLineEdit::textEdited, this, [this](const QString& text) {
        QString upper = text;
        for (QChar& c : upper)
            if (c >= u'a' && c <= u'z')
                c = c.toUpper();
        if (upper != text) {
            const int at = Text1[2]->cursorPosition();
            Text1[2]->setText(upper);
            Text1[2]->setCursorPosition(at);
        }
    });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(caption);
    layout->addWidget(WldwList, 1);
    layout->addWidget(FPro);
    return page;
}

void frmWLDW::Form_Load()
{
    SSTab1->setCurrentIndex(RegisterTab);
    setBrowseControls({WldwList, SSTab1->tabBar()});
    setEditFrame(FPro, Text1[0]);
    for (QLineEdit* box : Text1)
        box->clear();
    core::limitToColumns(*gConn, QStringLiteral("IDWldw"), {{Text1[1], "Name"}, {Text1[2], "Zjm"}});
    core::limitToColumns(*gConn, QStringLiteral("InCostmer"),
                         {{Text2[0], "UserLB"}, {Text2[1], "TablName"}, {Text2[2], "FildName_ZJM"},
                          {Text2[3], "FildName_MingCheng"}});
    setAttachButtons(false, false);
    loadRegister();
    loadTree();
    resetWBGrid();
    renewComponent(true);
    Frame1->setVisible(false);
    const auto types = PartnerTypes(*gConn).all();
    QStringList names;
    for (const PartnerType& t : types)
        names << t.userLB;
    fillTypeList(names);
    Txtwbdr->clear();
    m_findNew = false;
    enterBrowse();
}

void frmWLDW::loadRegister()
{
    WldwList->clear();
    WldwList->setRows(1);
    WldwList->setCols(3);
    WldwList->setFixedRows(1);
    WldwList->setFixedCols(0);
    WldwList->setTextMatrix(0, 0, QStringLiteral(" 编号"));
    WldwList->setTextMatrix(0, 1, QStringLiteral("单  位  往  来"));
    WldwList->setTextMatrix(0, 2, QStringLiteral("助记符"));
    for (int c = 0; c < 3; ++c)
        WldwList->setFixedAlignment(c, Qt::AlignCenter);
    WldwList->setColWidth(0, 0);
    WldwList->setColWidth(1, ui::twips(4200));
    WldwList->setColWidth(2, ui::twips(2500));
    DwList->clear();
    for (const Partner& p : PartnerRegister(*gConn).partners())
        appendPartner(p);
}

void frmWLDW::appendPartner(const Partner& partner)
{
    const int row = WldwList->rows();
    WldwList->setRows(row + 1);
    WldwList->setTextMatrix(row, 0, QString::number(partner.id));
    WldwList->setTextMatrix(row, 1, partner.name);
    WldwList->setTextMatrix(row, 2, partner.zjm);
    auto* item = new QListWidgetItem(partner.name, DwList);
    item->setData(kCodeRole, partner.id);
}

int frmWLDW::tab() const
{
    return SSTab1->currentIndex();
}

bool frmWLDW::partnerRowCurrent() const
{
    return WldwList->rows() > 1 && WldwList->row() >= 1;
}

void frmWLDW::SSTab1_Click(int /*previousTab*/)
{
    if (tab() == ImportTab) {
        Frame1->setVisible(false);
        setBrowseControls({WBdwLBGrid, SSTab1->tabBar(), Command1});
        setEditFrame(Frame2);
    } else {
        setBrowseControls({WldwList, SSTab1->tabBar()});
        setEditFrame(FPro, Text1[0]);
    }
    if (tab() == RegisterTab)
        selectionRefresh();
    applyState();
}

bool frmWLDW::canAdd() const
{
    if (tab() == ImportTab)
        return Frame1->isVisible();
    return tab() == RegisterTab;
}

bool frmWLDW::canChange() const
{
    if (tab() == ImportTab)
        return Frame1->isVisible() && WBdwLBGrid->rows() > 1 && WBdwLBGrid->row() >= 1;
    return tab() == RegisterTab && partnerRowCurrent();
}

void frmWLDW::selectionRefresh()
{
    if (!partnerRowCurrent()) {
        for (QLineEdit* box : Text1)
            box->clear();
    } else {
        for (int c = 0; c < 3; ++c)
            Text1[c]->setText(WldwList->textMatrix(WldwList->row(), c));
    }
    applyState();
}

void frmWLDW::WldwList_Click()
{
    selectionRefresh();
}

void frmWLDW::browseEntered()
{
    if (tab() == RegisterTab)
        selectionRefresh();
    else if (tab() == ImportTab && m_typeEditing)
        setTabsEnabled(false, false, true);
    m_typeEditing = false;
}

void frmWLDW::addClicked()
{
    if (tab() == ImportTab) {
        addType();
        return;
    }
    for (QLineEdit* box : Text1)
        box->clear();
    enterEdit(Pending::Add);
    Text1[0]->setText(QString::number(PartnerRegister(*gConn).proposeCode()));
    Text1[1]->setFocus();
}

void frmWLDW::editClicked()
{
    if (tab() == ImportTab) {
        editType();
        return;
    }
    if (!partnerRowCurrent()) {
        ui::message(QStringLiteral("您未选择要编辑的往来单位名称!"), ui::Icon::Exclamation);
        return;
    }
    enterEdit(Pending::Edit);
    Text1[1]->setFocus();
}

bool frmWLDW::saveClicked(Pending mark)
{
    if (tab() == ImportTab) {
        saveType();
        return true;
    }
    PartnerRegister reg(*gConn);
    const Partner partner{Text1[0]->text().toInt(), Text1[1]->text(), Text1[2]->text()};
    if (mark == Pending::Add) {
        const StoreResult added = reg.add(partner);
        if (!added) {
            ui::message(added.message, ui::Icon::Exclamation);
            return false;
        }
        appendPartner({partner.id, partner.name.trimmed(), partner.zjm.trimmed().toUpper()});
        return true;
    }
    const StoreResult edited = reg.edit(partner);
    if (!edited) {
        ui::message(edited.message, ui::Icon::Exclamation);
        // A partner gone meanwhile ends the edit; a taken name keeps it.
        return !reg.partner(partner.id).has_value();
    }
    const int row = WldwList->row();
    const QString oldName = WldwList->textMatrix(row, 1);
    const auto entries = DwList->findItems(oldName, Qt::MatchExactly);
    if (!entries.isEmpty())
        entries.first()->setText(Text1[1]->text().trimmed());
    WldwList->setTextMatrix(row, 1, Text1[1]->text().trimmed());
    WldwList->setTextMatrix(row, 2, Text1[2]->text().trimmed());
    return true;
}

void frmWLDW::cancelClicked()
{
    if (tab() == ImportTab) {
        cancelType();
        return;
    }
    for (QLineEdit* box : Text1)
        box->clear();
}

void frmWLDW::deleteClicked()
{
    if (tab() == ImportTab) {
        deleteType();
        return;
    }
    if (!partnerRowCurrent()) {
        ui::message(QStringLiteral("您未选择要删除的往来单位名称!"), ui::Icon::Exclamation);
        return;
    }
    const int row = WldwList->row();
    const int id = WldwList->textMatrix(row, 0).toInt();
    const QString name = WldwList->textMatrix(row, 1);
    PartnerRegister reg(*gConn);
    if (const StoreResult used = reg.checkRemovable(id); !used) {
        ui::message(used.message, ui::Icon::Exclamation);
        return;
    }
    if (ui::message(QStringLiteral("您真的要删除 ") + name + QStringLiteral(" 吗?"), ui::Icon::Question,
                    ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    if (const StoreResult removed = reg.remove(id); !removed) {
        ui::message(removed.message, ui::Icon::Exclamation);
        return;
    }
    const auto entries = DwList->findItems(name, Qt::MatchExactly);
    if (!entries.isEmpty())
        delete entries.first();
    WldwList->removeItem(row);
    selectionRefresh();
}

void frmWLDW::printClicked()
{
    if (tab() != RegisterTab)
        return;
    if (WldwList->rows() <= 1) {
        ui::message(QStringLiteral("无往来单位明细!"), ui::Icon::Exclamation);
        return;
    }
    QVector<MasterListLine> partners;
    for (int r = 1; r < WldwList->rows(); ++r)
        partners.append({{WldwList->textMatrix(r, 0), WldwList->textMatrix(r, 1), WldwList->textMatrix(r, 2)}});
    printMasterList(gYearText + QStringLiteral(" 往来单位明细表"), partners, ListOutput::Printer);
}

void frmWLDW::Text1_KeyPress(int index, int key)
{
    if (index != 1 || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return;
    Text1[1]->setText(Text1[1]->text().trimmed());
    if (Text1[2]->text().isEmpty() && !Text1[1]->text().isEmpty())
        Text1[2]->setText(PartnerRegister(*gConn).mnemonic(Text1[1]->text()));
    Text1[2]->setFocus();
}

void frmWLDW::tFind_Change()
{
    m_findNew = true;
}

void frmWLDW::cmdFind_Click()
{
    QStringList entries;
    for (int i = 0; i < DwList->count(); ++i)
        entries << DwList->item(i)->text();
    const int from = m_findNew || DwList->currentRow() < 0 ? 0 : DwList->currentRow() + 1;
    m_findNew = false;
    const int found = PartnerRegister::findEntry(entries, tFind->text(), from);
    if (found < 0)
        return;
    DwList->setCurrentRow(found);
    DwList->scrollToItem(DwList->item(found), QAbstractItemView::PositionAtTop);
    DwList_Click();
}

void frmWLDW::setTabsEnabled(bool t0, bool t1, bool t2)
{
    SSTab1->setTabEnabled(OpenTab, t0);
    SSTab1->setTabEnabled(RegisterTab, t1);
    SSTab1->setTabEnabled(ImportTab, t2);
}

} // namespace qm::accounts
