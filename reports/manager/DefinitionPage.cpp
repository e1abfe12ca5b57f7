#include "reports/manager/DefinitionPage.h"

#include "platform/db/RecordWrite.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/books/FrmMoldGL.h"
#include "reports/books/ReportMoldStore.h"
#include "reports/common/Prompts.h"
#include "reports/common/ReportFiles.h"
#include "reports/manager/ReportOffice.h"
#include "reports/manager/ReportPageHost.h"
#include "vouchers/wizard/FrmCerAutoWizard.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::reports {

DefinitionPage::DefinitionPage(ReportPageHost& host) : m_host(host)
{
    lbReportName = ui::named(new QLabel, QStringLiteral("lbReportName"));
    buildFrame();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbReportName);
    layout->addWidget(Frame1);

    connect(cmdSelectBook, &QPushButton::clicked, this, ui::guarded(this, &DefinitionPage::cmdSelectBook_Click));
    connect(cmdEditMold, &QPushButton::clicked, this, ui::guarded(this, &DefinitionPage::cmdEditMold_Click));
    connect(Command1, &QPushButton::clicked, this, ui::guarded(this, &DefinitionPage::Command1_Click));
}

void DefinitionPage::buildFrame()
{
    Frame1 = ui::named(new QGroupBox, QStringLiteral("Frame1"));
    ComboSheet = ui::named(new QComboBox, QStringLiteral("ComboSheet"));
    ComboSheet->setEditable(true);
    TextBook = ui::named(new QLineEdit, QStringLiteral("TextBook"));
    cmdSelectBook = ui::named(new QPushButton(QStringLiteral("选择")), QStringLiteral("cmdSelectBook"));
    TextDesc = ui::named(new QLineEdit, QStringLiteral("TextDesc"));
    cmdEditMold = ui::named(new QPushButton(QStringLiteral("编辑模板")), QStringLiteral("cmdEditMold"));
    Command1 = ui::named(new QPushButton(QStringLiteral("公式编辑器")), QStringLiteral("Command1"));
    auto* book = new QHBoxLayout;
    book->addWidget(TextBook, 1);
    book->addWidget(cmdSelectBook);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdEditMold);
    buttons->addWidget(Command1);
    auto* form = new QFormLayout(Frame1);
    form->addRow(QStringLiteral("报表名"), ComboSheet);
    form->addRow(QStringLiteral("模板册"), book);
    form->addRow(QStringLiteral("说  明"), TextDesc);
    form->addRow(buttons);
}

bool DefinitionPage::CheckOutTemplateBook(const QString& book)
{
    return shown(m_host.books().CheckOutTemplateBook(book,
                                                     [this](const QString& question) {
                                                         return ui::message(question, ui::Icon::Exclamation, ui::Buttons::YesNo,
                                                                            ui::Answer::No, {}, this)
                                                                == ui::Answer::Yes;
                                                     }),
                 this);
}

bool DefinitionPage::CheckInTemplateBook(bool store, const QString& oldBook, const QString& newBook)
{
    return shown(m_host.books().CheckInTemplateBook(store, oldBook, newBook), this);
}

bool DefinitionPage::endsTheEdit(const common::StoreResult& refused)
{
    return refused.message == kReportMissing || refused.message == db::StaleRecord::defaultMessage();
}

std::optional<ReportDefRow> DefinitionPage::storedDefinition()
{
    const std::optional<ReportName> chosen = m_host.selectedReport();
    if (!chosen)
        return std::nullopt;
    std::optional<ReportDefRow> row = m_host.store().find(chosen->group, chosen->name, m_host.area());
    if (!row)
        warn(kReportMissing, this);
    return row;
}

void DefinitionPage::showFor(const ReportDefRow& row)
{
    TextBook->setText(row.book);
    ComboSheet->clear();
    ComboSheet->addItem(row.name);
    ComboSheet->setCurrentText(row.name);
    TextDesc->setText(row.description);
}

void DefinitionPage::showDefinition(const ReportDefRow& row)
{
    lbReportName->setText(row.group + QStringLiteral("    ") + row.name);
    showFor(row);
}

void DefinitionPage::editDefinition()
{
    const std::optional<ReportDefRow> row = storedDefinition();
    if (!row)
        return;
    const std::optional<QString> local = m_host.books().paths().resolve(row->book);
    if (!local || !QFileInfo(*local).isFile())
        ui::message(QStringLiteral("模板文件<") + row->book + QStringLiteral(">不存在，请进行编辑检查。"), ui::Icon::None,
                    ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    if (!CheckOutTemplateBook(row->book))
        return;
    m_edited = *row;
    lbReportName->setText(row->group);
    showFor(*row);
    m_host.enterPage(ReportPage::Edit);
}

void DefinitionPage::saveDefinition()
{
    const std::optional<ReportName> chosen = m_host.selectedReport();
    if (!chosen)
        return;
    const QString newName = ComboSheet->currentText().trimmed();
    common::StoreResult check = m_host.store().saveCheck(chosen->group, chosen->name, newName, m_host.area());
    if (check || check.message == kReportMissing) {
        if (check && confirmed(QStringLiteral("您要保存最新的更改吗？"), this)) {
            if (!storeWithBook(*chosen, check))
                return;
        } else {
            CheckInTemplateBook(false, m_edited.book, TextBook->text());
        }
    }
    // A report removed or replaced elsewhere can never pass: the edit ends as without saving.
    if (!check) {
        warn(check.message, this);
        if (!endsTheEdit(check))
            return;
    }
    endEdit();
}

bool DefinitionPage::storeWithBook(const ReportName& report, common::StoreResult& saved)
{
    const int area = m_host.area() >= 1 && m_host.area() <= 3 ? m_host.area() : 3;
    const auto saveDefinition = [&] {
        saved = m_host.store().saveDefinition(
            m_edited, {report.group, ComboSheet->currentText().trimmed(), TextBook->text(), TextDesc->text(), area});
        return saved;
    };
    // The definition and the book in one locked transaction, the lock freed with them.
    const common::StoreResult in = m_host.books().CheckInTemplateBook(true, m_edited.book, TextBook->text(), saveDefinition);
    if (!in && saved) {
        shown(in, this);
        // The lock taken at the edit's start was force-released: nothing is saved and the edit
        // ends, its work no longer covered by the lock.
        if (!m_host.books().holdsLock(m_edited.book)) {
            endEdit();
            return false;
        }
        // The book could not be stored (no file, a path refused): the definition is saved all
        // the same, the lock kept.
        saveDefinition();
    }
    // A report removed or replaced meanwhile ends the edit: its lock goes back unstored.
    if (!saved && endsTheEdit(saved))
        m_host.books().CheckInTemplateBook(false, m_edited.book, TextBook->text());
    return true;
}

void DefinitionPage::endEdit()
{
    m_host.excel().ResetExcel(false);
    m_host.closePage();
    m_host.reloadTree();
}

void DefinitionPage::cmdSelectBook_Click()
{
    const ReportPaths& paths = m_host.books().paths();
    const std::optional<QString> current = paths.resolve(TextBook->text());
    const QStringList chosen =
        chooseFile(QStringLiteral("Excel 模板(*.xlt)|*.xlt|"), current ? *current : paths.folder() + u'/', false, true, this);
    if (chosen.isEmpty())
        return;
    const QString& path = chosen.constFirst();
    if (!paths.resolve(path)) {
        warn(paths.refusal(path), this);
        return;
    }
    ReportOffice& excel = m_host.excel();
    try {
        excel.ResetExcel(true);
        office::Workbook book = excel.xlApp->openWorkbook(path);
        const QStringList sheets = book.worksheetNames();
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
    excel.ResetExcel(false);
}

void DefinitionPage::cmdEditMold_Click()
{
    const QString book = TextBook->text();
    const std::optional<QString> local = m_host.books().paths().resolve(book);
    if (!local || !QFileInfo(*local).isFile()) {
        if (confirmed(QStringLiteral("模板册名<") + book + QStringLiteral(">不存在，立即新建吗?"), this))
            creatMOLD();
        return;
    }
    ReportOffice& excel = m_host.excel();
    excel.showBook(*local, ComboSheet->currentText(), [this, &excel](const office::OfficeError& e) {
        warn(QStringLiteral("报表模板<") + ComboSheet->currentText() + QStringLiteral(">不存在，重新选择模板。Err:")
                 + e.description(),
             this);
        excel.xlBook.reset();
        excel.ResetExcel(false);
    });
}

void DefinitionPage::fillByHand()
{
    const std::optional<ReportDefRow> row = storedDefinition();
    if (!row)
        return;
    const std::optional<QString> local = m_host.books().paths().resolve(row->book);
    if (isNoBook(row->book) || !local || !QFileInfo(*local).isFile()) {
        ui::message(QStringLiteral("模板册名<") + row->book + QStringLiteral(">不存在."), ui::Icon::None, ui::Buttons::Ok,
                    ui::Answer::Ok, {}, this);
        return;
    }
    if (!CheckOutTemplateBook(row->book))
        return;
    ReportOffice& excel = m_host.excel();
    const bool isShown = excel.showBook(*local, row->name, [this](const office::OfficeError& e) {
        ui::message(QString::number(e.number()) + u':' + e.description() + QStringLiteral("\n\r"), ui::Icon::None,
                    ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    });
    if (!isShown) {
        // Nothing was filled: the lock just taken goes back, nothing is stored.
        CheckInTemplateBook(false, row->book, row->book);
        return;
    }
    // The user fills the sheet while the question waits: the book comes back over the windows
    // raised with the question's box.
    ui::MessageRequest question{
        QStringLiteral("您要保存最新填表数据吗？"), {}, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, [&excel] {
            excel.raiseBook();
        }};
    const bool keep = ui::message(std::move(question), this) == ui::Answer::Yes;
    excel.ResetExcel(false);
    CheckInTemplateBook(keep, row->book, row->book);
    endEdit();
}

void DefinitionPage::Command1_Click()
{
    vouchers::FrmCerAutoWizard::frmType = static_cast<qint16>(m_host.area());
    auto& wizard = ui::form<vouchers::FrmCerAutoWizard>();
    ui::showModal(wizard);
    ui::unload<vouchers::FrmCerAutoWizard>();
}

void DefinitionPage::creatMOLD()
{
    ui::showModal(ui::form<FrmMoldGL>());
    ui::unload<FrmMoldGL>();
}

} // namespace qm::reports
