// A directory of the running test's own, empty when it starts and removed with
// it: `<prefix>-<pid>-<test name>` under the tests' temporary directory, so that
// tests running side by side never share one.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix);
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir();

    const std::filesystem::path& path() const { return path_; }
    // Empty again, for a test that starts over within itself.
    void Clear() const;

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
