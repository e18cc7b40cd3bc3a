#pragma once

#include "exchangers/frame/programs.h"
#include "exchangers/project/project_file.h"
#include "platform/gbk.h"
#include "support/driver.h"

namespace korvex::exchangers {

class ExchangerProgram : public WindowTest {
protected:
    const Shown frame{"Equipment_Form"};
    Profile profile;

    /// Starts a program with stand-ins whose tube layout succeeds.
    void launch(Profile (*make)()) {
        program_.reset();
        profile = make();
        installStandIns(profile.name);
        standIn(profile.name, "LayoutGenerator", {{"zlhb1.da", {"150"}}, {"pgsc.da", {"118"}}});
        const Leaves results{
            {"zlhb1.da", {"112.5"}}, {"lgshj.da", {"2", "0,200", "0,-200", "96", "1"}}, {"gbwz1.da", {"7,8"}}};
        standIn(profile.name, "LayoutReader", results);
        standIn(profile.name, "LayoutProcessor", results);
        program_.emplace([this] { return isBundlook() ? runBundlook() : runExchangerProgram(profile), true; });
        window("Equipment_Form");
    }
    bool isBundlook() const { return profile.name == "Bundlook"; }
    bool hasEnded() const { return program_->ended(); }

    void create(std::string_view file) const {
        frame.choose("AddFile");
        answerFileDialog(file);
    }
    void open(std::string_view file) const {
        frame.choose("OpenFile");
        answerFileDialog(file);
    }

    Project load(const std::string& file) const {
        return LoadProjectFile(installation.WorkDir / file, profile.data.construction);
    }
    /// Writes a new project, changed as asked, and a tube layout beside it.
    void put(
        const std::string& file, const DataVariant& data,
        const std::function<void(Project&)>& change = [](Project&) {}) const {
        const Path path = installation.WorkDir / file;
        Project project = SetNewFileDefaults(path, data.construction, data.defaults);
        change(project);
        SaveProjectFile(path, project);
        putLines(path.withExtension(".pat").text(), {"'TUBE_PATTERN' 2  500  25  32  3  0 "});
    }
    /// Starts a program and opens its project "E1", which has a tube layout.
    void launchWithProject(Profile (*make)()) {
        launch(make);
        put("E1" + profile.files.extension, profile.data);
        open("C:\\ZqTemp\\E1" + profile.files.extension);
    }

    /// One of them holds lone carriage returns.
    Texts scriptLines() const { return split(replaceAll(fromGbk(bytesOf("tzq.scr")), "\r\n", "\n"), '\n'); }

    /// What AutoCAD's SHEET command leaves: two crossing rows of tubes.
    void endEditInAcad() const {
        putLines("bjied.txt", {});
        putLines("number.txt", {"grid", "2", "(-32 16 0)", "(32 16 0)", "(0 -16 0)", "(0 48 0)"});
        putLines("lagansj.txt", {});
        putLines("buguiz.txt", {});
        putLines("etemphrq", {});
    }

private:
    std::optional<Running<bool>> program_;
};

} // namespace korvex::exchangers
