/*
 * Checks the data node tree, which is addressed by slash-separated paths, and the debugger's count
 * of logged lines for each level.
 */
#include "support/FrameworkTest.h"

namespace Orbek {
namespace {

using DiagnosticsTest = FrameworkTest;

TEST_F(DiagnosticsTest, DataNodesAreFoundByPathAndGoWithTheirParent) {
    DataNode& root = framework->dataNode;
    // Creates the missing nodes "run" and "best" on the way to "level". Paths are relative to the
    // node asked, so "best/level" works from "run".
    root.GetOrAddNode("run/best/level").value = 7;
    EXPECT_EQ(std::any_cast<int>(root.GetNode("run")->GetNode("best/level")->value), 7);
    root.GetNode("run")->RemoveChild("best");
    EXPECT_EQ(root.GetNode("run/best/level"), nullptr);
}

TEST_F(DiagnosticsTest, TheDebuggerCountsLinesByLevel) {
    Log::Warning("one");
    Log::Warning("two");
    EXPECT_EQ(framework->debugger.LineCount(LogLevel::Warning), 2);
    EXPECT_EQ(framework->debugger.LineCount(LogLevel::Error), 0);
}

} // namespace
} // namespace Orbek
