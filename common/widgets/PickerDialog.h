#pragma once

#include <QDialog>

class QKeyEvent;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::common {

// The common frame of the modal pickers and small dialogs of the chart: their look (background
// 188/204/255, 新宋体 9), no Close command on the title bar (unless the dialog keeps its close
// box, which then closes it without a question), and one place where the keys and
// double clicks of their list control (a tree or a grid) reach the picker's rules. Key codes are
// the keyboard's virtual-key codes ("A" 65, "0" 48, numeric pad 96-105, Enter 13, Esc 27, F3 114),
// the codes the pickers' rules are written in.
class PickerDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kEnter = 13;
    static constexpr int kEscape = 27;
    static constexpr int kBackspace = 8;
    static constexpr int kF3 = 114;

    static int virtualKey(const QKeyEvent& event);

protected:
    enum class CloseBox { Removed, Kept };
    explicit PickerDialog(QWidget* parent = nullptr, CloseBox closeBox = CloseBox::Removed);

    // Lays the window out at a fixed size given in twips, centred on its owner; never smaller than
    // its layout needs.
    void setDesignSize(int widthTwips, int heightTwips);

    // The list control whose keys and double clicks go to the hooks below.
    void watchList(QWidget& list);
    // A key pressed in the list; true when the picker used it up.
    virtual bool listKeyDown(int virtualKey);
    // Enter and Esc in the list, after listKeyDown left them.
    virtual void listEnter() {}
    virtual void listEscape() {}
    // A double click on an entry of the list (not on a grid's title rows).
    virtual void listDoubleClick() {}
    // Each time the window is shown: the pickers' activation step.
    virtual void Form_Activate() {}

    // Esc anywhere else in the window: what the picker's Esc rule says, nothing by default.
    void reject() override;
    void showEvent(QShowEvent* event) override;
    // Closes come from the program (unloading) and a kept close box: the window goes without a
    // question.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_list = nullptr;
};

// The background colour of the pickers and of detail rows in the chart's list.
QColor pickerBackground();
// The pickers' look: that background and the font 新宋体 9.
void applyPickerLook(QWidget& window);

} // namespace qm::common
