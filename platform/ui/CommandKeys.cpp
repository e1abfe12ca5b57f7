/*
 * Turns an Alt key press into a toolbar command string by table lookup, with S settled apart
 * because its answer depends on `newEntry`.
 */
#include "platform/ui/CommandKeys.h"

#include <map>

namespace qm::ui {

QString commandForAltKey(int keyCode, int shift, bool newEntry)
{
    // Compared for equality, so Alt with Shift (4 + 1 = 5) gives an empty string.
    if (shift != kShiftAlt)
        return {};
    static const std::map<int, QString> commands = {
        {'A', QStringLiteral("add")}, {'C', QStringLiteral("can")}, {'D', QStringLiteral("del")}, {'E', QStringLiteral("edi")},
        {'I', QStringLiteral("adh")}, {'M', QStringLiteral("mb")},  {'P', QStringLiteral("pri")}, {'Q', QStringLiteral("Query")},
        {'R', QStringLiteral("deh")}, {'X', QStringLiteral("clo")}};
    if (keyCode == 'S')
        return newEntry ? QStringLiteral("add_sav") : QStringLiteral("edi_sav");
    const auto found = commands.find(keyCode);
    return found != commands.end() ? found->second : QString();
}

} // namespace qm::ui
