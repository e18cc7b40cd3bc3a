#pragma once

#include "support/driver.h"
#include "vessels/project/vessel.h"

namespace korvex::vessels {

/// A blank project whose records are written and read as lines of fields: "1200|1500|8".
class VesselTest : public WindowTest {
protected:
    using Command = void (*)(Vessel&);

    [[nodiscard]] auto run(Command command) {
        return start([this, command] { command(vessel); });
    }

    void put(int number, std::string_view fields) {
        ProjRec record;
        int field = 0;
        for (const std::string& text : split(fields, '|')) record.set(++field, text);
        vessel.records.write(number, record);
    }

    /// Up to the last field that is not blank.
    static std::string lineOf(const RecordFile& records, int number) {
        Texts fields;
        for (int field = 1; field <= ProjRec::fieldCount; ++field)
            fields.push_back(trimRight(records.read(number).padded(field)));
        while (!fields.empty() && fields.back().empty()) fields.pop_back();
        return join(fields, "|");
    }
    std::string line(int number) const { return lineOf(vessel.records, number); }

    Texts lines(const std::vector<int>& numbers) const {
        Texts all;
        for (const int number : numbers) all.push_back(line(number));
        return all;
    }

    struct StoredComponent {
        Command command;
        int record;
        const char *fields, *window;
        Texts controls, shown;
    };

    void expectShownAndKept(const StoredComponent& component) {
        SCOPED_TRACE(component.window);
        put(component.record, component.fields);
        const auto entering = run(component.command);
        Texts shown = window(component.window).texts(component.controls);
        for (std::string& text : shown) text = trim(text);
        EXPECT_EQ(shown, component.shown);
        window(component.window).closeBox();
        EXPECT_TRUE(entering.ended());
        EXPECT_EQ(line(component.record), component.fields);
    }

    Vessel vessel{installation, RecordFile{200}};
};

} // namespace korvex::vessels
