#include "towers/course_editor.h"

#include "support/driver.h"

namespace korvex::towers {
namespace {

using CourseEditor = WindowTest;
using Courses = std::vector<Course>;

TEST_F(CourseEditor, DeletingRenumbersTheRest) {
    const auto editing = start([&] {
        return editCourses(installation,
                           {{"1000.0", "8", "20R"}, {"2000", "10", "20R"}, {"3000", "12", "16MnR"}});
    });
    const Shown dialog = window("Dttdscs");
    dialog.pick("List1", 1).click("Dtj_x");
    EXPECT_EQ(dialog.items("List1"), (Texts{"1    1000     8    20R", "2    3000     12   16MnR"}));
    EXPECT_EQ(dialog.text("Dtj_cd"), "1000");

    dialog.click("Dtj_ok");
    EXPECT_EQ(editing.result(), (Courses{{"1000", "8", "20R"}, {"3000", "12", "16MnR"}}));
}

TEST_F(CourseEditor, RefusesAnEmptyCourseAndASixteenth) {
    const auto editing = start([&] { return editCourses(installation, Courses(14, {"1000", "8", "20R"})); });
    const Shown dialog = window("Dttdscs");
    dialog.click("Dtj_add").click("Dtj_ok");
    EXPECT_FALSE(editing.ended());

    dialog.type("Dtj_cd", "500").click("Dtj_add");
    EXPECT_EQ(dialog.text("Dtj_ts"), "筒体段数不能超过15段");
    dialog.click("Dtj_ok");
    EXPECT_EQ(editing.result()->size(), 15U);
    EXPECT_EQ(editing.result()->back(), (Course{"500", "8", "20R"}));
}

TEST_F(CourseEditor, RefusesALengthBeyondASingleAndStaysOpen) {
    const auto editing = start([&] { return editCourses(installation, {{"1000", "8", "20R"}}); });
    const Shown dialog = window("Dttdscs");
    expectBeyondSingleRefused(dialog, "Dtj_cd", "Dtj_ok");
    EXPECT_FALSE(editing.ended());

    dialog.type("Dtj_cd", "1500").click("Dtj_ok");
    EXPECT_EQ(editing.result(), (Courses{{"1500", "8", "20R"}}));
}

TEST_F(CourseEditor, RefusesANumberBeyondADoubleAsBeyondASingle) {
    const auto editing = start([&] { return editCourses(installation, {{"1000", "8", "20R"}}); });
    const Shown dialog = window("Dttdscs");
    dialog.type("Dtj_bh", "1e400").click("Dtj_ok");
    EXPECT_EQ(answer().text, "数值 1E+400 超出范围（-3.402823E+38～3.402823E+38）！");
    EXPECT_FALSE(editing.ended());

    dialog.type("Dtj_bh", "10").click("Dtj_ok");
    EXPECT_EQ(editing.result(), (Courses{{"1000", "10", "20R"}}));
}

} // namespace
} // namespace korvex::towers
