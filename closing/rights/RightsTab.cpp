/*
 * Runs the common part of a rights tab: a user combo, a grid of what can be granted, a grid of
 * what is held, and three buttons that move rows between them. Picking a user loads both grids
 * from the store. A move writes to the store first and changes the grids afterwards, so they do
 * not show a grant that failed. Derived tabs join in through shownHeld, userLoaded and
 * entriesMoved, and the RightsTabDesign supplies texts, columns and selection rules.
 */
#include "closing/rights/RightsTab.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::closing {

RightsTab::RightsTab(RightsTabDesign design, RightsStore& store, QWidget* parent)
    : QWidget(parent), m_design(std::move(design)), m_store(store)
{
    Title = new QLabel(m_design.title, this);
    Title->setAlignment(Qt::AlignCenter);
    Combo = new QComboBox(this);
    Combo->setObjectName(m_design.comboName);
    Combo->setMinimumWidth(220);
    Candidates = new ChoiceGrid(m_design.candidateName, m_design.candidateColumns, this);
    Chosen = new ChoiceGrid(m_design.chosenName, m_design.chosenColumns, this);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    const std::array<QString, 3> captions{QStringLiteral(">"), QStringLiteral(">>"), QStringLiteral("<")};
    for (int i = 0; i < 3; ++i) {
        Buttons[i] = new QPushButton(captions[i], this);
        Buttons[i]->setObjectName(m_design.buttonNames[i]);
        // The buttons stay off until pick() has a user to grant to.
        Buttons[i]->setEnabled(false);
        moves->addWidget(Buttons[i]);
        // i is captured by value, so each button reports its own index: 0 adds the selection, 1
        // adds all, 2 removes.
        connect(Buttons[i], &QPushButton::clicked, this, ui::guarded(this, [this, i] { moveClicked(i); }));
    }
    moves->addStretch();
    // activated comes from the person's choice, not from setCurrentIndex, so filling the combo
    // loads no user.
    connect(Combo, &QComboBox::activated, this, ui::guarded(this, &RightsTab::pick));

    auto* userRow = new QHBoxLayout;
    userRow->addWidget(new QLabel(QStringLiteral("用户名称："), this));
    userRow->addWidget(Combo);
    userRow->addStretch();
    auto* grids = new QGridLayout;
    grids->addWidget(new QLabel(m_design.candidateLabel, this), 0, 0);
    grids->addWidget(new QLabel(m_design.chosenLabel, this), 0, 2);
    grids->addWidget(Candidates, 1, 0);
    grids->addLayout(moves, 1, 1);
    grids->addWidget(Chosen, 1, 2);
    m_extra = new QGridLayout;
    // Spans the label row and the grid row to the right of both grids, as room for a derived tab's
    // own controls.
    grids->addLayout(m_extra, 0, 3, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Title);
    layout->addLayout(userRow);
    layout->addLayout(grids, 1);
}

void RightsTab::setUsers(const QVector<RightsUser>& users)
{
    m_users = users;
    Combo->clear();
    for (const RightsUser& u : users)
        Combo->addItem(RightsUsers::entry(u), u.code);
    // Adding the first entry to an empty combo selects it, so this clears the selection and leaves
    // the choice open.
    Combo->setCurrentIndex(-1);
}

void RightsTab::showOffered()
{
    Candidates->show(m_store.offered());
}

void RightsTab::pick(int index)
{
    if (index < 0)
        return;
    for (QPushButton* b : Buttons)
        b->setEnabled(true);
    const QString code = RightsUsers::codeOf(Combo->itemText(index));
    m_user.clear();
    for (const RightsUser& u : m_users)
        if (u.code == code)
            m_user = u.code;
    loadUser();
}

void RightsTab::loadUser()
{
    Candidates->layOut();
    Chosen->layOut();
    QVector<GrantEntry> held;
    for (const GrantEntry& e : m_store.held(m_user))
        held << shownHeld(e);
    Chosen->append(held);
    Candidates->append(m_store.candidates(m_user));
    // Comes last because derived tabs read the rows of Chosen here.
    userLoaded();
}

// Runs a step that writes and then updates the grids. If it throws, the failure is shown and both
// grids are read again, so a half-done update does not stay in view. True means that nothing was
// thrown, not that the store accepted the change.
bool RightsTab::write(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        ui::showFailure(failure, this);
        loadUser();
        return false;
    }
}

// Meant for use inside a write() step. On a refusal it shows the store's message and reloads, so
// the caller must return at once without using its old row numbers.
bool RightsTab::refused(const common::StoreResult& result)
{
    if (result)
        return false;
    ui::message(result.message, result.icon, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    loadUser();
    return true;
}

ShownList RightsTab::shownList(int row) const
{
    // Columns 2 and 3 hold the flag and the list, so this suits tabs that lay out Chosen that way.
    return {Chosen->textMatrix(row, 0).trimmed(), Chosen->textMatrix(row, 2) == QStringLiteral("是"), Chosen->textMatrix(row, 3)};
}

void RightsTab::moveClicked(int index)
{
    switch (index) {
    case 0:
        if (Candidates->isEmpty())
            return void(ui::message(m_design.noneToAdd, ui::Icon::Exclamation));
        add(m_design.bySelection ? Candidates->selectedRows() : Candidates->currentRow(), m_design.addedCells);
        break;
    case 1: {
        if (Candidates->isEmpty())
            return void(ui::message(m_design.noneToAdd, ui::Icon::Exclamation));
        QList<int> all;
        // Row 0 holds the headings.
        for (int r = 1; r < Candidates->rows(); ++r)
            all << r;
        add(all, m_design.addedAllCells);
        break;
    }
    case 2:
        if (Chosen->isEmpty())
            return void(ui::message(m_design.noneToRemove, ui::Icon::Exclamation));
        remove(m_design.bySelection ? Chosen->selectedRows() : Chosen->currentRow());
        break;
    default: return;
    }
    // Reached after a failed write too, when the grids have already been reloaded.
    entriesMoved(index);
}

GrantEntry RightsTab::chosenCells(const GrantEntry& candidate, const QStringList& added) const
{
    // Takes the carried cells, padded with blanks, then the added ones. With carried 2 and 否
    // added, a candidate holding just 001 becomes 001, blank, 否.
    GrantEntry cells = candidate.mid(0, m_design.carried);
    while (cells.size() < m_design.carried)
        cells << QString();
    return cells + added;
}

void RightsTab::add(const QList<int>& rows, const QStringList& addedCells)
{
    if (rows.isEmpty())
        return;
    // The entries are copied before any row goes, since removeRows shifts the row numbers.
    QVector<GrantEntry> moved;
    for (const int r : rows)
        moved << Candidates->entry(r);
    write([&] {
        m_store.grant(m_user, moved);
        QVector<GrantEntry> shown;
        for (const GrantEntry& e : moved)
            shown << chosenCells(e, addedCells);
        Chosen->append(shown);
        // Stays after the grant and before the sort: rows still refers to the positions as they
        // were when the button was pressed.
        Candidates->removeRows(rows);
        if (m_design.sorted)
            Chosen->sortByCode();
        Candidates->shrinkSelection();
    });
}

void RightsTab::remove(const QList<int>& rows)
{
    if (rows.isEmpty())
        return;
    QStringList codes;
    QVector<GrantEntry> back;
    for (const int r : rows) {
        const GrantEntry e = Chosen->entry(r);
        codes << e.value(0).trimmed();
        // Drops the cells that were added on granting, so the entry returns in the form of a
        // candidate.
        back << e.mid(0, m_design.carried);
    }
    write([&] {
        // Revoked first, so an exception here leaves both grids untouched until write() reloads
        // them.
        m_store.revoke(m_user, codes);
        Candidates->append(back);
        Chosen->removeRows(rows);
        if (m_design.sorted)
            Candidates->sortByCode();
        Chosen->shrinkSelection();
    });
}

} // namespace qm::closing
