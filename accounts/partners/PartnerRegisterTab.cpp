/*
 * Shows the partner register as a grid with three property boxes and carries out adding, editing,
 * deleting and printing. The selected row fills the boxes and m_shownId. An add then starts with
 * proposeCode and an edit with startEdit, and save relies on the one that ran before it. Database
 * work goes through a PartnerRegister made for the call on the shared gConn. The grid changes and
 * the signals go out only after the register has accepted a change, so a refused one leaves both
 * as they were.
 */
#include "accounts/partners/PartnerRegisterTab.h"

#include "common/lists/RecordTable.h"
#include "common/masters/MasterListPrinter.h"
#include "core/ColumnLimit.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>

namespace qm::accounts {

namespace {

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
                ui::runGuarded(qobject_cast<QWidget*>(watched), m_onEnter);
                // The event ends here, so the box itself never handles Enter and does not emit
                // returnPressed.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onEnter;
};

using PartnerTable = common::RecordTable<Partner>;

// The hidden 编号 keeps the partner's id.
const PartnerTable& partnerTable()
{
    // Built on the first call and shared afterwards. The order of the columns is relied on
    // elsewhere: 0 is the id, 1 the name and 2 the mnemonic, both in the textMatrix calls and as
    // indexes into Text1. The id cell carries a number beside its text, which cellAs<int> reads
    // back.
    static const PartnerTable kTable({
        PartnerTable::laid(QStringLiteral(" 编号"), 0,
                           [](const Partner& p) { return core::GridCell(QString::number(p.id), p.id); }),
        PartnerTable::laid(QStringLiteral("单  位  往  来"), 4200, [](const Partner& p) { return core::GridCell(p.name); }),
        PartnerTable::laid(QStringLiteral("助记符"), 2500, [](const Partner& p) { return core::GridCell(p.zjm); }),
    });
    return kTable;
}

} // namespace

PartnerRegisterTab::PartnerRegisterTab(QWidget* parent) : QWidget(parent)
{
    auto* caption = new QLabel(QStringLiteral("往来单位列表"), this);
    WldwList = new ui::FlexGrid(this);
    WldwList->setObjectName(QStringLiteral("WldwList"));
    WldwList->setSelectionUnit(ui::FlexGrid::SelectionUnit::ByRow);
    connect(WldwList, &ui::FlexGrid::click, this, ui::guarded(this, [this] { WldwList_Click(); }));
    // While the grid is disabled, a move of its current cell must not overwrite what is being
    // typed into the boxes.
    connect(WldwList, &ui::FlexGrid::rowColChange, this, ui::guarded(this, [this] {
                if (WldwList->isEnabled())
                    selectionRefresh();
            }));

    FPro = new QGroupBox(QStringLiteral("属性"), this);
    FPro->setObjectName(QStringLiteral("FPro"));
    auto* boxes = new QGridLayout(FPro);
    const char16_t* labels[] = {u"单位编号：", u"单位名称：", u"助记符："};
    // Box i belongs to grid column i; selectionRefresh copies by that index.
    for (int i = 0; i < 3; ++i) {
        Text1[i] = new QLineEdit(FPro);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        boxes->addWidget(new QLabel(QString::fromUtf16(labels[i]), FPro), i, 0);
        boxes->addWidget(Text1[i], i, 1);
    }
    // Only the name box gets the filter. The tab is its parent and deletes it.
    Text1[1]->installEventFilter(new EnterFilter(this, [this] { Text1_KeyPress(1, Qt::Key_Return); }));
    // Letters typed into the mnemonic appear in upper case.
    connect(Text1[2], &QLineEdit::textEdited, this, [this](const QString& text) {
        QString upper = text;
        for (QChar& c : upper)
            if (c >= u'a' && c <= u'z')
                c = c.toUpper();
        if (upper != text) {
            // setText puts the cursor at the end, so its place is kept and restored; the length
            // has not changed. Typing b between A and C gives "AbC" with the cursor at 2, and
            // "ABC" keeps it at 2 instead of 3. setText does not emit textEdited, so this handler
            // does not call itself.
            const int at = Text1[2]->cursorPosition();
            Text1[2]->setText(upper);
            Text1[2]->setCursorPosition(at);
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(WldwList, 1);
    layout->addWidget(FPro);
}

void PartnerRegisterTab::load()
{
    core::limitToColumns(*gConn, QStringLiteral("IDWldw"), {{Text1[1], "Name"}, {Text1[2], "Zjm"}});
    partnerTable().lay(*WldwList, {0, Qt::AlignCenter});
    // Listeners must empty their lists before the partnerAdded signals below fill them again, or a
    // second load would double the entries.
    emit cleared();
    for (const Partner& p : PartnerRegister(*gConn).partners())
        appendPartner(p);
}

// Loading and a successful add both come through here, which keeps the listeners' lists in step
// with the grid.
void PartnerRegisterTab::appendPartner(const Partner& partner)
{
    partnerTable().append(*WldwList, {partner}, false);
    emit partnerAdded(partner);
}

void PartnerRegisterTab::clearBoxes()
{
    for (QLineEdit* box : Text1)
        box->clear();
    m_shownId = 0;
}

// Row 0 is the heading, so a grid with one row holds no partner and a current row of 0 selects
// none.
bool PartnerRegisterTab::partnerRowCurrent() const
{
    return WldwList->rows() > 1 && WldwList->row() >= 1;
}

// With row 3 holding 12, a name and a mnemonic, the boxes take the three texts and m_shownId
// becomes 12. Without a partner row everything is cleared and the id is 0. The signal goes out in
// both cases, so the toolbar also learns of an empty selection.
void PartnerRegisterTab::selectionRefresh()
{
    if (!partnerRowCurrent()) {
        clearBoxes();
    } else {
        const int row = WldwList->row();
        for (int c = 0; c < 3; ++c)
            Text1[c]->setText(WldwList->textMatrix(row, c));
        m_shownId = WldwList->cellAs<int>(row, 0).value_or(0);
    }
    emit selectionShown();
}

void PartnerRegisterTab::WldwList_Click()
{
    selectionRefresh();
}

// From here until save, m_shownId is a code not yet stored. A selectionRefresh in between would
// replace it with the id of the current row.
void PartnerRegisterTab::proposeCode()
{
    m_shownId = PartnerRegister(*gConn).proposeCode();
    Text1[0]->setText(QString::number(m_shownId));
    Text1[1]->setFocus();
}

// Reads the partner by m_shownId, so the boxes must already show the current row. m_loaded is
// replaced only when the partner is found.
bool PartnerRegisterTab::startEdit()
{
    if (partnerRowCurrent()) {
        const std::optional<Partner> read = PartnerRegister(*gConn).partner(m_shownId);
        if (!read) {
            ui::message(QStringLiteral("此 ") + Text1[1]->text() + QStringLiteral(" 单位已经不存在，请退出以便刷新数据!"),
                        ui::Icon::Exclamation);
            return false;
        }
        // The boxes show the partner as it stands now, which is what the save compares.
        m_loaded = *read;
        Text1[1]->setText(read->name);
        Text1[2]->setText(read->zjm);
        return true;
    }
    ui::message(QStringLiteral("您未选择要编辑的往来单位名称!"), ui::Icon::Exclamation);
    return false;
}

// The result says whether editing is over, not whether something was stored: a refused add returns
// false and keeps the boxes open.
bool PartnerRegisterTab::save(bool adding)
{
    PartnerRegister reg(*gConn);
    // A new partner takes the code proposed for it, an edited one keeps the one it was read with.
    const Partner partner{adding ? m_shownId : m_loaded.id, Text1[1]->text(), Text1[2]->text()};
    if (adding) {
        const common::StoreResult added = reg.add(partner);
        if (!added) {
            ui::message(added.message, ui::Icon::Exclamation);
            return false;
        }
        appendPartner({partner.id, partner.name.trimmed(), partner.zjm.trimmed().toUpper()});
        return true;
    }
    const common::StoreResult edited = reg.edit(m_loaded, partner);
    if (!edited) {
        ui::message(edited.message, ui::Icon::Exclamation);
        // A partner gone meanwhile ends the edit; a taken name or a change meanwhile keeps it.
        return !reg.partner(partner.id).has_value();
    }
    const int row = WldwList->row();
    // The old name comes from the grid cell, so the signal must go out before write replaces that
    // cell.
    emit partnerRenamed(WldwList->textMatrix(row, 1), Text1[1]->text().trimmed());
    partnerTable().write(*WldwList, row, {partner.id, Text1[1]->text().trimmed(), Text1[2]->text().trimmed()});
    return true;
}

void PartnerRegisterTab::remove()
{
    if (!partnerRowCurrent()) {
        ui::message(QStringLiteral("您未选择要删除的往来单位名称!"), ui::Icon::Exclamation);
        return;
    }
    const int row = WldwList->row();
    // The partner as its row shows it is the one the question names and the delete compares.
    const Partner shown{WldwList->cellAs<int>(row, 0).value_or(0), WldwList->textMatrix(row, 1), WldwList->textMatrix(row, 2)};
    const QString& name = shown.name;
    PartnerRegister reg(*gConn);
    // Probing first spares the user a question about a partner that cannot be deleted. The answer
    // may be outdated once the question is closed, which is why remove probes again.
    if (const common::StoreResult used = reg.checkRemovable(shown.id); !used) {
        ui::message(used.message, ui::Icon::Exclamation);
        return;
    }
    if (ui::message(QStringLiteral("您真的要删除 ") + name + QStringLiteral(" 吗?"), ui::Icon::Question, ui::Buttons::YesNo,
                    ui::Answer::No)
        != ui::Answer::Yes)
        return;
    if (const common::StoreResult removed = reg.remove(shown); !removed) {
        ui::message(removed.message, ui::Icon::Exclamation);
        return;
    }
    // The name belongs to the local copy in shown, so it does not depend on the row removed next.
    emit partnerRemoved(name);
    WldwList->removeItem(row);
    // Another partner, or none, is current now, and the boxes still show the deleted one.
    selectionRefresh();
}

void PartnerRegisterTab::print() const
{
    if (WldwList->rows() <= 1) {
        ui::message(QStringLiteral("无往来单位明细!"), ui::Icon::Exclamation);
        return;
    }
    QVector<common::MasterListLine> partners;
    // Prints the rows as the grid holds them, without reading the database again; the heading row
    // is left out.
    for (int r = 1; r < WldwList->rows(); ++r)
        partners.append({{WldwList->textMatrix(r, 0), WldwList->textMatrix(r, 1), WldwList->textMatrix(r, 2)}});
    common::printMasterList(gYearText + QStringLiteral(" 往来单位明细表"), partners, common::ListOutput::Printer, window());
}

void PartnerRegisterTab::Text1_KeyPress(int index, int key)
{
    if (index != 1 || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return;
    // Trimming comes first so that a name of blanks counts as empty and asks for no mnemonic. A
    // mnemonic already entered is kept.
    Text1[1]->setText(Text1[1]->text().trimmed());
    if (Text1[2]->text().isEmpty() && !Text1[1]->text().isEmpty())
        Text1[2]->setText(PartnerRegister(*gConn).mnemonic(Text1[1]->text()));
    Text1[2]->setFocus();
}

} // namespace qm::accounts
