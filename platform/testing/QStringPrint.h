#pragma once

// How GoogleTest prints a QString in a failure: as quoted UTF-8. One definition for every test
// program, so that fixtures of several areas can meet in one unity batch.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
