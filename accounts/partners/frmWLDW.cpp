/*
 * Hosts three partner pages under one toolbar and passes each command to the page whose tab is
 * current. The constructor builds and connects the pages, and Form_Load fills them. Signals
 * between the pages carry changes across, while SSTab1_Click gives the base editor the browse
 * controls and edit frame of the tab just chosen. Editing a partner type shuts the tabs, so the
 * current page cannot change under a pending edit.
 */
#include "accounts/partners/frmWLDW.h"

#include "accounts/partners/PartnerImportTab.h"
#include "accounts/partners/PartnerOpenTab.h"
#include "accounts/partners/PartnerRegisterTab.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyedToolBar.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::accounts {

frmWLDW::frmWLDW()
{
    setObjectName(QStringLiteral("frmWLDW"));
    setWindowTitle(QStringLiteral("往来单位管理"));
    buildToolBar();
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    OpenPage = new PartnerOpenTab;
    RegisterPage = new PartnerRegisterTab;
    ImportPage = new PartnerImportTab;
    SSTab1->addTab(OpenPage, QStringLiteral("往来单位开户"));
    SSTab1->addTab(RegisterPage, QStringLiteral("往来单位管理"));
    SSTab1->addTab(ImportPage, QStringLiteral("外部往来单位导入"));
    SSTab1->setCurrentIndex(RegisterTab);
    // The click signal is used because setCurrentIndex does not emit it, so Form_Load can switch
    // tabs without running SSTab1_Click. It reports -1 for a click beside the tabs, and a disabled
    // tab has to stay out of reach, hence the test before switching.
    connect(SSTab1->tabBar(), &QTabBar::tabBarClicked, this, ui::guarded(this, [this](int index) {
                const int previous = SSTab1->currentIndex();
                if (index < 0 || !SSTab1->isTabEnabled(index))
                    return;
                SSTab1->setCurrentIndex(index);
                SSTab1_Click(previous);
            }));
    connectTabs();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar);
    layout->addWidget(SSTab1, 1);
    setBrowseControls({RegisterPage->WldwList, SSTab1->tabBar()});
    setEditFrame(RegisterPage->FPro, RegisterPage->Text1[0]);
    resize(820, 560);
}

frmWLDW::~frmWLDW() = default;

// The sub-account tab's partner list follows the register, which imported partners join; the
// toolbar follows the register's selection and the types frame.
void frmWLDW::connectTabs()
{
    connect(RegisterPage, &PartnerRegisterTab::cleared, OpenPage, &PartnerOpenTab::clearPartners);
    connect(RegisterPage, &PartnerRegisterTab::partnerAdded, OpenPage, &PartnerOpenTab::addPartner);
    connect(RegisterPage, &PartnerRegisterTab::partnerRenamed, OpenPage, &PartnerOpenTab::renamePartner);
    connect(RegisterPage, &PartnerRegisterTab::partnerRemoved, OpenPage, &PartnerOpenTab::removePartner);
    connect(RegisterPage, &PartnerRegisterTab::selectionShown, this, &frmWLDW::applyState);
    connect(ImportPage, &PartnerImportTab::partnerImported, RegisterPage, &PartnerRegisterTab::appendPartner);
    connect(ImportPage, &PartnerImportTab::stateChanged, this, &frmWLDW::applyState);
    connect(ImportPage, &PartnerImportTab::typesClosed, this, [this] {
        setTabsEnabled(true, true, true);
        applyState();
    });
    // A partner found gone reloads the three pages and returns the window to the register tab.
    connect(OpenPage, &PartnerOpenTab::partnerGone, this, &frmWLDW::Form_Load);
}

void frmWLDW::Form_Load()
{
    SSTab1->setCurrentIndex(RegisterTab);
    // Switching by code does not pass through SSTab1_Click, so the register's controls are set
    // here by hand, before enterBrowse.
    setBrowseControls({RegisterPage->WldwList, SSTab1->tabBar()});
    setEditFrame(RegisterPage->FPro, RegisterPage->Text1[0]);
    RegisterPage->clearBoxes();
    RegisterPage->load();
    OpenPage->loadTree();
    ImportPage->load();
    enterBrowse();
}

int frmWLDW::tab() const
{
    return SSTab1->currentIndex();
}

void frmWLDW::SSTab1_Click(int /*previousTab*/)
{
    if (tab() == ImportTab) {
        ImportPage->Frame1->setVisible(false);
        setBrowseControls({ImportPage->WBdwLBGrid, SSTab1->tabBar(), ImportPage->Command1});
        setEditFrame(ImportPage->Frame2);
    } else {
        setBrowseControls({RegisterPage->WldwList, SSTab1->tabBar()});
        setEditFrame(RegisterPage->FPro, RegisterPage->Text1[0]);
    }
    if (tab() == RegisterTab)
        RegisterPage->selectionRefresh();
    applyState();
}

// On the import tab the toolbar works on partner types, so adding needs them to be shown. The
// sub-account tab offers neither adding nor changing here.
bool frmWLDW::canAdd() const
{
    if (tab() == ImportTab)
        return ImportPage->typesShown();
    return tab() == RegisterTab;
}

bool frmWLDW::canChange() const
{
    if (tab() == ImportTab)
        return ImportPage->typesShown() && ImportPage->typeRowCurrent();
    return tab() == RegisterTab && RegisterPage->partnerRowCurrent();
}

// editClicked shuts the three tabs for a type edit. Back in browse mode only the import tab
// reopens; the other two wait for typesClosed or a successful addType. The flag is cleared on each
// entry, so a later return to browse mode does not shut them again.
void frmWLDW::browseEntered()
{
    if (tab() == RegisterTab)
        RegisterPage->selectionRefresh();
    else if (tab() == ImportTab && m_typeEditing)
        setTabsEnabled(false, false, true);
    m_typeEditing = false;
}

void frmWLDW::addClicked()
{
    if (tab() == ImportTab) {
        // A type is added at once, without edit mode, so no save or cancel follows this branch.
        if (ImportPage->addType()) {
            setTabsEnabled(true, true, true);
            applyState();
        }
        return;
    }
    // The boxes are cleared before the code is proposed, so the proposal lands in an empty form.
    RegisterPage->clearBoxes();
    enterEdit(Pending::Add);
    RegisterPage->proposeCode();
}

void frmWLDW::editClicked()
{
    if (tab() == ImportTab) {
        if (ImportPage->editType()) {
            m_typeEditing = true;
            setTabsEnabled(false, false, false);
            enterEdit(Pending::Edit);
            ImportPage->Text2[0]->setFocus();
        }
        return;
    }
    // The page can refuse the edit, and the window then stays in browse mode.
    if (!RegisterPage->startEdit())
        return;
    enterEdit(Pending::Edit);
    RegisterPage->Text1[1]->setFocus();
}

// The mark tells the register whether the partner is new. The type branch ignores it, because
// addClicked does not enter edit mode for types and a pending type is one opened by editClicked.
bool frmWLDW::saveClicked(Pending mark)
{
    if (tab() == ImportTab) {
        ImportPage->saveType();
        return true;
    }
    return RegisterPage->save(mark == Pending::Add);
}

void frmWLDW::cancelClicked()
{
    if (tab() == ImportTab)
        ImportPage->cancelType();
    else
        RegisterPage->clearBoxes();
}

void frmWLDW::deleteClicked()
{
    if (tab() == ImportTab)
        ImportPage->deleteType();
    else
        RegisterPage->remove();
}

void frmWLDW::printClicked()
{
    if (tab() == RegisterTab)
        RegisterPage->print();
}

void frmWLDW::setTabsEnabled(bool t0, bool t1, bool t2)
{
    SSTab1->setTabEnabled(OpenTab, t0);
    SSTab1->setTabEnabled(RegisterTab, t1);
    SSTab1->setTabEnabled(ImportTab, t2);
}

} // namespace qm::accounts
