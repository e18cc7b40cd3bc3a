#include "towers/body_commands.h"

#include "shared/skirt/skirt_editor.h"
#include "towers/course_editor.h"
#include "towers/davit_editor.h"
#include "towers/flange_commands.h"
#include "towers/main_parameters_editor.h"

namespace korvex::towers {
namespace {

using Main = MainParameters;
constexpr auto mainFields = fields(
    field<&Main::diameter>(1), field<&Main::flangePairs>(2), field<&Main::courseCount>(3),
    field<&Main::supportKind>(4), field<&Main::upperHeadThickness>(5), field<&Main::upperHeadMaterial>(6),
    field<&Main::lowerHeadThickness>(7), field<&Main::lowerHeadMaterial>(8), field<&Main::groundingPlates>(9),
    field<&Main::stiffenerKind>(10), constant(11, "1"));
constexpr auto courseFields =
    fields(field<&Course::length>(1), field<&Course::thickness>(2), field<&Course::material>(3));
constexpr auto skirtFields = fields(field<&skirt::Skirt::fields>(1));
constexpr auto davitFields =
    fields(field<&DavitRec::azimuth>(1), field<&DavitRec::load>(2), field<&DavitRec::arm>(3));

/// The count is stored with the main parameters, so only the courses are stored here.
int enterCourses(Tower& tower, int count) {
    std::vector<Course> courses(std::min(count, at::courses.room()));
    for (int i = 0; i < std::ssize(courses); ++i)
        courses[i] = courseFields.load(tower.records, at::courses.recordOf(i));

    const auto edited = editUntilStored(
        tower.records, courses,
        [&](const std::vector<Course>& shown) { return editCourses(tower.installation, shown); },
        [&](const std::vector<Course>& entered) {
            for (int i = 0; i < std::ssize(entered); ++i)
                courseFields.store(tower.records, at::courses.recordOf(i), entered[i]);
        });
    return static_cast<int>(edited.value_or(courses).size());
}

void enterSkirt(Tower& tower) {
    editUntilStored(
        tower.records, skirtFields.load(tower.records, at::skirt),
        [&](const skirt::Skirt& shown) { return skirt::editSkirt(tower.installation, shown); },
        [&](const skirt::Skirt& entered) { skirtFields.store(tower.records, at::skirt, entered); });
}

/// The kind is stored even if its editor is cancelled.
void chooseSupport(Tower& tower, int kind) {
    if (kind == OnSkirt) enterSkirt(tower);
    if (kind == OnLugs) enterSupport(tower);
    tower.records.set(at::supportKind, kind);
}

} // namespace

void enterMainParameters(Tower& tower) {
    const Main stored = mainFields.load(tower.records, at::mainParameters);
    if (stored.supportKind == NoSupport) chooseSupport(tower, NoSupport);

    const BodyEditors editors{.flanges = [&](int dn) { return enterFlangePairs(tower, dn); },
                              .courses = [&](int count) { return enterCourses(tower, count); },
                              .support = [&](int kind) { chooseSupport(tower, kind); },
                              .connectionParts = [&] { enterConnectionParts(tower); }};
    editUntilStored(
        tower.records, stored,
        [&](const Main& shown) { return editMainParameters(tower.installation, shown, editors); },
        [&](const Main& entered) { mainFields.store(tower.records, at::mainParameters, entered); });
}

void enterDavit(Tower& tower) {
    int flag = tower.records.integer(at::davitFlag);
    const auto davit = editUntilStored(
        tower.records, davitFields.load(tower.records, at::davit),
        [&](const DavitRec& shown) { return editDavit(tower.installation, shown); },
        [&](const DavitRec& entered) {
            davitFields.store(tower.records, at::davit, entered);
            tower.records.set(at::davitFlag, singleValue(entered.load) + numberValue(entered.arm) > 0 ? 1 : 0);
        });
    if (!davit) tower.records.set(at::davitFlag, flag);
}

} // namespace korvex::towers
