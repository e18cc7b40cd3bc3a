#pragma once

#include "forms/timer.h"
#include "platform/path.h"

namespace korvex::tube_layout {

/// Before AutoCAD starts: deletes a stale marker and the drawing that lies beside the ".pat" file. The
/// SHEET command also needs the tie-rod diameter.
void prepareEdit(const Path& workDir, const Path& patFile);

/// "laganzj.txt"
void writeTieRodDiameter(const Path& workDir, int diameter);
/// "etemphrq", with which the SHEET command says that the edit has ended.
void removeMarker(const Path& workDir);

/// Looks for the marker every five seconds, while the program stays usable.
class MarkerWait {
public:
    MarkerWait(Window* window, std::string_view timerName);

    /// `then` runs once, when the marker is there; it is left to remove it. An earlier wait is dropped.
    void start(const Path& workDir, Handler then);
    void cancel();
    bool waiting() const { return timer_.running(); }

private:
    void look();

    Timer timer_;
    Path marker_;
    Handler then_;
};

} // namespace korvex::tube_layout
