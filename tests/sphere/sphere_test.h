#pragma once

#include "formats/records.h"
#include "sphere/main_window.h"
#include "support/driver.h"

namespace korvex::sphere {

/// The running program, with stand-ins for its generators.
class SphereTest : public WindowTest {
protected:
    static constexpr const char* tank = "c:\\zqtemp\\tank.10";

    SphereTest() { installStandIns("ZUVUZ"); }

    /// Writes a project and opens it from the menu.
    void open(const RecordFile& records = RecordFile{68}, std::string_view file = tank) const {
        putBytes(file, records.bytes());
        main.choose("mnuFileItem(1)");
        answerFileDialog(file);
    }

    Shown edit(std::string_view menuItem, std::string dialog) const {
        main.choose(menuItem);
        return window(std::move(dialog));
    }

    RecordFile workFile() const { return RecordFile{installation.WorkDir / "desdata"}; }

    /// The fields of a record of the work file, up to the last that is filled: "1|2||4".
    std::string stored(int record) const {
        const ProjRec fields = workFile().read(record);
        std::string line;
        for (int field = 1; field <= ProjRec::fieldCount; ++field)
            line += trimRight(fields.padded(field)) + '|';
        return line.substr(0, line.find_last_not_of('|') + 1);
    }

    /// A project that passes the data check.
    static RecordFile complete() {
        RecordFile records{68};
        for (const int record : {11, 21, 22, 23, 24, 31, 32, 67})
            for (int field = 1; field <= 20; ++field) records.set({record, field}, "1");
        records.set({11, 5}, "2");
        return records;
    }

    /// What a general run leaves: every intermediate file, each telling whose it is, and the drawing codes
    /// `codes` in "jt.inf".
    static Leaves generalRunOf(const std::string& mark, const Texts& codes = {"97 1"}) {
        Texts values(94, "1");
        values[0] = mark;
        return {{"zmv.dat", values}, {"jt.inf", codes},   {"weight", {"1,2,3", "4,5,6", "7", "8", "9"}},
                {"curno", {mark}},   {"record1", {mark}}, {"record2", {mark}}};
    }

    const Running<bool> program = start([this] { runSphere(installation); });
    const Shown main{"Sphere"};
};

} // namespace korvex::sphere
