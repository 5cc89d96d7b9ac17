/*
 * Ties a directory on disk to the lifetime of an object: emptied on construction, deleted on
 * destruction.
 */
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace testing_support {

// current_test_info() is null outside a running test, so construct this in a test or its fixture,
// not in a global.
ScratchDir::ScratchDir(const std::string& prefix)
    : path_(std::filesystem::path(::testing::TempDir()) /
            (prefix + "-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    Clear();
}

ScratchDir::~ScratchDir() {
    std::error_code ec;  // a test that made it unwritable has said so already
    std::filesystem::remove_all(path_, ec);
}

void ScratchDir::Clear() const {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

}  // namespace testing_support
