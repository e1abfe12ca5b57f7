#pragma once

#include "shell/ListBarPictures.h"
#include "shell/clsSysLogin.h"

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QVector>

#include <memory>
#include <span>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

namespace qm::ui {
class KeyedToolBar;
class ListBar;
struct ToolButton;
} // namespace qm::ui

namespace qm::shell {

// The main window: three work areas (finance "CW", business "YW", statistical ledger "TZ"), each
// with a list bar filled from the central menu tables and a toolbar, of which one is active; the
// menus; the status bar; and the MDI area in which the working windows open. It lives from the
// end of start-up to the end of the program.
class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;

    // The whole set-up of the loaded window for the signed-in set; the program starts in "TZ".
    void MDIForm_Load();

    // List-bar clicks, also called by the toolbars and menus with fixed numbers.
    void ctListBarCW_ItemClick(qint16 group, qint16 item);
    void ctListBarYW_ItemClick(qint16 group, qint16 item);
    void ctListBarTZ_ItemClick(qint16 group, qint16 item);

    void mnuFReset_Click();
    void mnuFModPass_Click();
    void mnuOption_Click();
    void mnuKMQXGL_Click();
    void mnuFClose_Click();
    void mnuFZHS_Click(int Index);
    void mnuFZBZ_Click(int Index);
    void mnuVMenu_Click();
    void mnuVTool_Click();
    void mnuVStatus_Click();
    void mnuJCCW_Click();
    void mnuYWJS_Click();
    void mnuSLdg_Click();
    void mnuTJSP_Click();
    void mnuTReport_Click();
    void ToolbarCW_ButtonClick(const QString& key);
    void ToolbarYW_ButtonClick(const QString& key);
    void ToolbarTZ_ButtonClick(const QString& key);

    // The steps that fit the window to the signed-in set, in their order; `area` is the work area
    // to show. The account-set switch runs them again after emptying the bars and grown menus.
    void InitialiseForSet(const QString& area);

    // The windows of the areas, by area code.
    ui::ListBar* listBar(const QString& area) const;
    ui::KeyedToolBar* toolbar(const QString& area) const;
    QAction* toolButton(const QString& area, const QString& key) const;
    // Picture 1 marks a granted list-bar item, picture 2 a refused one.
    const QIcon& MenuImageList(int picture) const { return m_pictures.picture(picture); }
    const QVector<QAction*>& mnuFZHS() const { return m_mnuFZHS; }
    const QVector<QAction*>& mnuFZBZ() const { return m_mnuFZBZ; }
    QString statusPanel(int panel) const;
    clsSysLogin* menuRights() const { return m_rights.get(); }

    // The bill type that the business toolbar hands to the next entry click: set for that one
    // click of the entry item of its class name, empty at all other times.
    const QString& SelMbbh() const { return m_selMbbh; }

    QMdiArea* mdiArea;
    ui::ListBar* ctListBarCW;
    ui::ListBar* ctListBarYW;
    ui::ListBar* ctListBarTZ;
    ui::KeyedToolBar* ToolbarCW;
    ui::KeyedToolBar* ToolbarYW;
    ui::KeyedToolBar* ToolbarTZ;
    QAction* mnuFReset;
    QAction* mnuFModPass;
    QAction* mnuOption;
    QAction* mnuKMQXGL;
    QAction* mnuFClose;
    QAction* mnuVMenu;
    QAction* mnuVTool;
    QAction* mnuVStatus;
    QAction* mnuJCCW;
    QAction* mnuYWJS;
    QAction* mnuSLdg;
    QAction* mnuTJSP;
    QAction* mnuTReport;
    QAction* mnuTCerPrintYS;

signals:
    // The window has unloaded: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void buildFileMenu();
    void buildDimensionMenus();
    void buildViewAndAreaMenus();
    void buildWindowMenu();
    void buildToolAndHelpMenus();
    void buildToolbars();
    void buildStatusBar();
    ui::KeyedToolBar* makeToolbar(const QString& name, std::span<const ui::ToolButton> buttons,
                                  void (MDIMain::*handler)(const QString&));
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, void (MDIMain::*handler)());

    // The account-set initialisation, step by step.
    void stepCaption();
    void stepMenuRights();
    void fillListBar(ui::ListBar& bar, const QString& groups, const QString& items, bool dimensions, bool groupings);
    void addGrownItems(ui::ListBar& bar, bool groupings);
    void enableByRight(const QVector<QAction*>& family);
    void stepWorkArea(const QString& area);
    void stepToolbarButtons();
    void stepStatusBar();
    void removeGrownItems();
    bool HasRight(const QString& text) const;

    void switchArea(const QString& area);
    void pressButton(ui::KeyedToolBar* bar, const QString& key, qint16 group, qint16 item,
                     void (MDIMain::*click)(qint16, qint16));
    void clickWithoutKey(const QVector<QAction*>& family, qint16 group, qint16 item, void (MDIMain::*handler)(int));
    void runKey(const QString& area, const QString& key);
    void Form_Unload();
    void inputDJ();
    void handOverBillType(const QString& code, const QString& className);

    ListBarPictures m_pictures;
    QMenu* m_mnuFZHSMenu = nullptr;
    QMenu* m_mnuFZBZMenu = nullptr;
    QVector<QAction*> m_mnuFZHS;
    QVector<QAction*> m_mnuFZBZ;
    QLabel* m_panels[4] = {};
    std::unique_ptr<clsSysLogin> m_rights;
    QString m_selMbbh;
    QString m_selDJlx;
    bool m_unloaded = false;
};

} // namespace qm::shell
