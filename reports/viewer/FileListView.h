#pragma once

// The view page's file list shown in one of four styles: large icons, small icons, a list, or the
// details under four headings; in the icon styles the icons are arranged freely, in columns along
// the left or in rows along the top, and their labels wrap when asked. Mouse presses and double
// clicks on the lines and clicks on the headings are handed to the page.

#include <QStackedWidget>

class QListView;
class QTreeView;
class QAbstractItemView;

namespace qm::reports {

class FileEntryModel;

class FileListView : public QStackedWidget {
    Q_OBJECT
public:
    enum Style { LargeIcons, SmallIcons, List, Details };
    enum Arrangement { Free, AlignLeft, AlignTop };

    explicit FileListView(QWidget* parent = nullptr);

    FileEntryModel& model() const { return *m_model; }
    int viewStyle() const { return m_style; }
    void setViewStyle(int style);
    int arrangement() const { return m_arrangement; }
    void setArrangement(int arrangement);
    bool labelWrap() const;
    void setLabelWrap(bool wrap);
    // Orders by a column, the other way round when it is already the sort column.
    void sortBy(int column);

    // The view of the current style, and the line at a point of its viewport: -1 on empty space.
    QAbstractItemView* currentView() const;
    int entryAt(const QPoint& point) const;

    QSize sizeHint() const override { return {480, 300}; }

signals:
    void mouseDown(const QPoint& point);
    void dblClick();
    void columnClick(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLayout();

    FileEntryModel* m_model;
    QListView* m_icons;
    QTreeView* m_details;
    int m_style = Details;
    int m_arrangement = Free;
};

} // namespace qm::reports
