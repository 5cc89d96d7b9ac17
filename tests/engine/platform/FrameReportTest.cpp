// The frame report: it keeps the slowest frames, slowest first, each with the
// notes of its own frame only, and takes no note from another thread.
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/FrameReport.h"

using engine::FrameReport;

namespace {

void Frame(FrameReport& report, long index, int sleepMs, const char* note = nullptr) {
    report.Begin(index);
    if (note) FrameReport::Note(note, 1.5);
    std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
    report.End();
}

TEST(FrameReport, KeepsTheSlowestFramesWithTheirOwnNotes) {
    EXPECT_FALSE(FrameReport::Watching());
    FrameReport::Note("unwatched", 1);  // nothing to note it in: a no-op
    {
        FrameReport report(2);
        EXPECT_TRUE(FrameReport::Watching());
        Frame(report, 0, 1);
        Frame(report, 1, 40, "painted 'title'");
        Frame(report, 2, 1, "uploaded 'dot'");
        Frame(report, 3, 20);
        std::thread([] { FrameReport::Note("on a worker", 9); }).join();
        const std::string summary = report.Summary();
        EXPECT_NE(summary.find("the slowest 2 of 4"), std::string::npos) << summary;
        const auto first = summary.find("frame 1:"), second = summary.find("frame 3:");
        ASSERT_NE(first, std::string::npos) << summary;
        ASSERT_NE(second, std::string::npos) << summary;
        EXPECT_LT(first, second) << "slowest first";
        EXPECT_NE(summary.find("frame 1: "), std::string::npos);
        EXPECT_NE(summary.find("painted 'title' 1.5 ms"), std::string::npos) << summary;
        EXPECT_EQ(summary.find("uploaded 'dot'"), std::string::npos) << "a quick frame's notes go with it";
        EXPECT_EQ(summary.find("worker"), std::string::npos) << summary;
        EXPECT_EQ(summary.find("unwatched"), std::string::npos) << summary;
    }
    EXPECT_FALSE(FrameReport::Watching());
}

}  // namespace
