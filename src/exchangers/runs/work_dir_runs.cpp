#include "exchangers/runs/work_dir_runs.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/scratch_directory.h"

#include <fmt/core.h>

namespace korvex::exchangers {

void WorkDirRuns::writeInputs(const std::function<void(const Stage&)>& make) {
    const ScratchDirectory stage;
    make({stage.path(), [this, &stage] { handOver(stage.path()); }});
    handOver(stage.path());
}

void WorkDirRuns::start(std::string_view project, const std::function<void()>& clear) {
    held_ = generators_.holdForRun(project);
    if (clear) clear();
    for (const auto& [name, file] : files_) file.writeForRun();
}

void WorkDirRuns::resume(std::string_view project, std::string_view rerun) {
    // Asked before the lock is taken, since taking it notes a run of this copy.
    if (!leftByOurs())
        throw Failure(fmt::format("工作目录中的中间文件已被另一个程序改写，请先重新运行{}。", rerun));
    start(project);
}

bool WorkDirRuns::otherRuns() const {
    return !RunLock::unlessOtherRun(workDir_, [] {});
}

void WorkDirRuns::handOver(const Path& stage) {
    for (const std::string& name : listFiles(stage)) {
        const Path made = stage / name;
        files_.try_emplace(Path{name}.lower().text(), workDir_ / name).first->second.write(readBytes(made));
        removeFile(made);
    }
}

} // namespace korvex::exchangers
