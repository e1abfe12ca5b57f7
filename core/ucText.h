#pragma once

// The find box: an underlined text box with a find button at its right end. Its keys reach the
// host first (KeyDown, KeyPress, KeyUp), and what the host leaves in the arguments is what the
// text box receives: 0 drops the key or the character.

#include <QColor>
#include <QFont>
#include <QVariantMap>
#include <QWidget>

class QFrame;
class QLineEdit;
class QToolButton;

namespace qm::core {

class ucText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor NOTIFY propertyChanged)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled NOTIFY propertyChanged)
    Q_PROPERTY(QFont Font READ Font WRITE setFont NOTIFY propertyChanged)
    Q_PROPERTY(QString TableName READ TableName WRITE setTableName NOTIFY propertyChanged)

public:
    explicit ucText(QWidget* parent = nullptr);

    QColor ForeColor() const;
    void setForeColor(const QColor& color);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    QFont Font() const;
    void setFont(const QFont& font);
    // The table the box is meant to search, fixed in the design: setting it while the program
    // runs throws ControlError 382 and keeps the value.
    QString TableName() const { return m_tableName; }
    void setTableName(const QString& name);

    // The stored design of a placed instance ("ForeColor", "Enabled", "Font", "TableName"):
    // defaults stand in for missing values on reading and are left out on writing.
    void readProperties(const QVariantMap& stored);
    void writeProperties(QVariantMap& stored) const;
    static QColor defaultForeColor(); // the system's window-text colour

    QSize sizeHint() const override;

signals:
    // Key codes are Qt's; Shift: 1 Shift, 2 Ctrl, 4 Alt.
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(class QKeyEvent* event);
    bool keyReleased(QKeyEvent* event);
    void cmdFind_Click();

    QLineEdit* m_text;
    QFrame* m_line;
    QToolButton* m_find;
    QString m_tableName;
    bool m_forwarding = false;
};

} // namespace qm::core
