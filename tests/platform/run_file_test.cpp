#include "platform/failure.h"
#include "platform/file_lock.h"
#include "support/failing_calls.h"
#include "support/office.h"

namespace korvex {
namespace {

using RunFiles = OfficeTest;

TEST_F(RunFiles, OneThatIsHandedOnStaysAsItWasWhereItsWriteFailsInARunOrOutsideOne) {
    const Path file{"C:\\ZqTemp\\GPLink.txt"};
    putBytes("GPLink.txt", "the list that was there");
    RunFile list{file, RunFile::Kind::HandedOn};
    const auto onAFillingDisk = [&](const std::function<void()>& write) {
        withDiskFillingAt(file, 5, [&] {
            try {
                write();
                ADD_FAILURE() << "written";
            } catch (const Failure& failure) {
                EXPECT_STREQ(failure.what(), "无法写入文件 C:\\ZqTemp\\GPLink.txt：磁盘已满。");
            }
        });
        EXPECT_EQ(bytesOf("GPLink.txt"), "the list that was there");
    };
    onAFillingDisk([&] { list.write("a list outside a run"); });
    list.keep("a list for the run");
    {
        const RunLock run = RunLock::take(Path{"C:\\ZqTemp"});
        onAFillingDisk([&] { list.writeForRun(); });
        list.writeForRun();
    }
    EXPECT_EQ(bytesOf("GPLink.txt"), "a list for the run");
    list.write("a list outside a run");
    EXPECT_EQ(bytesOf("GPLink.txt"), "a list outside a run");
}

} // namespace
} // namespace korvex
