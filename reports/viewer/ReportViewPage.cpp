#include "reports/viewer/ReportViewPage.h"

#include "platform/ui/DateBox.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NamedWidget.h"
#include "platform/error/NumberedError.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/OfficeSession.h"
#include "reports/common/PeriodTexts.h"
#include "reports/viewer/DriveList.h"
#include "reports/viewer/FileEntryModel.h"
#include "reports/viewer/FileList.h"
#include "reports/viewer/FileListView.h"
#include "reports/viewer/FolderList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QUrl>
#include <QVBoxLayout>

namespace qm::reports {

ReportViewPage::ReportViewPage(SelectedNode selectedNode, QWidget* parent)
    : QWidget(parent), m_selectedNode(std::move(selectedNode))
{
    setObjectName(QStringLiteral("Picture4"));
    Drive1 = new DriveList;
    Dir1 = new FolderList;
    File1 = new FileList(this);
    ListView1 = new FileListView;

    auto* folders = new QWidget;
    auto* left = new QVBoxLayout(folders);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(Drive1);
    left->addWidget(Dir1, 1);
    auto* split = new QSplitter;
    split->addWidget(folders);
    split->addWidget(ListView1);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildSettings());
    layout->addWidget(split, 1);

    connect(Drive1, &DriveList::change, this, ui::guarded(this, &ReportViewPage::Drive1_Change));
    connect(Dir1, &FolderList::change, this, ui::guarded(this, &ReportViewPage::Dir1_Change));
    connect(File1, &FileList::pathChange, this, ui::guarded(this, &ReportViewPage::FillFileList));
    connect(File1, &FileList::patternChange, this, ui::guarded(this, &ReportViewPage::FillFileList));
    // A choice from the list changes the text too: one handler serves both.
    connect(ComboFileView, &QComboBox::editTextChanged, this, ui::guarded(this, &ReportViewPage::ComboFileView_Change));
    connect(ComboDateView, &QComboBox::editTextChanged, this, ui::guarded(this, &ReportViewPage::RefreshFileFilter));
    connect(DTPickerView, &QDateEdit::dateChanged, this, ui::guarded(this, &ReportViewPage::DTPickerView_Change));
    connect(ComboView, &QComboBox::currentIndexChanged, this, ui::guarded(this, &ReportViewPage::ComboView_Click));
    connect(ComboArrange, &QComboBox::currentIndexChanged, this, ui::guarded(this, &ReportViewPage::ComboArrange_Click));
    connect(CheckView, &QCheckBox::toggled, this, ui::guarded(this, &ReportViewPage::CheckView_Click));
    connect(ListView1, &FileListView::mouseDown, this, ui::guarded(this, &ReportViewPage::ListView1_MouseDown));
    connect(ListView1, &FileListView::columnClick, this, ui::guarded(this, &ReportViewPage::ListView1_ColumnClick));
    connect(ListView1, &FileListView::dblClick, this, ui::guarded(this, &ReportViewPage::ListView1_DblClick));

    // The lists start in the program's working folder, on the volume that holds it.
    const QString start = QDir::currentPath();
    {
        const QSignalBlocker quiet(Drive1);
        Drive1->setDrive(Drive1->volumeOf(start));
    }
    Dir1->setRoot(Drive1->drive());
    Dir1->setPath(start);
    File1->setPath(Dir1->path());
    FillFileList();
}

QWidget* ReportViewPage::buildSettings()
{
    DTPickerView = ui::dateBox(this, QStringLiteral("DTPickerView"));
    ComboDateView = ui::named(new QComboBox, QStringLiteral("ComboDateView"));
    ComboDateView->setEditable(true);
    ComboDateView->setMinimumContentsLength(12);
    ComboFileView = ui::named(new QComboBox, QStringLiteral("ComboFileView"));
    ComboFileView->setEditable(true);
    ComboFileView->setMinimumContentsLength(24);
    ComboView = ui::named(new QComboBox, QStringLiteral("ComboView"));
    ComboView->addItems({QStringLiteral("大图标"), QStringLiteral("小图标"), QStringLiteral("列表"), QStringLiteral("详细信息")});
    ComboView->setCurrentIndex(FileListView::Details);
    ComboArrange = ui::named(new QComboBox, QStringLiteral("ComboArrange"));
    ComboArrange->addItems({QStringLiteral("自然排列"), QStringLiteral("左侧对齐"), QStringLiteral("顶端对齐")});
    CheckView = ui::named(new QCheckBox(QStringLiteral("标签换行显示")), QStringLiteral("CheckView"));

    auto* settings = new QWidget;
    auto* grid = new QGridLayout(settings);
    grid->setContentsMargins(0, 0, 0, 0);
    auto labelled = [grid](int row, int col, const QString& label, QWidget* box) {
        auto* caption = new QLabel(label);
        caption->setBuddy(box);
        grid->addWidget(caption, row, col);
        grid->addWidget(box, row, col + 1);
    };
    labelled(0, 0, QStringLiteral("报表日期"), DTPickerView);
    labelled(0, 2, QStringLiteral("日期格式"), ComboDateView);
    labelled(0, 4, QStringLiteral("文件过滤"), ComboFileView);
    labelled(1, 0, QStringLiteral("显示方式"), ComboView);
    labelled(1, 2, QStringLiteral("排列图标"), ComboArrange);
    grid->addWidget(CheckView, 1, 4, 1, 2);
    grid->setColumnStretch(5, 1);
    return settings;
}

void ReportViewPage::FillFileList()
{
    const QString folder = Dir1->path();
    QVector<FileEntry> entries;
    if (folder != Dir1->root())
        entries << FileEntry::up();
    for (const QString& name : File1->files())
        entries << FileEntry::file(folder, name);
    for (const QString& sub : Dir1->subfolders())
        entries << FileEntry::subfolder(sub);
    ListView1->model().setEntries(entries);
}

void ReportViewPage::RefreshFileFilter()
{
    const QString date = ComboDateView->currentText();
    QStringList filters;
    if (const std::optional<QString> node = m_selectedNode ? m_selectedNode() : std::nullopt)
        filters << u'*' + *node + u'*' + date + QStringLiteral(".XLS");
    if (!date.isEmpty())
        filters << u'*' + date + QStringLiteral(".XLS");
    filters << QStringLiteral("*.xls") << QStringLiteral("*.*");
    {
        const QSignalBlocker quiet(ComboFileView);
        ComboFileView->clear();
        ComboFileView->addItems(filters);
        ComboFileView->setCurrentIndex(0);
    }
    ComboFileView_Change();
}

void ReportViewPage::DateTextView(const QDate& date)
{
    const QSignalBlocker quiet(ComboDateView);
    ComboDateView->clear();
    ComboDateView->addItems(periodTexts(date));
    ComboDateView->setCurrentIndex(-1);
}

void ReportViewPage::Drive1_Change()
{
    const QString drive = Drive1->drive();
    if (const std::optional<int> problem = DriveList::problem(drive)) {
        // The folder stays where it was; the drive list keeps showing the chosen volume.
        ui::message(DriveList::failureText(drive, *problem), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    Dir1->setRoot(drive);
}

void ReportViewPage::Dir1_Change()
{
    File1->setPath(Dir1->path());
}

void ReportViewPage::ComboFileView_Change()
{
    File1->setPattern(ComboFileView->currentText());
}

void ReportViewPage::DTPickerView_Change()
{
    // The chosen form (year, month or day) carries over to the new date.
    const int form = std::max(ComboDateView->currentIndex(), 0);
    DateTextView(DTPickerView->date());
    {
        const QSignalBlocker quiet(ComboDateView);
        ComboDateView->setCurrentIndex(form);
    }
    RefreshFileFilter();
}

void ReportViewPage::ComboView_Click()
{
    ListView1->setViewStyle(ComboView->currentIndex());
}

void ReportViewPage::ComboArrange_Click()
{
    ListView1->setArrangement(ComboArrange->currentIndex());
}

void ReportViewPage::CheckView_Click()
{
    ListView1->setLabelWrap(CheckView->isChecked());
}

ReportViewPage::~ReportViewPage() = default;

void ReportViewPage::ListView1_MouseDown(const QPoint& point)
{
    mouseX = point.x();
    mouseY = point.y();
}

void ReportViewPage::ListView1_ColumnClick(int column)
{
    ListView1->sortBy(column);
}

void ReportViewPage::ListView1_DblClick()
{
    const int row = ListView1->entryAt(QPoint(mouseX, mouseY));
    if (row < 0)
        return;
    const FileEntry entry = ListView1->model().entries().at(row);
    const QString path = QDir(Dir1->path()).filePath(entry.name);
    const QFileInfo target(path);
    if (target.isDir()) {
        Dir1->setPath(path);
        return;
    }
    if (!target.exists()) {
        // Gone since the list was read: show what is there now.
        FillFileList();
        return;
    }
    if (isSpreadsheet(target)) {
        showInOffice(target.absoluteFilePath());
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(target.absoluteFilePath())))
        ui::message(ui::errorText(error::NumberedError::kUnspecified, QStringLiteral("没有可以打开此文件的程序：")
                                                                          + QDir::toNativeSeparators(target.absoluteFilePath())),
                    ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
}

bool ReportViewPage::isSpreadsheet(const QFileInfo& file)
{
    static const QStringList kinds{QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("xlt"), QStringLiteral("xltx"),
                                   QStringLiteral("ods"), QStringLiteral("fods"), QStringLiteral("ots"), QStringLiteral("csv")};
    return kinds.contains(file.suffix(), Qt::CaseInsensitive);
}

// A report opens in an office window of its own, which stays when the viewer goes on; where the
// office shows no windows the user is told why and what to install.
void ReportViewPage::showInOffice(const QString& path)
{
    const office::OfficeSession& session = office::OfficeSession::shared();
    if (!session.showsWindows()) {
        ui::message(session.noWindowsReason(), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    try {
        if (!m_office)
            m_office = std::make_unique<office::Application>();
        m_office->setVisible(true);
        m_office->openWorkbookForEditing(path);
    } catch (const office::OfficeError& e) {
        ui::message(ui::errorText(e.number(), e.description()), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
    }
}

} // namespace qm::reports
