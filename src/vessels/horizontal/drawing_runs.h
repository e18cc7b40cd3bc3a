#pragma once

#include "forms/log_box.h"
#include "forms/window.h"
#include "shared/suite/generators.h"
#include "vessels/horizontal/project.h"

namespace korvex::dovi {

struct ComponentDrawing {
    const char *caption, *generator, *nameInMessages;
    /// The components that it draws.
    Flag needs;
};

constexpr ComponentDrawing componentDrawings[] = {
    {"筒体上部进料管", "InletPipeDrawing", "筒体上部进料管", Inlets},
    {"防涡流挡板", "VortexBreakerDrawing", "防涡流档板", VortexBreakers},
    {"封头上蛇管加热器", "CoilHeaterDrawing", "蛇管加热器", Coils},
};

/// Each run saves the project, which the generators read, and reports in the main window's list.
class DrawingRuns {
public:
    DrawingRuns(Project& project, Window& window, LogBox& log);

    /// The general drawing's generator has ended, whatever its outcome.
    Handler onGenerated;

    void drawGeneral();
    void drawComponent(const ComponentDrawing& drawing);

private:
    /// Takes the run lock and writes, from this copy's project, the working copy. A run
    /// that `resumes` from the general drawing fails first, writing nothing, unless this copy's last general
    /// drawing that succeeded was of the open project under its present name, no drawing of another project
    /// nor one that a signal ended came after it, and no other program has run there since. Any other run is
    /// a general drawing, which begins here.
    [[nodiscard]] RunLock holdForRun(bool resumes = false);
    /// False if the generator did not end by itself, which the list then tells.
    bool generate(const std::string& progress, std::string_view generator, const Texts& arguments);
    /// False if the generator has left no failure file.
    bool listFailures();
    void listItems(const Path& file);
    void listRunLog();
    void startAcad(const std::string& drawing);

    Project& project_;
    Window& window_;
    LogBox& log_;
    Generators generators_;
};

} // namespace korvex::dovi
