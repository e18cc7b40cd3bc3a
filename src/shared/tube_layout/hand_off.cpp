#include "shared/tube_layout/hand_off.h"

#include "formats/print_file.h"
#include "platform/files.h"

#include <utility>

namespace korvex::tube_layout {
namespace {

constexpr auto markerName = "etemphrq";
constexpr int lookMilliseconds = 5000;

} // namespace

void prepareEdit(const Path& workDir, const Path& patFile) {
    removeMarker(workDir);
    removeFile(patFile.withExtension(".dwg"));
}

void writeTieRodDiameter(const Path& workDir, int diameter) {
    PrintFile{}.line(diameter).save(workDir / "laganzj.txt");
}

void removeMarker(const Path& workDir) {
    removeFile(workDir / markerName);
}

MarkerWait::MarkerWait(Window* window, std::string_view timerName)
    : timer_(window, timerName, lookMilliseconds) {
    timer_.onTick = [this] { look(); };
}

void MarkerWait::start(const Path& workDir, Handler then) {
    marker_ = workDir / markerName;
    then_ = std::move(then);
    timer_.start();
}

void MarkerWait::cancel() {
    timer_.stop();
    then_ = {};
}

void MarkerWait::look() {
    if (!fileExists(marker_)) return;
    timer_.stop();
    std::exchange(then_, {})();
}

} // namespace korvex::tube_layout
