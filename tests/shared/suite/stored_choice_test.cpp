#include "forms/forms.h"
#include "shared/suite/stored_choice.h"
#include "support/driver.h"

namespace korvex {
namespace {

struct Choices : Dialog {
    PickList list{this, "list", {"GB901", "1.0", "RF"}};
    Choices() : Dialog("Choices", "选择") { layout(Column{list}); }
};

using StoredChoice = WindowTest;

TEST_F(StoredChoice, AStoredValueIsShownWhetherOrNotTheListOffersIt) {
    struct Case {
        std::string stored;
        int shown;
        std::string text;
        int items;
    };
    for (const Case& c : {Case{"RF", 2, "RF", 3}, Case{"1", 1, "1.0", 3}, Case{"GB41", 3, "GB41", 4},
                          Case{"0", 3, "0", 4}, Case{"", -1, "", 3}}) {
        Choices choices;
        choices.list.select(0);
        showStoredChoice(choices.list, c.stored);
        EXPECT_EQ(choices.list.index(), c.shown) << c.stored;
        EXPECT_EQ(choices.list.text(), c.text) << c.stored;
        EXPECT_EQ(choices.list.count(), c.items) << c.stored;
    }
}

} // namespace
} // namespace korvex
