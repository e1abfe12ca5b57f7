/*
 * Carries out workbook operations on the one office document that all copies of a Workbook share
 * through WorkbookData. Calls to the office's interfaces run inside guarded, so a UNO exception
 * reaches the caller as an OfficeError that says what was being done. Callers count sheets from 1
 * and the office from 0, so positions shift by one on the way in. A save under a given name
 * settles the export filter first, then fetches the storable, then writes through storeFile, so an
 * unsupported ending is refused before any file is touched. Closing with changes builds on save,
 * and save on path.
 */
#include "platform/office/Workbook.h"

#include "platform/office/OfficeHandles.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/SheetOutput.h"

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/NoSuchElementException.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/io/IOException.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/util/XModifiable.hpp>

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace qm::office {

using namespace uno;

namespace {

// The export filter for each file ending a workbook can be saved under.
const char* filterFor(const QString& path)
{
    // The suffix is what follows the last dot, in lower case: "plan.v2.XLSX" gives "xlsx". A name
    // without a dot gives an empty suffix, matches no case and ends at the throw.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xls"))
        return "MS Excel 97";
    if (suffix == QLatin1String("xlt"))
        return "MS Excel 97 Vorlage/Template";
    if (suffix == QLatin1String("xlsx"))
        return "Calc MS Excel 2007 XML";
    if (suffix == QLatin1String("ods"))
        return "calc8";
    throw OfficeError(OfficeError::kApplicationDefined,
                      QStringLiteral("不支持的工作簿格式：%1").arg(QDir::toNativeSeparators(path)));
}

// Stores the document into a file; a file that can't be written is kPermissionDenied.
template <class Store>
void storeFile(const QString& path, Store&& store)
{
    const QString what = QStringLiteral("保存文件 %1").arg(QDir::toNativeSeparators(path));
    guarded(what, [&] {
        // IOException is itself a UNO exception, so it has to be caught in here; left to guarded,
        // an unwritable file would come out as kApplicationDefined instead of kPermissionDenied.
        try {
            store();
        } catch (const css::io::IOException& e) {
            throw OfficeError(OfficeError::kPermissionDenied,
                              QStringLiteral("%1：文件无法写入或已被锁定（%2）").arg(what, describe(e)));
        }
    });
}

Reference<css::frame::XStorable> storableOf(const detail::WorkbookData& d)
{
    // The throwing query means callers never get an empty reference: a document that can't be
    // stored fails here.
    return guarded(QStringLiteral("保存工作簿"), [&] { return Reference<css::frame::XStorable>(d.open(), UNO_QUERY_THROW); });
}

} // namespace

Workbook::Workbook(std::shared_ptr<detail::WorkbookData> data) : d(std::move(data))
{
}

int Workbook::worksheetCount() const
{
    return guarded(QStringLiteral("读取工作表数"), [&] { return d->sheets().byIndex->getCount(); });
}

Worksheet Workbook::worksheet(int index) const
{
    return guarded(QStringLiteral("取工作表"), [&] {
        const Reference<css::container::XIndexAccess>& sheets = d->sheets().byIndex;
        // Checked before the office is asked, so a bad index gets its own error code. In a
        // workbook of 3 sheets, 1 to 3 pass and become 0 to 2 for getByIndex; 0 and 4 throw.
        if (index < 1 || index > sheets->getCount())
            throw OfficeError(OfficeError::kSubscriptOutOfRange, QStringLiteral("没有第 %1 个工作表。").arg(index));
        return Worksheet(detail::sheetData(d, sheets->getByIndex(index - 1)));
    });
}

Worksheet Workbook::worksheet(const QString& name) const
{
    return guarded(QStringLiteral("取工作表 %1").arg(name), [&] {
        // Sheet names match without regard to letter case, as they always did in Excel.
        const Reference<css::container::XNameAccess>& sheets = d->sheets().byName;
        for (const rtl::OUString& candidate : sheets->getElementNames()) {
            // The sheet is then fetched under the office's own spelling: asked for "data", a sheet
            // called "Data" is found here and looked up as "Data". The loop stops at the first
            // match.
            if (toQ(candidate).compare(name, Qt::CaseInsensitive) == 0)
                return Worksheet(detail::sheetData(d, sheets->getByName(candidate)));
        }
        throw OfficeError(OfficeError::kSubscriptOutOfRange, QStringLiteral("工作表不存在：%1").arg(name));
    });
}

QStringList Workbook::worksheetNames() const
{
    return guarded(QStringLiteral("读取工作表名"), [&] {
        const Reference<css::container::XNameAccess>& sheets = d->sheets().byName;
        QStringList names;
        for (const rtl::OUString& name : sheets->getElementNames())
            names << toQ(name);
        return names;
    });
}

bool Workbook::saved() const
{
    // The office keeps the opposite flag, modified, hence the negation here and in setSaved.
    return guarded(QStringLiteral("读取保存状态"),
                   [&] { return !Reference<css::util::XModifiable>(d->open(), UNO_QUERY_THROW)->isModified(); });
}

void Workbook::setSaved(bool saved)
{
    guarded(QStringLiteral("设置保存状态"),
            [&] { Reference<css::util::XModifiable>(d->open(), UNO_QUERY_THROW)->setModified(!saved); });
}

void Workbook::calculate()
{
    // calculateAll recomputes all formulas, not just those marked as out of date.
    guarded(QStringLiteral("重算工作簿"),
            [&] { Reference<css::sheet::XCalculatable>(d->open(), UNO_QUERY_THROW)->calculateAll(); });
}

void Workbook::saveAs(const QString& path)
{
    const char* filter = filterFor(path);
    const Reference<css::frame::XStorable> storable = storableOf(*d);
    storeFile(path, [&] {
        // storeAsURL also makes the new file the document's location, which path reads and save
        // writes to from then on; saveCopyAs uses storeToURL, which leaves the location alone. The
        // path is made absolute first because a file URL has no base to resolve a relative one
        // against.
        storable->storeAsURL(fileUrl(QFileInfo(path).absoluteFilePath()),
                             properties({{"FilterName", Any(rtl::OUString::createFromAscii(filter))}, {"Overwrite", Any(true)}}));
    });
}

void Workbook::saveCopyAs(const QString& path) const
{
    const char* filter = filterFor(path);
    const Reference<css::frame::XStorable> storable = storableOf(*d);
    storeFile(path, [&] {
        storable->storeToURL(fileUrl(QFileInfo(path).absoluteFilePath()),
                             properties({{"FilterName", Any(rtl::OUString::createFromAscii(filter))}, {"Overwrite", Any(true)}}));
    });
}

void Workbook::exportPdf(const QString& path) const
{
    const Reference<css::frame::XStorable> storable = storableOf(*d);
    storeFile(path, [&] {
        // The filter is fixed, so the ending of the path is not checked here as it is in the
        // saves.
        storable->storeToURL(fileUrl(QFileInfo(path).absoluteFilePath()),
                             properties({{"FilterName", Any(rtl::OUString("calc_pdf_Export"))}}));
    });
}

void Workbook::printPreview() const
{
    // The watcher, when one is set, is handed the sheets in their order before the PDF is made.
    if (const auto& watcher = d->session->outputWatcher())
        for (int i = 1; i <= worksheetCount(); ++i)
            watcher(worksheet(i));
    detail::previewAsPdf([this](const QString& path) { exportPdf(path); });
}

void Workbook::bringToFront()
{
    guarded(QStringLiteral("显示工作簿"), [&] {
        const Reference<css::frame::XFrame> frame =
            Reference<css::frame::XModel>(d->open(), UNO_QUERY_THROW)->getCurrentController()->getFrame();
        frame->activate();
        // Activation within the office is all that happens for a workbook without a shown window;
        // the steps below would otherwise make its hidden window appear.
        if (!d->shown)
            return;
        // Shown is not in front: the office's window came up behind the program's.
        const Reference<css::awt::XWindow> window = frame->getContainerWindow();
        window->setVisible(true);
        // Queried without throwing: a container window that is no top window skips this step and
        // still gets the focus.
        if (const Reference<css::awt::XTopWindow> top(window, UNO_QUERY); top.is())
            top->toFront();
        window->setFocus();
    });
}

QString Workbook::path() const
{
    const Reference<css::frame::XStorable> storable = storableOf(*d);
    return guarded(QStringLiteral("读取工作簿文件"), [&] {
        return storable->hasLocation() && !storable->isReadonly() ? QUrl(toQ(storable->getLocation())).toLocalFile() : QString();
    });
}

QString Workbook::title() const
{
    return guarded(QStringLiteral("读取工作簿标题"),
                   [&] { return toQ(Reference<css::frame::XTitle>(d->open(), UNO_QUERY_THROW)->getTitle()); });
}

void Workbook::setTitle(const QString& title)
{
    guarded(QStringLiteral("设置工作簿标题"),
            [&] { Reference<css::frame::XTitle>(d->open(), UNO_QUERY_THROW)->setTitle(toOU(title)); });
}

void Workbook::save()
{
    const QString file = path();
    const Reference<css::frame::XStorable> storable = storableOf(*d);
    if (file.isEmpty())
        throw OfficeError(OfficeError::kApplicationDefined, QStringLiteral("工作簿是只读打开的或尚未保存过，请先另存为。"));
    // store takes neither URL nor filter: the document goes back to its own location in the format
    // it has there. The path serves only for the check above and the error text.
    storeFile(file, [&] { storable->store(); });
}

void Workbook::close(bool saveChanges)
{
    // If save throws, close is not reached and the workbook stays open with its changes.
    if (saveChanges)
        save();
    d->close();
}

void Workbook::removeWorksheet(const QString& name)
{
    guarded(QStringLiteral("删除工作表 %1").arg(name), [&] {
        // Translated inside guarded, whose general handler would turn a missing sheet into
        // kApplicationDefined.
        try {
            d->sheets().sheets->removeByName(toOU(name));
        } catch (const css::container::NoSuchElementException&) {
            throw OfficeError(OfficeError::kSubscriptOutOfRange, QStringLiteral("工作表不存在：%1").arg(name));
        }
    });
}

Worksheet Workbook::addWorksheet(const QString& name)
{
    // One past the last sheet: with 3 sheets the position is 4, which the overload below passes on
    // as 3, the place behind the sheets 0 to 2.
    return addWorksheet(name, worksheetCount() + 1);
}

Worksheet Workbook::addWorksheet(const QString& name, const Worksheet& before)
{
    // Only the number of `before` is used, so it has to be a sheet of this workbook.
    return addWorksheet(name, before.index());
}

Worksheet Workbook::addWorksheet(const QString& name, int position)
{
    return guarded(QStringLiteral("插入工作表 %1").arg(name), [&] {
        const detail::Sheets& sheets = d->sheets();
        sheets.sheets->insertNewByName(toOU(name), static_cast<sal_Int16>(position - 1));
        // insertNewByName returns nothing, so the new sheet is fetched by the name it was just
        // given.
        return Worksheet(detail::sheetData(d, sheets.byName->getByName(toOU(name))));
    });
}

bool Workbook::isOpen() const
{
    // Looks only at the reference held here and asks the office nothing, so it needs no guarded.
    return d->document.is();
}

} // namespace qm::office
