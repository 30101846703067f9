/*
 * Checks how a title is derived from an executable's path, first on a table of paths and then on
 * the running test program itself. The second check compares two results of the same rule, so it
 * covers where the name comes from, not the rule.
 */
#include "qtprinters.h"
#include "toolkit/apptitle.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* path;
    const char* title;
};

void PrintTo(const TitleCase& title, std::ostream* out) {
    *out << title.path;
}

class DefaultTitleRule : public ::testing::TestWithParam<TitleCase> {};

TEST_P(DefaultTitleRule, FromExecutableName) {
    EXPECT_EQ(DefaultTitle(QString::fromUtf8(GetParam().path)),
              QString::fromUtf8(GetParam().title));
}

// The directory goes, even one with a dot in it, then everything from the first dot on. The first
// character is kept and the rest lowered, so "lAB6" gives "lab6" and ".hidden" gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, DefaultTitleRule,
    ::testing::Values(TitleCase{"MATRIX.EXE", "Matrix"}, TitleCase{"/opt/bin/MATRIX.EXE", "Matrix"},
                      TitleCase{"/usr/bin/matrix", "matrix"},
                      TitleCase{"Project1.tar.gz", "Project1"}, TitleCase{"lAB6", "lab6"},
                      TitleCase{"/x.y/ПРОГРАММА.bin", "Программа"}, TitleCase{".hidden", ""}));

TEST(ApplicationTitle, ComesFromTheRunningExecutable) {
    EXPECT_EQ(ApplicationTitle(),
              DefaultTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

} // namespace
