#pragma once

#include <QWidget>

#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;

namespace qm::db {
class Connection;
}
namespace qm::ui {
class FlexGrid;
}

namespace qm::documents {

struct StoredHeader;
struct StoredLine;

// The read-only view of one audited sales-side document of a bill type that goes by ticket
// inspection: its rows, their totals, the header's fields and the dimensions of the current row.
// Its caller is the coal outbound form. It never writes the database.
class yanpiaoMX : public QWidget {
    Q_OBJECT
public:
    explicit yanpiaoMX(QWidget* parent = nullptr);

    // Public members in their interface order.
    void SetDisplayDanJu(int iAutoNum);
    void DisplayDanJuFZHS(int iAutoNum, int iRowCount);
    void CancelEdit();
    void setTPzdrq(bool enabled);
    static int GridFin(const ui::FlexGrid& GridName, const QString& Finstr, int Col);

    // A connection other than the shared one (tests, a previous-year set).
    void setConnection(db::Connection* connection) { m_connection = connection; }

signals:
    // Declared for the family's hosts; the viewer handles no key and never raises it.
    void CommandRequest(QString& FUNC_str);

private:
    void build();
    void buildLineGrid();
    void buildMoveButtons();
    void placeFields();
    void buildHiddenParts();
    void InitFZHSGrid();
    void MxGrid_RowColChange();
    void clearShownFields();
    // The header's fields and dimensions, then the row's: what both public loads show.
    void showDimensions(const StoredHeader& header, const StoredLine* line);
    db::Connection& connection() const;
    QLineEdit* lockedBox(const QString& name, int left, int top, int width);
    void label(const QString& text, int left, int top, const QString& name = {});

    db::Connection* m_connection = nullptr;
    bool EditMode = false;
    int DanjuAutoNum = 0;

    ui::FlexGrid* MxGrid = nullptr;
    ui::FlexGrid* FZHSGrid = nullptr;
    QLineEdit* TxtHjSL = nullptr;
    QLineEdit* TxtHjJE = nullptr;
    QLineEdit* TxtFZHS_CKMC = nullptr;
    QLineEdit* TxtFZHS_XM = nullptr;
    QLineEdit* TxtFZHS_WL = nullptr;
    QLineEdit* TxtFZHS_YH = nullptr;
    QLineEdit* TxtFZHS_Yhmc = nullptr;
    QLineEdit* PJ_CKMC = nullptr;
    QLineEdit* TxtFZHS_KJPZ = nullptr;
    QLineEdit* TxtFZHS_SL = nullptr;
    QLineEdit* TxtFZHS_JE = nullptr;
    QLineEdit* tMbMc = nullptr;
    QLineEdit* tMbBh = nullptr;
    QLineEdit* LblPiaojuH = nullptr;
    QLineEdit* txtRY1 = nullptr;
    QLineEdit* txtRY2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* lblH = nullptr;
    QLabel* lblFZHS_unit = nullptr;
    QToolButton* FLMove0 = nullptr;
    QToolButton* FLMove1 = nullptr;
    QToolButton* ButtonCMD = nullptr;
    QDateEdit* DTPzdrq = nullptr;
};

} // namespace qm::documents
