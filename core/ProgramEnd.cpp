/*
 * Ends the program through a replaceable handler, or through std::exit(0) when none is set;
 * endProgram() returns if the handler does.
 */
#include "core/ProgramEnd.h"

#include <cstdlib>

namespace qm::core {

namespace {

ProgramEndHandler& programEndHandler()
{
    // Built on first use, so it exists whenever a handler is set.
    static ProgramEndHandler handler;
    return handler;
}

} // namespace

void endProgram()
{
    if (programEndHandler()) {
        programEndHandler()();
        return;
    }
    std::exit(0);
}

ProgramEndHandler setProgramEndHandler(ProgramEndHandler handler)
{
    ProgramEndHandler previous = std::move(programEndHandler());
    programEndHandler() = std::move(handler);
    return previous;
}

} // namespace qm::core
