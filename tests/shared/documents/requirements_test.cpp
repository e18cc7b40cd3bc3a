#include "forms/modeless.h"
#include "shared/documents/requirement_forms.h"
#include "shared/suite/item_marks.h"
#include "support/driver.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::documents {
namespace {

using Form = RequirementsForm;

TEST(PaintRules, SplitAtTheFirstComma) {
    const std::pair<const char*, Paint> cases[] = {{" 外,红丹 ", {"外", "红丹"}},
                                                   {"a,b,c", {"a", "b,c"}},
                                                   {"a,", {"a", ""}},
                                                   {",b", {"", "b"}},
                                                   {"ab", {"ab", ""}}};
    for (const auto& [field, paint] : cases) {
        EXPECT_EQ(splitPaint(field), paint) << field;
        EXPECT_EQ(isJoined(field), !std::string_view{field}.starts_with(',') && contains(field, ",")) << field;
    }
}

class RequirementsEditor : public WindowTest {
protected:
    auto edit(const Form& form, const Requirements& requirements = {}) {
        return start([this, form, requirements] { return editRequirements(installation, requirements, form); });
    }
};

TEST_F(RequirementsEditor, EveryFormShowsEachFieldOnceAndHandsItBack) {
    const Path work = installation.WorkDir;
    const struct {
        Form form;
        std::vector<int> groupSizes;
        std::vector<Slot> notShown;
        std::string file;
    } cases[] = {
        {towerRequirements(), {21, 13, 16}},
        {agitatedVesselRequirements(work), {19, 8, 14, 3, 25}, {{5, 18}}, "sb8.yq"},
        {verticalVesselRequirements(work), {19, 10, 13}, {}, "sb2.yq"},
        {horizontalVesselRequirements(work), {19, 10, 13}, {}, "sb1.yq"},
        {sphereRequirements(work), {21, 7, 14}, {}, "sb10.yq"},
        {horizontalUTubeRequirements(), {19, 14, 17, 10}, {{1, 8}, {2, 9}}},
        {floatingHeadRequirements(installation.TempDrive), {19, 14, 17, 10}, {{1, 8}, {2, 9}}, "C:\\sb1.yq"},
    };
    for (const auto& variant : cases) {
        SCOPED_TRACE(variant.form.window);
        Requirements stored;
        std::vector<Slot> shown;
        const auto put = [&](Slot slot) {
            shown.push_back(slot);
            stored[slot] = fmt::format("{},{}", slot.group, slot.field);
        };
        for (const Form::Entry& entry : variant.form.entries())
            if (entry.kind != Form::PaintMaterial) put(entry.slot);
        for (const Form::DesignRow& row : variant.form.designRows) put(row.first), put(row.second);
        for (int group = 1; group <= std::ssize(variant.groupSizes); ++group)
            for (int field = 1; field <= variant.groupSizes[group - 1]; ++field)
                EXPECT_EQ(std::ranges::count(shown, Slot{group, field}),
                          indexOf(variant.notShown, Slot{group, field}) < 0)
                    << group << ", " << field;
        for (const Form::Copy& copy : variant.form.copies) stored[copy.to] = stored.text(copy.from);
        stored.weldRods = {.materials = {"20R", "16MnR"}, .rods = {{{"J427", "J507"}, {}, {"outside"}}}};

        const auto editing = edit(variant.form, stored);
        for (int page = 0; page < std::ssize(variant.form.pageCaptions); ++page)
            window(variant.form.window).turnTo("js", page); // looks for what is clipped on each page
        window(variant.form.window).click("Command1");
        EXPECT_EQ(editing.result(), stored);
        if (variant.file.empty()) continue;
        EXPECT_EQ(bytesOf(variant.file), "\r\n");
    }
}

TEST_F(RequirementsEditor, TowerTextsAreShownWholeAndStoredAsTyped) {
    const std::string wide(50, 'x'), long42(42, 'a'), long44(44, 'c');
    const auto editing = edit(towerRequirements(), {.groups = {{long42}, {}, {"", long44}}});
    const Shown dialog = window("GJiShu4_form");
    EXPECT_EQ(dialog.text("Tx1"), long42);
    dialog.type("Comb1", wide).pick("Com9", "支座").type("Com8", "红丹").click("Command1");
    const Requirements& stored = editing.result().value();
    EXPECT_EQ(stored.text({1, 1}), long42);
    EXPECT_EQ(stored.text({3, 2}), long44);
    EXPECT_EQ(stored.text({3, 1}), std::string(44, 'x'));
    EXPECT_EQ(stored.text({2, 9}), "支座,红丹");
}

TEST_F(RequirementsEditor, AnUnchangedOkStoresEveryStoredStateAsItWas) {
    const Path work = installation.WorkDir;
    const Form forms[] = {towerRequirements(),
                          agitatedVesselRequirements(work),
                          verticalVesselRequirements(work),
                          horizontalVesselRequirements(work),
                          sphereRequirements(work),
                          exchangerRequirements(),
                          floatingHeadRequirements(installation.TempDrive)};
    const struct {
        const char *paint, *text;
        WeldRods::Line materials;
    } states[] = {
        {"红丹", "a text of forty-two characters, as stored", {"20R", "", "16MnR"}},
        {",红丹", "a text of forty-four characters, as it was.", {"", "Q235-A"}},
        {"外,红丹", "thirty-four characters, as stored", {"20R", "16MnR"}},
    };
    for (const Form& form : forms) {
        const auto entries = form.entries();
        const Slot paint = std::ranges::find(entries, Form::PaintLocation, &Form::Entry::kind)->slot;
        const Slot text = std::ranges::find(entries, 0, &Form::Entry::list)->slot;
        for (const auto& state : states) {
            SCOPED_TRACE(form.window + " " + state.paint);
            Requirements stored;
            stored[paint] = state.paint;
            stored[text] = state.text;
            stored.weldRods = {.materials = state.materials, .rods = {{{"J427", "", "J507"}}}};

            const auto editing = edit(form, stored);
            window(form.window).click("Command1");
            const Requirements& entered = editing.result().value();
            EXPECT_EQ(entered.text(paint), state.paint);
            EXPECT_EQ(entered.text(text), state.text);
            EXPECT_EQ(entered.weldRods, stored.weldRods);
        }
    }
}

TEST_F(RequirementsEditor, HalfAPaintPairIsRefusedAndNothingIsWritten) {
    const auto editing = edit(agitatedVesselRequirements(installation.WorkDir));
    window("Gjishu3_Form").type("Co3_6", "红丹").click("Command1");
    EXPECT_EQ(answer().text, "用户输入油漆部位,油漆标准数据有误.\n应同时输入不能只输一项, 或都不输");
    window("Gjishu3_Form").click("Command3");
    EXPECT_EQ(editing.result(), std::nullopt);
    EXPECT_FALSE(exists("sb8.yq"));
}

TEST_F(RequirementsEditor, RodsAreTakenOnlyForNamedPairsAndAMaterialAfterAGapIsKept) {
    const auto editing = edit(towerRequirements(), {.weldRods = {.materials = {"20R", "", "after a gap"}}});
    const Shown dialog = window("GJiShu4_form");
    EXPECT_EQ(dialog.cell("Grid2", {3, 1}), "after a gap");
    EXPECT_EQ(dialog.cell("Grid2", {0, 4}), "");
    EXPECT_ANY_THROW(dialog.typeCell("Grid2", {1, 3}, "J422"));
    dialog.typeCell("Grid2", {1, 2}, "J427").clickCell("Grid2", {2, 1}).pick("Combo26", "16MnR");
    EXPECT_EQ(dialog.cell("Grid2", {0, 3}), "16MnR");
    EXPECT_EQ(dialog.cell("Grid2", {0, 4}), "after a gap");
    dialog.click("Command1");

    const WeldRods& table = editing.result()->weldRods;
    EXPECT_EQ(table, (WeldRods{.materials = {"20R", "16MnR", "after a gap"}, .rods = {{{"J427"}}}}));
    EXPECT_EQ(table.count(), 3);
}

TEST_F(RequirementsEditor, TheExchangersRefuseATextThatWouldEndEarlyInTheirInputFile) {
    const Form form = floatingHeadRequirements(installation.TempDrive);
    const auto editing = edit(form);
    const Shown dialog = window("ghjishu_form");
    dialog.type("Text2", "BEM$500").click("Command1");
    EXPECT_EQ(answer().text, "换热器型号中不能有字符“$”，请重新输入！");
    dialog.type("Text2", "BEM500").typeCell("Grid1", {8, 1}, "水$").click("Command1");
    EXPECT_EQ(answer().text, markRefusal(form.designRows.at(7).label, '$'));
    dialog.typeCell("Grid1", {8, 1}, "水").click("Command1");
    EXPECT_EQ(editing.result()->text({ShellDesignTexts, 9}), "BEM500");
}

TEST_F(RequirementsEditor, GridsCanBeFilledInByKeyboard) {
    const auto editing = edit(exchangerRequirements());
    const Shown dialog = window("ghjishu_form");
    for (const char* key : {"2", "5", "Return", "4", "Down", "3", "Return"}) dialog.press(key);
    dialog.turnTo("js", 3).focus("Grid2");
    for (const char* key : {"2", "0", "Return", "4", "2", "Return"}) dialog.press(key);
    dialog.click("Command1");

    const Requirements& stored = editing.result().value();
    EXPECT_EQ(stored.text({ShellDesignTexts, 1}), "25");
    EXPECT_EQ(stored.text({TubeDesignTexts, 1}), "4");
    EXPECT_EQ(stored.text({TubeDesignTexts, 2}), "3");
    EXPECT_EQ(stored.weldRods, (WeldRods{.materials = {"20"}, .rods = {{{"42"}}}}));
}

TEST_F(RequirementsEditor, FloatingHeadHidesZerosButNotARangeFromZero) {
    const auto editing =
        edit(floatingHeadRequirements(installation.TempDrive), {.groups = {{"0.0", "2.0", "0", "0/40"}}});
    const Shown dialog = window("ghjishu_form");
    EXPECT_EQ(dialog.cell("Grid1", {1, 1}), "");
    EXPECT_EQ(dialog.cell("Grid1", {2, 1}), "2.0");
    EXPECT_EQ(dialog.cell("Grid1", {4, 1}), "0/40");
    EXPECT_EQ(dialog.cell("Grid1", {3, 0}), "设计温度  °C"); // the font leaves ℃ blank
    dialog.clickCell("Grid1", {9, 2}).pick("Combo21", "易燃").click("Command1");
    EXPECT_EQ(editing.result()->text({TubeDesignTexts, 10}), "易燃");
    EXPECT_EQ(editing.result()->weldRods,
              (WeldRods{.materials = {"Q235-A", "0Cr19Ni9"}, .rods = {{{"J422"}}}}));
}

TEST_F(RequirementsEditor, TheSoilClassIsStoredAsItsPlaceInTheList) {
    Requirements stored;
    stored[{1, 10}] = "2";
    const auto editing = edit(sphereRequirements(installation.WorkDir), stored);
    EXPECT_EQ(window("gjishu2_form").index("Co10"), 1);
    window("gjishu2_form").pick("Co10", 2).focus("Tx1").press("Return");
    EXPECT_EQ(editing.result()->text({1, 10}), "3");
}

TEST_F(RequirementsEditor, ARunConfirmsWithoutAWindowUnlessThePaintIsIncomplete) {
    std::optional<ModelessWindows> windows;
    std::optional<Requirements> stored;
    Requirements given;
    const auto run = [&] {
        if (!windows) windows.emplace();
        confirmRequirements(*windows, "requirements", installation, given, exchangerRequirements(),
                            [&](const Requirements& value) { stored = value; });
    };
    given[{TubeDesignTexts, 8}] = " 35 ";
    given[{ExtraDesignTexts, 9}] = " 焊接";
    given[{ExtraDesignTexts, 12}] = "外 , 红丹";
    perform(run);
    EXPECT_FALSE(isOpen("ghjishu_form"));
    EXPECT_EQ(stored.value().text({ShellDesignTexts, 8}), "35");
    EXPECT_EQ(stored->text({ExtraDesignTexts, 9}), " 焊接");
    EXPECT_EQ(stored->text({ExtraDesignTexts, 12}), "外,红丹");

    stored.reset();
    given[{ExtraDesignTexts, 12}] = "外,";
    perform(run);
    EXPECT_EQ(answer().title, "油漆部位,油漆标准数据输入错误");
    EXPECT_EQ(stored, std::nullopt);

    window("ghjishu_form").type("Combo2", "银粉漆");
    perform(run);
    EXPECT_FALSE(isOpen("ghjishu_form"));
    EXPECT_EQ(stored.value().text({ExtraDesignTexts, 12}), "外,银粉漆");
    perform([&] { windows.reset(); });
}

} // namespace
} // namespace korvex::documents
