#include "parts/drawing/program.h"

#include "forms/messages.h"
#include "parts/drawing/plans.h"
#include "platform/file_lock.h"
#include "shared/suite/pub_data.h"

namespace korvex::parts {

void runPartova() {
    setProgramTitle("Partova");
    const std::optional<Installation> installation = enterWorkDir();
    if (!installation) return;
    const Path& workDir = installation->WorkDir;

    if (!requireDataFile(workDir / requestFile)) return;
    const std::string DrawingName = readRequest(workDir).DrawingName;
    const Result result = readResult(workDir);
    if (result.ItemCount == 0) return tellStop("数据还未输入，程序无法运行！");
    if (!requireDataFile(pubDataFile(workDir))) return;

    const RunLock held = RunLock::take(workDir, DrawingName);
    followPlan({*installation, result.type, readPubData(workDir).PubDN, DrawingName});
}

} // namespace korvex::parts
