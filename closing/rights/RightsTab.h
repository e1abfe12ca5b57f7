#pragma once

#include "closing/rights/ChoiceGrid.h"
#include "closing/rights/RightsStore.h"
#include "closing/rights/RightsUsers.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace qm::closing {

// What tells the tabs of the data-rights window apart.
struct RightsTabDesign {
    QString caption;
    QString title;
    QString hint;
    QString comboName;
    QString candidateName;
    QString candidateLabel;
    QVector<EntryTable::Column> candidateColumns;
    QString chosenName;
    QString chosenLabel;
    QVector<EntryTable::Column> chosenColumns;
    std::array<QString, 3> buttonNames; // ">", ">>", "<"
    QString noneToAdd;
    QString noneToRemove;
    bool bySelection = true;   // ">" and "<" take the selected entries, not only the current one
    bool sorted = true;        // the grid that receives entries is sorted by code
    int carried = 2;           // the cells an entry keeps when it moves between the grids
    QStringList addedCells;    // the chosen grid's further cells of an entry that ">" adds
    QStringList addedAllCells; // ... and of those that ">>" adds
};

// One tab of the data-rights window: a user combo, the candidates, the chosen entries and the
// buttons ">", ">>" and "<" between them. The tab acts for the user chosen in its own combo; the
// buttons stay disabled until one is chosen. A move writes its rows at once, all of them in one
// transaction; after a failure the tab shows it and loads its user again.
class RightsTab : public QWidget {
    Q_OBJECT
public:
    RightsTab(RightsTabDesign design, RightsStore& store, QWidget* parent = nullptr);

    const RightsTabDesign& design() const { return m_design; }
    // The window's user list; the tab's combo lists them.
    void setUsers(const QVector<RightsUser>& users);
    // The candidates before any user is chosen.
    void showOffered();
    // The combo's choice: loads both grids for that user.
    void pick(int index);
    // Index 0 ">", 1 ">>", 2 "<".
    void moveClicked(int index);
    const QString& user() const { return m_user; }

    QLabel* Title = nullptr;
    QComboBox* Combo = nullptr;
    ChoiceGrid* Candidates = nullptr;
    ChoiceGrid* Chosen = nullptr;
    std::array<QPushButton*, 3> Buttons{};

protected:
    // The chosen grid's cells of a held row.
    virtual GrantEntry shownHeld(const GrantEntry& held) const { return held; }
    // After a user is loaded, and after entries moved.
    virtual void userLoaded() {}
    virtual void entriesMoved(int /*index*/) {}
    // A place for the tab's further controls, right of the chosen grid.
    QGridLayout* extraArea() const { return m_extra; }
    RightsStore& store() const { return m_store; }
    const QVector<RightsUser>& users() const { return m_users; }
    // Runs a step that writes; a failure is shown and the tab loads its user again (false).
    bool write(const std::function<void()>& step);
    // A refused save is shown and the tab loads its user again, so that it shows what is stored
    // now (true); false when it went through.
    bool refused(const common::StoreResult& result);
    // The flag (是) and list that the chosen grid shows in cells 2 and 3 of `row`.
    ShownList shownList(int row) const;
    void loadUser();

private:
    void add(const QList<int>& rows, const QStringList& addedCells);
    void remove(const QList<int>& rows);
    GrantEntry chosenCells(const GrantEntry& candidate, const QStringList& added) const;

    RightsTabDesign m_design;
    RightsStore& m_store;
    QVector<RightsUser> m_users;
    QString m_user;
    QGridLayout* m_extra = nullptr;
};

} // namespace qm::closing
