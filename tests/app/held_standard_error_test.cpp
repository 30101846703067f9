// What the libraries under Qt write straight to standard error while the display opens: held
// back, then passed on once it is open, or dropped when the program ends for want of one, so that
// the program's own line stands alone.
#include "heldstandarderror.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Standard error goes to a memory file of the test's for as long as the fixture lives.
class HeldStandardError : public ::testing::TestWithParam<bool> {
protected:
    HeldStandardError() { dup2(captured_, STDERR_FILENO); }
    ~HeldStandardError() override {
        dup2(original_, STDERR_FILENO);
        close(original_);
        close(captured_);
    }
    std::string Captured() const {
        std::string text(static_cast<size_t>(lseek(captured_, 0, SEEK_END)), '\0');
        EXPECT_EQ(pread(captured_, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
        return text;
    }

private:
    int captured_ = memfd_create("captured standard error", MFD_CLOEXEC);
    int original_ = dup(STDERR_FILENO);
};

TEST_P(HeldStandardError, ComesOutOnlyWhenPassedOn) {
    const bool passOn = GetParam();
    const std::string line = "error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n";
    HoldStandardError();
    ASSERT_EQ(write(STDERR_FILENO, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    EXPECT_EQ(Captured(), "") << "went out while held";
    const std::string first = "matrix: the program's own line\n";
    ReleaseStandardError(passOn, first);
    EXPECT_EQ(Captured(), first + (passOn ? line : ""));
    const std::string after = "after the release\n";
    ASSERT_EQ(write(STDERR_FILENO, after.data(), after.size()), static_cast<ssize_t>(after.size()));
    EXPECT_EQ(Captured(), first + (passOn ? line : "") + after);
}

INSTANTIATE_TEST_SUITE_P(Release, HeldStandardError, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "PassedOn" : "Dropped";
                         });

} // namespace
