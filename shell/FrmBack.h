#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace qm::shell {

// The background navigation panel inside the main window: a picture with buttons for document
// entry, sheet entry and the business and statistical reports. The user cannot close it. Each
// button opens its windows only for a user who holds the right its list-bar item requires.
class FrmBack : public QWidget {
    Q_OBJECT
public:
    explicit FrmBack(QWidget* parent = nullptr);

    void Command1_Click(int Index);
    void Command2_Click(int Index);
    void Command3_Click();
    void Form_Resize();

    QLabel* Image1;
    QToolButton* Command1[2];
    QToolButton* Command2[2];
    QToolButton* Command3;

    // Whether the signed-in user holds the right of the item carrying `key` in an item table.
    static bool permitted(const QString& itemTable, const QString& key);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    QToolButton* makeButton(const QString& name, const QString& caption, const QString& tip);
    void enterDocument();
    void enterSheet();
    void generateReports(int area);
};

} // namespace qm::shell
