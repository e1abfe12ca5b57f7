#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace qm::testing {

// Whether a text a test produced matches its reference file, committed with the tests; when not,
// the failure shows the difference as `diff -u` does. With QUILLMARK_UPDATE_REFERENCES=1 in the
// environment the text is written as the new reference instead, to be read in the version
// control's diff and committed.
::testing::AssertionResult matchesReference(const QString& actual, const QString& referencePath);

} // namespace qm::testing
