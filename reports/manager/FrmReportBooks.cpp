// The report window's template books: editing a definition with its book checked out, saving it
// with the book checked in, the book choice, the book shown to edit, and 填表.

#include "reports/manager/FrmReport.h"

#include "common/widgets/KeyedTree.h"
#include "core/DisableCloseButton.h"
#include "core/SignInContext.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/OfficeSession.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Messages.h"
#include "reports/common/Prompts.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/books/FrmMoldGL.h"
#include "reports/books/ReportMoldStore.h"
#include "reports/common/ReportFiles.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace qm::reports {

namespace {

// A refusal's message as the store gives it; an empty one was answered already.
bool shown(const common::StoreResult& result, QWidget* parent)
{
    if (!result && !result.message.isEmpty())
        ui::message(result.message, result.icon, ui::Buttons::Ok, ui::Answer::Ok,
                    result.icon == ui::Icon::Information ? QStringLiteral("提示") : QString(), parent);
    return result.ok;
}

} // namespace

ReportMoldStore& FrmReport::books()
{
    if (!m_books) {
        m_books = std::make_unique<ReportMoldStore>(*gConn, ReportPaths::site(), lockStamp());
        m_books->setProgress([this](int value, int maximum) {
            ProgressBar1->setVisible(maximum > 0);
            if (maximum > 0) {
                ProgressBar1->setMaximum(maximum);
                ProgressBar1->setValue(value);
            }
        });
    }
    return *m_books;
}

void FrmReport::ResetExcel(bool start)
{
    if (xlApp) {
        if (xlBook && xlBook->isOpen()) {
            try {
                // A workbook without a file of its own (a generated one) has nowhere to be saved to.
                const QString name = QFileInfo(xlBook->path()).fileName();
                if (!name.isEmpty() && !xlBook->saved()
                    && confirmed(QStringLiteral("是否保存对<") + name + QStringLiteral(">的更改？"), this))
                    xlBook->save();
            } catch (const office::OfficeError&) {
                // the user closed the book in the office meanwhile: nothing left to ask about
            }
        }
        xlBook.reset();
        xlApp.reset();
    }
    if (start)
        xlApp = std::make_unique<office::Application>();
}

bool FrmReport::CheckOutTemplateBook(const QString& book)
{
    return shown(books().CheckOutTemplateBook(book, [this](const QString& question) {
        return ui::message(question, ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::No, {}, this)
            == ui::Answer::Yes;
    }),
                 this);
}

bool FrmReport::CheckInTemplateBook(bool store, const QString& oldBook, const QString& newBook)
{
    return shown(books().CheckInTemplateBook(store, oldBook, newBook), this);
}

bool FrmReport::FetchTemplateBook(const QString& book)
{
    return shown(books().FetchTemplateBook(book), this);
}

void FrmReport::editDefinition()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!isReportNode(node))
        return;
    const int row = CashrunGrid->row();
    const QString book = CashrunGrid->textMatrix(row, 1);
    const std::optional<QString> local = books().paths().resolve(book);
    if (!local || !QFileInfo(*local).isFile())
        ui::message(QStringLiteral("模板文件<") + book + QStringLiteral(">不存在，请进行编辑检查。"), ui::Icon::None,
                    ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    if (!CheckOutTemplateBook(book))
        return;
    lbReportName->setText(node->parent()->text(0));
    TextBook->setText(book);
    ComboSheet->clear();
    ComboSheet->addItem(CashrunGrid->textMatrix(row, 0));
    ComboSheet->setCurrentText(CashrunGrid->textMatrix(row, 0));
    TextDesc->setText(CashrunGrid->textMatrix(row, 2));
    SetToolbarState(QStringLiteral("Edit"));
    CashrunTree->setEnabled(false);
    Frame1->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(TextBook), static_cast<QWidget*>(ComboSheet), static_cast<QWidget*>(TextDesc),
                       static_cast<QWidget*>(cmdSelectBook), static_cast<QWidget*>(cmdEditMold),
                       static_cast<QWidget*>(Command1)})
        w->setEnabled(true);
    Frame1->show();
    Frame2->hide();
    SSTab1->setTabEnabled(1, true);
    SSTab1->setCurrentIndex(1);
    SSTab1->setTabEnabled(0, false);
    SSTab1->setTabEnabled(2, false);
}

void FrmReport::saveDefinition()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    if (!isReportNode(node))
        return;
    const QString group = node->parent()->text(0);
    const QString oldName = node->text(0);
    const QString newName = ComboSheet->currentText().trimmed();
    const QString oldBook = CashrunGrid->textMatrix(CashrunGrid->row(), 1);
    common::StoreResult check = store().saveCheck(group, oldName, newName, frmType);
    if (check || check.message == kReportMissing) {
        const bool keep = check && confirmed(QStringLiteral("您要保存最新的更改吗？"), this);
        if (keep) {
            const int area = frmType >= 1 && frmType <= 3 ? frmType : 3;
            const auto saveDefinition = [&] {
                check = store().saveDefinition(oldName, frmType, {group, newName, TextBook->text(), TextDesc->text(), area});
                return check;
            };
            // The definition and the book in one locked transaction, the lock freed with them.
            const common::StoreResult in = books().CheckInTemplateBook(true, oldBook, TextBook->text(), saveDefinition);
            if (!in && check) {
                shown(in, this);
                // The lock taken at the edit's start was force-released: nothing is saved and
                // the edit ends, its work no longer covered by the lock.
                if (!books().holdsLock(oldBook)) {
                    ResetExcel(false);
                    endEdit();
                    reloadAt(node);
                    return;
                }
                // The book could not be stored (no file, a path refused): the definition is
                // saved all the same, the lock kept.
                saveDefinition();
            }
            // A report removed meanwhile ends the edit: its lock goes back unstored.
            if (!check && check.message == kReportMissing)
                books().CheckInTemplateBook(false, oldBook, TextBook->text());
        } else {
            CheckInTemplateBook(false, oldBook, TextBook->text());
        }
    }
    // A report removed elsewhere can never pass: the edit ends as without saving.
    if (!check) {
        warn(check.message, this);
        if (check.message != kReportMissing)
            return;
    }
    ResetExcel(false);
    endEdit();
    reloadAt(node);
}

void FrmReport::endEdit()
{
    SetToolbarState(QStringLiteral("Leaf"));
    CashrunTree->setEnabled(true);
    SSTab1->setTabEnabled(0, true);
    SSTab1->setCurrentIndex(0);
    SSTab1->setTabEnabled(1, false);
    SSTab1->setTabEnabled(2, false);
}

void FrmReport::cmdSelectBook_Click()
{
    const ReportPaths& paths = books().paths();
    const std::optional<QString> current = paths.resolve(TextBook->text());
    const QStringList chosen =
        chooseFile(QStringLiteral("Excel 模板(*.xlt)|*.xlt|"), current ? *current : paths.folder() + u'/', false, true, this);
    if (chosen.isEmpty())
        return;
    const QString path = chosen.constFirst();
    if (!paths.resolve(path)) {
        warn(paths.refusal(path), this);
        return;
    }
    try {
        ResetExcel(true);
        office::Workbook book = xlApp->openWorkbook(path);
        QStringList sheets;
        for (int i = 1; i <= book.worksheetCount(); ++i)
            sheets << book.worksheet(i).name();
        book.close();
        TextBook->setText(path);
        ComboSheet->clear();
        ComboSheet->addItems(sheets);
        ComboSheet->setCurrentIndex(0);
    } catch (const office::OfficeError& e) {
        warn(QStringLiteral("报表模板<") + QFileInfo(path).fileName() + QStringLiteral(">不存在，重新选择模板。Err:")
                 + e.description(),
             this);
    }
    ResetExcel(false);
}

bool FrmReport::showBook(const QString& local, const QString& sheet, const Failure& failure)
{
    // The book is worked on in an office window; where none can be shown, the user is told why
    // and what to install rather than left with nothing on the screen.
    if (const office::OfficeSession& office = office::OfficeSession::shared(); !office.showsWindows()) {
        warn(office.noWindowsReason(), this);
        return false;
    }
    try {
        ResetExcel(true);
        xlApp->setVisible(true);
        xlBook = xlApp->openWorkbookForEditing(local);
        office::Worksheet shownSheet = xlBook->worksheet(sheet);
        shownSheet.activate();
        return true;
    } catch (const office::OfficeError& e) {
        failure(e);
        return false;
    }
}

void FrmReport::cmdEditMold_Click()
{
    const QString book = TextBook->text();
    const std::optional<QString> local = books().paths().resolve(book);
    if (!local || !QFileInfo(*local).isFile()) {
        if (confirmed(QStringLiteral("模板册名<") + book + QStringLiteral(">不存在，立即新建吗?"), this))
            creatMOLD();
        return;
    }
    showBook(*local, ComboSheet->currentText(), [this](const office::OfficeError& e) {
        warn(QStringLiteral("报表模板<") + ComboSheet->currentText() + QStringLiteral(">不存在，重新选择模板。Err:")
                 + e.description(),
             this);
        xlBook.reset();
        ResetExcel(false);
    });
}

void FrmReport::fillByHand()
{
    QTreeWidgetItem* node = CashrunTree->selectedNode();
    const QString book = CashrunGrid->textMatrix(CashrunGrid->row(), 1);
    const std::optional<QString> local = books().paths().resolve(book);
    if (!isReportNode(node) || isNoBook(book) || !local || !QFileInfo(*local).isFile()) {
        ui::message(QStringLiteral("模板册名<") + book + QStringLiteral(">不存在."), ui::Icon::None, ui::Buttons::Ok,
                    ui::Answer::Ok, {}, this);
        return;
    }
    if (!CheckOutTemplateBook(book))
        return;
    const bool isShown = showBook(*local, node->text(0), [this](const office::OfficeError& e) {
        ui::message(QString::number(e.number()) + u':' + e.description() + QStringLiteral("\n\r"), ui::Icon::None,
                    ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    });
    if (!isShown) {
        // Nothing was filled: the lock just taken goes back, nothing is stored.
        CheckInTemplateBook(false, book, book);
        return;
    }
    const bool keep = confirmed(QStringLiteral("您要保存最新填表数据吗？"), this);
    ResetExcel(false);
    CheckInTemplateBook(keep, book, book);
    reloadAt(node);
    endEdit();
}

void FrmReport::creatMOLD()
{
    ui::showModal(ui::form<FrmMoldGL>());
    ui::unload<FrmMoldGL>();
}

} // namespace qm::reports
