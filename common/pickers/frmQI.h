#pragma once

#include "common/pickers/ChoicePicker.h"
#include "common/pickers/LookupList.h"

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace qm::db {
class Connection;
} // namespace qm::db
namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::common {

// What the lookup picker hands back: the chosen row's ID, name and mnemonic code.
struct QIChoice {
    int id = 0;
    QString name;
    QString zjm;
};

// The code and name lookup picker: the rows of one kind (partners, a partner's sub-accounts, bank
// accounts, partner control accounts, the coal lists) with ID, name and mnemonic code; typing
// part of a mnemonic code finds a row. The caller reads SelOK and then ID, MingCheng or ZJM.
class frmQI : public ChoicePicker {
    Q_OBJECT
public:
    frmQI();
    ~frmQI() override;

    void Form_Load();
    int ID() const { return m_list.ID(); }
    QString MingCheng() const { return m_list.MingCheng(); }
    QString ZJM() const { return m_list.ZJM(); }
    void refGrid(const QString& XXLB, int DW_ID);
    // Shows the rows of one kind modally and unloads the picker; nothing when the user cancels.
    static std::optional<QIChoice> pick(const QString& XXLB, int DW_ID = 0);
    // The lists of the outside operations database, on a connection of its own that lives as long
    // as its rows are shown.
    void RefGridFZ(const QString& XXLB);
    void RefGridFZ(const QString& XXLB, std::unique_ptr<db::Connection> outside);

    void txtFind_Change();

    QLineEdit* txtFind;
    ui::FlexGrid* dgMain;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    bool hasChoice() const override { return m_list.hasCurrent(); }

private:
    void showRows();
    void syncCurrent();

    LookupList m_list;
    QString m_kind;
    std::unique_ptr<db::Connection> m_outside;
};

} // namespace qm::common
