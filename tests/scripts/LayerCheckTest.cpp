// scripts/check-layers on small source trees, one breach each: the check must
// name the file, the line and the rule, and fail.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file to write into the test tree: its path relative to the root, and its whole content.
struct SourceFile {
    std::string path, text;
};

// The script's exit code and everything it printed, errors included. The status is -1 when the
// script could not be started or did not exit normally.
struct Outcome {
    int status;
    std::string output;
};

class LayerCheck : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests that run at the same time out of each other's
        // trees.
        root_ = fs::temp_directory_path() / ("nv-layers-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(root_);
    }
    // Also called in the middle of tests to empty the tree between two checks.
    void TearDown() override { fs::remove_all(root_); }

    // Adds the files to whatever the tree already holds and runs the script on the result. Nothing
    // is cleared first, so files from an earlier call in the same test still count unless TearDown
    // is called in between.
    Outcome Check(const std::vector<SourceFile>& files) {
        for (const SourceFile& f : files) {
            fs::create_directories((root_ / f.path).parent_path());
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the script runs.
            std::ofstream(root_ / f.path) << f.text;
        }
        // NV_SCRIPTS_DIR has to be a string literal, as it is joined to its neighbours at compile
        // time. Errors are redirected because popen reads standard output alone.
        const std::string command = "bash " NV_SCRIPTS_DIR "/check-layers '" + root_.string() + "' 2>&1";
        Outcome out{-1, ""};
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return out;
        // A line longer than the buffer arrives in pieces, and appending them restores it.
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) out.output += buffer;
        const int status = ::pclose(pipe);
        // pclose returns a wait status, not the exit code; a script ended by a signal has no exit
        // code and is reported as -1.
        out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return out;
    }

    fs::path root_;
};

// Every rule, broken once in an otherwise sound tree.
TEST_F(LayerCheck, FailsOnEachBreachWithItsPlace) {
    struct Case {
        SourceFile file;
        // A part of the output, not all of it: some cases pin the file and line, others the
        // wording of the rule.
        const char* expected;
    };
    // Among the forms covered are a breach on the second line with spaces around the hash, a
    // library named with and without its directory, and a relative path that climbs out of its
    // folder. engine/core/Log.h is itself refused spdlog, while Log.cpp may include it, as the
    // passing test below shows.
    const Case cases[] = {
        {{"engine/core/Thing.h", "#pragma once\n#include \"game/levelrun/GameController.h\"\n"},
         "engine/core/Thing.h:2: includes game/levelrun/GameController.h: the engine knows nothing of the game"},
        {{"engine/ui/Thing.cpp", "#include \"content/ui/Widgets.h\"\n"}, "engine/ui/Thing.cpp:1: includes content/ui"},
        {{"game/enemies/Wave.cpp", "#include \"content/prefabs/PrefabSet.h\"\n"},
         "game/enemies/Wave.cpp:1: includes content/prefabs/PrefabSet.h: the game receives its content"},
        {{"content/scenes/Menu.cpp", "#include \"app/Options.h\"\n"}, "content/scenes/Menu.cpp:1: includes app/"},
        {{"game/ship/Player.cpp", "#include <vector>\n  #  include \"game/levelrun/GameController.h\"\n"},
         "game/ship/Player.cpp:2: includes game/levelrun/GameController.h: ship, enemies and pickups report"},
        {{"game/enemies/Enemy.h", "#include \"game/levelrun/GameController.h\"\n"}, "game/enemies/Enemy.h:1"},
        {{"game/pickups/Coin.cpp", "#include \"game/levelrun/GameController.h\"\n"}, "game/pickups/Coin.cpp:1"},
        {{"engine/render/Window.h", "#include <SDL.h>\n"},
         "engine/render/Window.h:1: includes SDL.h: SDL and SQLite are private to the engine's .cpp files"},
        {{"app/main.cpp", "#include <SDL2/SDL.h>\n"}, "app/main.cpp:1: includes SDL2/SDL.h"},
        {{"game/progress/Store.cpp", "#include <sqlite3.h>\n"}, "game/progress/Store.cpp:1: includes sqlite3.h"},
        {{"game/ship/Log.cpp", "#include <spdlog/spdlog.h>\n"}, "through engine/core/Log.h"},
        {{"engine/core/Log.h", "#include <spdlog/spdlog.h>\n"}, "engine/core/Log.h:1: includes spdlog/spdlog.h"},
        {{"game/scene/Move.cpp", "#include <tweeny/tweeny.h>\n"}, "through engine/tween"},
        {{"engine/prefs/Json.cpp", "#include <nlohmann/json.hpp>\n"}, "only content reads JSON"},
        {{"content/Cli.cpp", "#include <CLI/CLI.hpp>\n"}, "only the program reads its command line"},
        {{"game/ship/Sneaky.cpp", "#include \"../../content/x.h\"\n"}, "includes are written from the source root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.path);
        // Without this the previous case's breach would still be in the tree and the count would
        // no longer be 1.
        TearDown();
        // The second file is sound, so a count of 1 also shows that it was not reported.
        const Outcome out = Check({c.file, {"engine/core/Math.h", "#include <cmath>\n"}});
        EXPECT_EQ(out.status, 1) << out.output;
        EXPECT_NE(out.output.find(c.expected), std::string::npos) << out.output;
        EXPECT_NE(out.output.find("1 include(s) break the layers"), std::string::npos) << out.output;
    }
}

TEST_F(LayerCheck, PassesWhenEveryLayerUsesOnlyWhatIsBelowIt) {
    // The permitted counterparts of the breaches above: libraries inside the .cpp files or folders
    // that own them, includes that point to lower layers, and levelrun using its own controller.
    // The text file shows that an include line in something other than source is ignored.
    const Outcome out = Check({
        {"engine/core/Log.cpp", "#include <spdlog/spdlog.h>\n"},
        {"engine/render/Window.cpp", "#include <SDL.h>\n#include \"engine/core/Log.h\"\n"},
        {"engine/prefs/Store.cpp", "#include <sqlite3.h>\n"},
        {"engine/tween/Tween.h", "#include <tweeny/tweeny.h>\n"},
        {"game/ship/Player.cpp", "#include \"engine/core/Log.h\"\n#include \"game/levelrun/RunEvents.h\"\n"},
        {"game/levelrun/GameController.cpp", "#include \"game/levelrun/GameController.h\"\n"},
        {"content/levels/Json.h", "#include <nlohmann/json.hpp>\n#include \"game/ship/Player.h\"\n"},
        {"app/main.cpp", "#include <CLI/CLI.hpp>\n#include \"content/levels/Json.h\"\n"},
        {"app/notes.txt", "#include \"game/x.h\" is not a source file\n"},
    });
    EXPECT_EQ(out.status, 0) << out.output;
    // Success prints nothing at all.
    EXPECT_EQ(out.output, "");
}

// A known breach may be listed while the change that removes it is under way;
// once it is gone, its entry must go too.
TEST_F(LayerCheck, TheAllowListOnlyShrinks) {
    // An entry is the including file, a space and the included path. The comment and the blank
    // line must be skipped, not taken for entries.
    const SourceFile list{"scripts/check-layers.allow",
                          "# comment\n\ngame/ship/Player.cpp game/levelrun/GameController.h\n"};
    const SourceFile breach{"game/ship/Player.cpp", "#include \"game/levelrun/GameController.h\"\n"};
    EXPECT_EQ(Check({list, breach}).status, 0);

    // The list and the permitted breach are still in the tree from the call above, so the failure
    // can come only from Other.cpp.
    const Outcome other = Check({{"game/ship/Other.cpp", "#include \"game/levelrun/GameController.h\"\n"}});
    EXPECT_EQ(other.status, 1) << "an entry covers its own file only";

    // Other.cpp has to go, or its breach alone would give status 1 and hide whether the stale
    // entry is noticed.
    TearDown();
    const Outcome stale = Check({list, {"game/ship/Player.cpp", "#include \"game/levelrun/RunEvents.h\"\n"}});
    EXPECT_EQ(stale.status, 1);
    EXPECT_NE(stale.output.find("'game/ship/Player.cpp game/levelrun/GameController.h' no longer happens"),
              std::string::npos)
        << stale.output;
}

}  // namespace
