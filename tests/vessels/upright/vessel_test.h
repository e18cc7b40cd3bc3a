#pragma once

#include "support/driver.h"
#include "vessels/upright/profile.h"

namespace korvex::vessels {

/// A whole vessel program, run as a designer would.
class VesselProgramTest : public WindowTest {
protected:
    using Contents = std::vector<std::pair<FieldAt, std::string>>;

    void launch(Profile chosen) {
        program.reset();
        profile = std::move(chosen);
        program.emplace([this] { return runVesselProgram(profile), true; });
        main = window(profile.window);
    }

    /// Launches the program, and opens a project "V" that holds these fields.
    void launchWith(Profile chosen, const Contents& contents) {
        launch(std::move(chosen));
        openWith("V", contents);
    }

    void openWith(const std::string& name, const Contents& contents) const {
        RecordFile records{200};
        for (const auto& [place, text] : contents) records.set(place, text);
        putBytes(name + profile.extension, records.bytes());
        main.choose("OpenFile");
        answerFileDialog(name);
    }

    /// Confirms the title block as it stands, which is a change.
    void change() const {
        main.click("JTuQian");
        window("gtuqian_form").click("Command1");
    }

    Shown main{""};
    Profile profile;
    std::optional<Running<bool>> program;
};

} // namespace korvex::vessels
