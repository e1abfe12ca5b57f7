#pragma once

#include <QIcon>
#include <QWidget>

#include <vector>

class QListWidget;
class QToolButton;
class QVBoxLayout;

namespace qm::ui {

// The main window's list bar: groups with captions stacked as buttons, of which one is open and
// shows its items (a picture with a caption under it), and one click signal that names the group
// and the item, both counted from 1 in the order they were added. The bar starts with one empty
// group, whose caption is the bar's caption.
class ListBar : public QWidget {
    Q_OBJECT
public:
    explicit ListBar(QWidget* parent = nullptr);

    // The caption of the first group.
    QString caption() const;
    void setCaption(const QString& caption);

    // Adds a group and returns its number.
    int addGroup(const QString& caption);
    // Adds an item to a group and returns its number in the group; throws std::out_of_range for a
    // group the bar does not have.
    int addItem(int group, const QString& caption, const QIcon& picture);

    int groupCount() const { return static_cast<int>(m_groups.size()); }
    int itemCount(int group) const;
    QString groupCaption(int group) const;
    QString itemCaption(int group, int item) const;
    QIcon itemPicture(int group, int item) const;

    int openGroup() const { return m_open; }
    // Opens a group; a number the bar does not have is ignored.
    void setOpenGroup(int group);

    // Removes every group and item: the bar is as new, with one empty group.
    void removeAll();

signals:
    void itemClick(int group, int item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Group {
        QToolButton* header;
        QListWidget* items;
    };
    const Group& group(int number) const;
    Group makeGroup(const QString& caption);
    // Each item takes the list's whole width and room for two lines of caption under its
    // picture, so a caption wraps at the bar's width, not at the picture's.
    static void fitItems(QListWidget& list);

    std::vector<Group> m_groups;
    int m_open = 1;
    QVBoxLayout* m_layout;
};

} // namespace qm::ui
