#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace qm::ui {

// The width a text box may hold (the width of the column its text is saved into): typing stops at
// it, and a paste or drop that would make the text longer is refused whole, with a message that
// names the field, instead of being cut without a word. Set again with another width (a grid's
// editor moving to another column); 0 takes the limit away.
class TextLimit : public QObject {
    Q_OBJECT
public:
    static void apply(QLineEdit& box, int width, const QString& field = {});
    static bool isApplied(const QLineEdit& box);

    // The message for a paste of `length` characters refused by a field of `width`.
    static QString refusal(const QString& field, int width, int length);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TextLimit(QLineEdit& box);
    // Whether inserting `text` in place of the selection stays within the width; says why not.
    bool admits(const QString& text);
    QString fieldName() const;
    void installPasteAction(QObject* menu);

    QLineEdit& m_box;
    int m_width = 0;
    QString m_field;
};

} // namespace qm::ui
