#pragma once

#include "vouchers/templates/TemplateGrid.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QMenuBar;
class QToolButton;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::vouchers {

// "凭证模板定义": keeps the voucher templates: creates, renumbers, re-describes and deletes them,
// and adds, edits, deletes and moves their lines. Opened modally from the list bar.
class FrmCerTemplate : public QDialog {
    Q_OBJECT
public:
    explicit FrmCerTemplate(QWidget* parent = nullptr);
    ~FrmCerTemplate() override;

    void Form_Load();
    void CbTempXH_Click();
    void CbTempAsk_Click();
    void ToolBar_ButtonClick(const QString& key);
    void cmdMove_Click(int Index);
    void Grid_DblClick();

    // The commands of the menus and the toolbar.
    void addTemplate();
    void editTemplate();
    void deleteTemplate();
    void addLine();
    void editLine();
    void deleteLine();
    void showTemplate(int position); // first, previous, next, last: a position, clamped

    QComboBox* CbTempXH;
    QComboBox* CbTempAsk;
    ui::FlexGrid* Grid;
    std::array<QToolButton*, 2> cmdMove{};
    ui::KeyedToolBar* ToolBar;
    QMenuBar* menuBar;

public slots:
    void reject() override {}

private:
    void buildMenus();
    void selectPosition(int position);
    void loadLines();
    QString selectedNumber() const;
    bool hasLine() const; // a template chosen and a current line
    void warn(const QString& text);

    std::unique_ptr<TemplateGrid> m_lines;
};

} // namespace qm::vouchers
