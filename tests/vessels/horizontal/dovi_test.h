#pragma once

#include "formats/records.h"
#include "support/driver.h"
#include "vessels/horizontal/program.h"

namespace korvex::dovi {

/// The whole program, run as a designer would.
class Dovi : public WindowTest {
protected:
    /// Records by their numbers, each from field 1 on.
    using Records = std::map<int, Texts>;

    static constexpr auto save = "ARW(6)", cancel = "ARW(4)", next = "ARW(2)", mark = "ARW(5)";

    void launch() {
        program.reset();
        program.emplace([] { return runHorizontalVesselProgram(), true; });
        window("FrmTANK");
    }

    /// A vessel of DN 1600 x 6000 with flanges and weld details, and these further records.
    void putProject(std::string_view file, Records records) const {
        records.try_emplace(10, split("1600,6000,10,16MnR,12,20R,0,0,0,0,0,0,0,0,,,0,0,3,0,1,1,1,1", ','));
        RecordFile project{200};
        for (const auto& [number, texts] : records)
            for (int field = 1; const std::string& text : texts) project.set({number, field++}, text);
        putBytes(file, project.bytes());
    }

    void launchWith(const Records& records) {
        putProject("t.01", records);
        launch();
        main.choose("OpenFile");
        answerFileDialog("C:\\ZqTemp\\t.01");
    }

    /// The first fields of a record of the project file, between commas.
    std::string stored(int record, int count) const {
        const RecordFile file{installation.WorkDir / "t.01"};
        Texts texts;
        for (int field = 1; field <= count; ++field)
            texts.push_back(trimRight(file.read(record).padded(field)));
        return join(texts, ",");
    }

    std::string saved(int record, int count) const {
        main.choose("SaveFile");
        return stored(record, count);
    }

    Shown enter(std::string_view item, std::string dialog) const {
        main.choose(item);
        return window(std::move(dialog));
    }

    static Texts row(std::string_view fields) { return split(fields, ','); }

    const Shown main{"FrmTANK"};
    std::optional<Running<bool>> program;
};

} // namespace korvex::dovi
