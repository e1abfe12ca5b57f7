#pragma once

#include "vouchers/sheet/PingZheng.h"
#include "vouchers/tests/VoucherFixture.h"

#include "platform/testing/ScriptedDialogs.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>
#include <QWidget>
#include <QtTest/QTest>

#include <memory>

namespace qm::vouchers::testing {

// A voucher sheet shown offscreen on a host window, with scripted pickers and message boxes.
template <class Sheet = PingZheng>
class SheetTest : public VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        dialogs = std::make_unique<qm::testing::ScriptedDialogs>();
        host = std::make_unique<QWidget>();
        sheet = new Sheet(host.get());
        sheet->setPickers(pickers);
        host->show();
        QApplication::setActiveWindow(host.get());
    }
    void TearDown() override
    {
        host.reset();
        dialogs.reset();
        VoucherTest::TearDown();
    }

    ui::FlexGrid& grid() const { return *sheet->template findChild<ui::FlexGrid*>(QStringLiteral("PZGrid")); }
    QLineEdit& editor() const { return *sheet->template findChild<QLineEdit*>(QStringLiteral("Text1")); }
    template <class W = QLineEdit>
    W& control(const QString& name) const
    {
        W* w = sheet->template findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return *w;
    }
    QString boxText(const QString& name) const { return control<QLineEdit>(name).text(); }
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << grid().textMatrix(r, c);
        return cells;
    }
    // Keys and text as the user gives them to the cell editor.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&editor(), k, m); }
    void type(const QString& text) { QTest::keyClicks(&editor(), text); }
    // The cell's whole text replaced, as typing it over a selection does, then Enter.
    void enter(const QString& text)
    {
        editor().setText(text);
        key(Qt::Key_Return);
    }

    ScriptedPickers pickers;
    std::unique_ptr<qm::testing::ScriptedDialogs> dialogs;
    std::unique_ptr<QWidget> host;
    Sheet* sheet = nullptr;
};

} // namespace qm::vouchers::testing
