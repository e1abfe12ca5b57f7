#pragma once

// "固定资产变动资料": the asset list. The tree chooses the cards listed (all cards still in the
// register, or those of one category, project, increase method, use state or method); the finder
// lists any cards, disposed ones included. The toolbar opens the card editor, the change, disposal
// and detail windows for the current card, deletes a card nothing refers to yet, prints and
// exports the list.

#include "assets/common/ClassificationTree.h"
#include "assets/register/AssetListStore.h"

#include <QHash>
#include <QWidget>

class QProgressBar;
class QTreeWidget;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::assets {

struct AssetCondition;

class FrmGDZCbzdj : public QWidget {
    Q_OBJECT
public:
    FrmGDZCbzdj();

    void Form_Load();
    void FenleiTree_Click();
    void MSGrid_DblClick();
    void ToolBar_ButtonClick(const QString& key);
    // Lists the cards the finder's condition chooses.
    void listFound(const AssetCondition& condition);
    // The rows as a load shows them, the progress bar above a hundred.
    void showRows(const QVector<AssetListRow>& rows);

    ui::KeyedToolBar* ToolBar;
    QTreeWidget* FenleiTree;
    ui::FlexGrid* MSGrid;
    QProgressBar* ProgressBar1;

private:
    void LoadFilterTree();
    void LoadAssetList(const core::SqlCondition& filter);
    QString currentNumber() const;
    bool cardRow() const;
    QString voucherHint() const;
    void say(const QString& text);
    void add();
    void edit();
    void dispose();
    void change();
    void remove();
    void detail();
    void find();
    void print();
    void exportList();

    // The cards as the list shows them, by number: a delete compares the one it names.
    QHash<QString, AssetListRow> m_shown;
};

} // namespace qm::assets
