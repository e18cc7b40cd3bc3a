#include "parts/drawing/drawing_run.h"

#include "forms/messages.h"
#include "platform/files.h"
#include "platform/processes.h"

namespace korvex::parts {

void DrawingRun::draw(const Drawing& drawing, Closing closing) const {
    for (const std::string& role : drawing.generators) programs.run(role);

    const std::string name = DrawingName + drawing.suffix;
    Texts lines{"Save " + name};
    if (closing != Closing::Nothing) lines.emplace_back("End");
    if (closing == Closing::EndAndEmptyLine) lines.emplace_back();
    appendBytes(installation.WorkDir / scriptFile, encodeLines(lines));

    removeFile(Path{name + ".Dwg"}); // the name may be a path; a bare one lies in the working directory
    showWhatWaits();                 // not behind the run
    (void)runAndWait(installation.AcadDir / "Acad.exe", {}, installation.WorkDir); // AutoCAD is the designer's
}

void DrawingRun::drawAll(const std::vector<Drawing>& drawings) const {
    for (const Drawing& drawing : drawings)
        draw(drawing, &drawing == &drawings.back() ? Closing::Nothing : Closing::EndAndEmptyLine);
}

} // namespace korvex::parts
