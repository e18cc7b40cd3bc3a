#pragma once

#include "support/driver.h"
#include "towers/profile.h"

namespace korvex::towers {

/// A whole tower program, run as a designer would.
class TowerTest : public WindowTest {
protected:
    using Contents = std::vector<std::pair<FieldAt, std::string>>;

    void launch(Profile chosen = traylaProfile()) {
        program.reset();
        profile = std::move(chosen);
        program.emplace([this] { return runTowerProgram(profile), true; });
        window("Trayla1_Form");
    }

    /// Launches the program, and opens a project "T" that holds these fields.
    void launchWith(const Contents& contents, Profile chosen = traylaProfile()) {
        RecordFile records{chosen.recordCount};
        for (const auto& [place, text] : contents) records.set(place, text);
        putBytes("T" + chosen.extension, records.bytes());
        launch(std::move(chosen));
        main.choose("OpenFile");
        answerFileDialog("T");
    }

    /// Saves the project "T" and reads the file.
    RecordFile saved() const {
        main.choose("SaveFile");
        return RecordFile{installation.WorkDir / ("T" + profile.extension)};
    }

    /// The first `count` fields of a record.
    static Texts fieldsOf(const RecordFile& file, int record, int count) {
        Texts texts;
        for (int field = 1; field <= count; ++field) texts.push_back(file.text({record, field}));
        return texts;
    }

    const Shown main{"Trayla1_Form"};
    Profile profile;
    std::optional<Running<bool>> program;
};

} // namespace korvex::towers
