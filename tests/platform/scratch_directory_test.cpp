#include "platform/files.h"
#include "platform/scratch_directory.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvex {
namespace {

TEST(ScratchDirectory, IsEmptyAndOwnAndGoesWithWhatItHolds) {
    std::optional<ScratchDirectory> first{std::in_place}, second{std::in_place};
    const Path made = first->path();
    EXPECT_NE(made, second->path());
    EXPECT_TRUE(directoryExists(made));
    EXPECT_TRUE(listFiles(made).empty());

    writeBytes(made / "shuru.da", "x");
    EXPECT_EQ(listFiles(made), std::vector<std::string>{"shuru.da"});
    first.reset();
    EXPECT_FALSE(directoryExists(made));
    EXPECT_TRUE(directoryExists(second->path()));
}

} // namespace
} // namespace korvex
