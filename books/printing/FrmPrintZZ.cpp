/*
 * Lets the user pick the account range of the general-ledger books and hands the printing, the
 * directory and the page count to GeneralBookPrinter through the base window's templates. Unlike
 * the detail window, it adds no months or dimensions of its own.
 */
#include "books/printing/FrmPrintZZ.h"

#include "accounts/chart/AccountWindows.h"
#include "books/printing/GeneralBookPrinter.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "platform/db/Connection.h"
#include "platform/ui/HandlerGuard.h"

#include <QLineEdit>

namespace qm::books {

namespace {

const BookPrintKind kGeneralBooks{"FrmPrintZZ", u"总账打印", "ChkZZ"};

} // namespace

FrmPrintZZ::FrmPrintZZ(QWidget* parent) : BookPrintWindow(kGeneralBooks, parent)
{
    for (int i = 0; i < 2; ++i)
        connect(CateSelect[i], &core::UCCommand::Click, this, ui::guarded(this, [this, i] { CateSelect_Click(i); }));
}

void FrmPrintZZ::CateSelect_Click(int Index)
{
    // The account's whole code at whatever level it was picked.
    if (const std::optional<accounts::AccountChoice> choice = accounts::chooseAccount()) {
        TxtCate[Index]->setText(choice->code);
        // Comes after setText so that it works from the new range.
        coverChosenBooks();
    }
}

void FrmPrintZZ::PrintGeneralLedgerBooks(bool preview)
{
    printBooksOf<GeneralBookPrinter>(preview);
}

void FrmPrintZZ::PrintGeneralLedgerDirectory(bool preview)
{
    printDirectoryOf<GeneralBookPrinter>(preview);
}

int FrmPrintZZ::lastPage(const BookPrintRequest& request)
{
    return lastPageOf<GeneralBookPrinter>(request);
}

} // namespace qm::books
