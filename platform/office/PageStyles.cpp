#include "platform/office/PageStyles.h"

#include "platform/office/OfficeHandles.h"

#include <com/sun/star/beans/PropertyAttribute.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>

#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace qm::office::detail {

using namespace uno;

namespace {

const rtl::OUString kPageStyle("PageStyle");
const rtl::OUString kDefault("Default");

rtl::OUString pageStyleName(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    rtl::OUString name;
    Reference<css::beans::XPropertySet>(sheet, UNO_QUERY_THROW)->getPropertyValue(kPageStyle) >>= name;
    return name;
}

// The properties a page style can take from another: every one that is not read-only on both.
// Every page style of the office has the same ones, so they are asked for once; each answer is a
// list of some two hundred properties.
Sequence<rtl::OUString> copyableProperties(const Reference<css::beans::XPropertySet>& from,
                                           const Reference<css::beans::XPropertySet>& to)
{
    static std::mutex guard;
    static std::optional<Sequence<rtl::OUString>> known;
    const std::lock_guard lock(guard);
    if (!known) {
        std::set<rtl::OUString> writable;
        for (const css::beans::Property& p : to->getPropertySetInfo()->getProperties())
            if (!(p.Attributes & css::beans::PropertyAttribute::READONLY))
                writable.insert(p.Name);
        std::vector<rtl::OUString> names;
        for (const css::beans::Property& p : from->getPropertySetInfo()->getProperties())
            if (!(p.Attributes & css::beans::PropertyAttribute::READONLY) && writable.count(p.Name))
                names.push_back(p.Name);
        known = Sequence<rtl::OUString>(names.data(), static_cast<sal_Int32>(names.size()));
    }
    return *known;
}

// Every property `to` can take from `from`; one the office refuses (a property of the style's
// own identity, a value that depends on the document) is left as it is. The values travel in one
// call each way where the office takes them so: a call each is most of a sheet's copy.
void copyProperties(const Reference<css::beans::XPropertySet>& from, const Reference<css::beans::XPropertySet>& to)
{
    const Sequence<rtl::OUString> asked = copyableProperties(from, to);
    const Reference<css::beans::XMultiPropertySet> source(from, UNO_QUERY);
    const Reference<css::beans::XMultiPropertySet> target(to, UNO_QUERY);
    Sequence<Any> values;
    if (source.is()) {
        try {
            values = source->getPropertyValues(asked);
        } catch (const css::uno::Exception&) {
            // one unknown to this style: each is read alone below
        }
    }
    if (target.is() && values.getLength() == asked.getLength()) {
        try {
            target->setPropertyValues(asked, values);
            return;
        } catch (const css::uno::Exception&) {
            // one refused: each is set alone below
        }
    }
    for (sal_Int32 i = 0; i < asked.getLength(); ++i) {
        try {
            to->setPropertyValue(asked[i],
                                 values.getLength() == asked.getLength() ? values[i] : from->getPropertyValue(asked[i]));
        } catch (const css::uno::Exception&) {
        }
    }
}

// A name for the carried style that the target does not use for another style.
rtl::OUString freeName(const Reference<css::container::XNameContainer>& styles, const rtl::OUString& wanted)
{
    if (!styles->hasByName(wanted))
        return wanted;
    for (int n = 2;; ++n) {
        const rtl::OUString candidate = wanted + "_" + rtl::OUString::number(n);
        if (!styles->hasByName(candidate))
            return candidate;
    }
}

} // namespace

Reference<css::container::XNameContainer> pageStylesOf(const Reference<css::sheet::XSpreadsheetDocument>& document)
{
    const Reference<css::style::XStyleFamiliesSupplier> families(document, UNO_QUERY_THROW);
    return Reference<css::container::XNameContainer>(families->getStyleFamilies()->getByName("PageStyles"), UNO_QUERY_THROW);
}

void carryPageStyle(WorkbookData& from, const Reference<css::sheet::XSpreadsheet>& source, WorkbookData& to,
                    const Reference<css::sheet::XSpreadsheet>& copy)
{
    const rtl::OUString name = pageStyleName(source);
    const Reference<css::container::XNameContainer>& sourceStyles = from.pageStyles();
    // A sheet on the office's default page has no style of its own: the copy takes the target's
    // default, which a book the program made prints without header and footer.
    if (name.isEmpty() || name == kDefault || !sourceStyles->hasByName(name)) {
        Reference<css::beans::XPropertySet>(copy, UNO_QUERY_THROW)->setPropertyValue(kPageStyle, Any(kDefault));
        return;
    }
    const Reference<css::beans::XPropertySet> style(sourceStyles->getByName(name), UNO_QUERY_THROW);
    // Each copy gets a style of its own: one of the same name in the target (the new document's
    // own default, or another book's style of that name) need not be this sheet's.
    const Reference<css::container::XNameContainer>& targetStyles = to.pageStyles();
    const rtl::OUString carried = freeName(targetStyles, name);
    const Reference<css::beans::XPropertySet> made(
        Reference<css::lang::XMultiServiceFactory>(to.open(), UNO_QUERY_THROW)->createInstance("com.sun.star.style.PageStyle"),
        UNO_QUERY_THROW);
    targetStyles->insertByName(carried, Any(made));
    copyProperties(style, made);
    Reference<css::beans::XPropertySet>(copy, UNO_QUERY_THROW)->setPropertyValue(kPageStyle, Any(carried));
}

void clearHeadersAndFooters(const Reference<css::sheet::XSpreadsheetDocument>& document)
{
    const Reference<css::container::XNameContainer> styles = pageStylesOf(document);
    for (const rtl::OUString& name : styles->getElementNames()) {
        const Reference<css::beans::XPropertySet> style(styles->getByName(name), UNO_QUERY_THROW);
        style->setPropertyValue("HeaderIsOn", Any(false));
        style->setPropertyValue("FooterIsOn", Any(false));
    }
}

} // namespace qm::office::detail
