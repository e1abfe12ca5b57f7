#pragma once

// The report window's view page (报表查看): a small browser of saved report files. The user picks
// a volume and a folder, narrows the files by a filter that the page proposes from the report
// tree's selected node and a date text, sorts them by a heading, and opens a line by a double
// click: a folder is entered, a spreadsheet opens in an office window, another file goes to the
// desktop's program for it.

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFileInfo;

namespace qm::office {
class Application;
} // namespace qm::office

namespace qm::reports {

class DriveList;
class FileList;
class FileListView;
class FolderList;

class ReportViewPage : public QWidget {
    Q_OBJECT
public:
    // The text of the report tree's selected node; none while the root is selected.
    using SelectedNode = std::function<std::optional<QString>()>;

    explicit ReportViewPage(SelectedNode selectedNode, QWidget* parent = nullptr);
    ~ReportViewPage() override;

    DriveList* Drive1;
    FolderList* Dir1;
    FileList* File1;
    FileListView* ListView1;
    QComboBox* ComboView;
    QComboBox* ComboArrange;
    QCheckBox* CheckView;
    QDateEdit* DTPickerView;
    QComboBox* ComboDateView;
    QComboBox* ComboFileView;
    // Where the mouse was last pressed over the list, in the list's coordinates.
    int mouseX = 0;
    int mouseY = 0;

    // The lines of the current folder: "..", its files that match the filter, its subfolders.
    void FillFileList();
    // The proposed filters for the selected node and the date text; the first one is applied,
    // in place of whatever filter was typed.
    void RefreshFileFilter();
    // The year, month and day texts of a date; none of them chosen.
    void DateTextView(const QDate& date);

    void Drive1_Change();
    void Dir1_Change();
    void ComboFileView_Change();
    void DTPickerView_Change();
    void ComboView_Click();
    void ComboArrange_Click();
    void CheckView_Click();
    void ListView1_MouseDown(const QPoint& point);
    void ListView1_ColumnClick(int column);
    void ListView1_DblClick();

private:
    QWidget* buildSettings();
    static bool isSpreadsheet(const QFileInfo& file);
    void showInOffice(const QString& path);

    SelectedNode m_selectedNode;
    std::unique_ptr<office::Application> m_office;
};

} // namespace qm::reports
