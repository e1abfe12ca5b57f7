#pragma once

// Internal to the office layer: the UNO headers and the small conversions every part of the
// layer needs. Callers of the layer never include this file.

#include "platform/office/OfficeError.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/Sequence.hxx>
#include <rtl/ustring.hxx>

#include <QString>

#include <initializer_list>
#include <utility>

namespace qm::office::uno {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

inline rtl::OUString toOU(const QString& text)
{
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.utf16()), static_cast<sal_Int32>(text.size()));
}

inline QString toQ(const rtl::OUString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getStr()), text.getLength());
}

// The file URL LibreOffice expects for a local path (UTF-8, percent-encoded).
rtl::OUString fileUrl(const QString& path);

Sequence<css::beans::PropertyValue> properties(std::initializer_list<std::pair<const char*, Any>> values);

// The description of a UNO exception without the source position LibreOffice appends.
QString describe(const css::uno::Exception& e);

// Runs a piece of UNO work and turns what LibreOffice throws into OfficeError: a lost office into
// kServerUnavailable, anything else into kApplicationDefined with `what` in front.
template <class Work>
decltype(auto) guarded(const QString& what, Work&& work)
{
    try {
        return std::forward<Work>(work)();
    } catch (const css::lang::DisposedException& e) {
        throw OfficeError(OfficeError::kServerUnavailable, QStringLiteral("%1：LibreOffice 已断开（%2）").arg(what, describe(e)));
    } catch (const css::uno::Exception& e) {
        throw OfficeError(OfficeError::kApplicationDefined, QStringLiteral("%1：%2").arg(what, describe(e)));
    }
}

} // namespace qm::office::uno
