#include "exchangers/floating_head/component_drawings.h"

#include "formats/numbers.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace korvex::floating_head {
namespace {

/// What a command makes of its generator's error file.
enum class Errors { Ignored, Listed, OneLine };

struct Particulars {
    /// Offered whether "jt.inf" lists it or not.
    bool always = false;
    Errors errors = Errors::Ignored;
    const char* argument = nullptr;
    /// Follows the part in the progress message.
    const char* stage = "模块";
};

struct Drawing {
    /// A letter and the drawing's code.
    const char* item;
    const char *caption, *part;
    /// Its key in Programs.ini.
    const char* generator;
    Particulars particulars{};

    int code() const { return integerPart(mid(item, 2)); }
};

/// A submenu; without a name, items that stand in `Component` itself.
struct DrawingGroup {
    std::string item, caption;
    std::vector<Drawing> drawings;
};

const DrawingGroup drawingGroups[] = {
    {"Q73000",
     "管箱",
     {
         {"Q73", "管箱部件图", "管箱", "Channel", {.always = true, .errors = Errors::Listed}},
         {"Q8302", "管箱吊耳", "管箱吊耳", "ChannelLug"},
         {"q8602", "管箱分程隔板（1）", "管箱分程隔板I", "ChannelPartition1"},
         {"q8603", "管箱分程隔板（2）", "管箱分程隔板II", "ChannelPartition2"},
         {"q8604", "管箱分程隔板（3）", "管箱分程隔板III", "ChannelPartition3"},
         {"Q9003", "管箱管塞（1）", "四管程管箱管塞I", "ChannelPlug1"},
         {"Q9004", "管箱管塞（2）", "四管程管箱管塞II", "ChannelPlug2"},
         {"Q1073", "管箱管接头（1）", "管箱管接头I", "ChannelCoupling1"},
         {"Q1074", "管箱管接头（2）", "管箱管接头II", "ChannelCoupling2"},
     }},
    {"",
     "",
     {
         {"Q91", "壳体", "壳体", "Shell", {.always = true, .errors = Errors::OneLine}},
     }},
    {"Q74000",
     "外头盖",
     {
         {"Q74", "外头盖部件图", "外头盖", "ShellCover", {.always = true, .errors = Errors::Listed}},
         {"Q8303", "外头盖吊耳", "外头盖吊耳", "ShellCoverLug"},
         {"Q9001", "外头盖管塞（1）", "外头盖管塞I", "ShellCoverPlug1"},
         {"Q9002", "外头盖管塞（2）", "外头盖管塞II", "ShellCoverPlug2"},
         {"Q1071", "外头盖管接头（1）", "外头盖管接头I", "ShellCoverCoupling1"},
         {"Q1072", "外头盖管接头（2）", "外头盖管接头II", "ShellCoverCoupling2"},
     }},
    {"Q72000",
     "管束",
     {
         {"Q72", "管束部件图", "管束", "Bundle", {.always = true, .errors = Errors::OneLine, .stage = "数据"}},
         {"Q6802", "固定管板", "固定管板", "Tubesheet", {.argument = "g"}},
         {"Q6803", "浮头管板", "浮头管板", "Tubesheet", {.argument = "f"}},
         {"Q6701", "折流板1", "折流板", "Baffle", {.argument = "l"}},
         {"Q6702", "折流板2", "折流板", "Baffle", {.argument = "r"}},
         {"Q70", "异形折流板", "异形折流板", "SpecialBaffle"},
         {"Q71", "内折流板", "内折流板", "InnerBaffle"},
         {"Q8001", "拉杆（1）", "拉杆I", "TieRod1"},
         {"Q8002", "拉杆（2）", "拉杆II", "TieRod2"},
         {"Q8101", "内导流筒（1）", "内导流筒I", "FlowGuide1"},
         {"Q8102", "内导流筒（2）", "内导流筒II", "FlowGuide2"},
         {"Q8201", "滑道（1）", "滑道I", "SlideRail1"},
         {"Q8202", "滑道（2）", "滑道II", "SlideRail2"},
         {"Q89", "防冲板", "防冲板", "ImpingementPlate"},
         {"Q1051", "导流筒支持板（1）", "导流筒支持板I", "GuideSupport1"},
         {"Q1052", "导流筒支持板（2）", "导流筒支持板II", "GuideSupport2"},
         {"Q106", "挡管", "挡管", "DummyTube"},
         {"q85", "防松支耳", "防松支耳", "LockLug"},
     }},
    {"Q75000",
     "浮头盖",
     {
         {"Q75", "浮头盖部件图", "浮头盖", "FloatCover", {.always = true}},
         {"Q78", "浮头法兰", "浮头法兰", "FloatFlange"},
         {"Q79", "球面封头", "球面封头", "SphericalHead"},
         {"q8304", "浮头盖吊耳", "浮头盖吊耳", "FloatCoverLug"},
         {"q8605", "浮头盖分程隔板(1)", "浮头盖分程隔板I", "FloatPartition1"},
         {"q8606", "浮头盖分程隔板(2)", "浮头盖分程隔板II", "FloatPartition2"},
         {"q8607", "浮头盖分程隔板(3)", "浮头盖分程隔板III", "FloatPartition3"},
         {"q8601", "浮头盖分程隔板(4)", "浮头盖分程隔板IV", "FloatPartition4"},
     }},
    {"",
     "",
     {
         {"Q77", "钩圈", "钩圈", "SplitRing", {.always = true}},
         {"Q76", "平盖", "平盖", "FlatCover"},
         {"Q8301", "平盖吊耳", "平盖吊耳", "FlatCoverLug"},
         {"Q8401", "平盖顶启螺栓", "平盖顶启螺栓", "FlatCoverJackBolt"},
         {"Q8402", "外头盖顶启螺栓", "外头盖顶启螺栓", "ShellCoverJackBolt"},
         {"Q87", "带臂双头螺栓", "带臂双头螺柱", "ShoulderStud"},
         {"Q8801", "管箱垫片", "管箱垫片", "ChannelGasket", {.always = true}},
         {"Q8802", "管箱侧垫片", "管箱侧垫片", "ShellGasket", {.always = true}},
         {"Q8803", "外头盖垫片", "外头盖垫片", "ShellCoverGasket", {.always = true}},
         {"Q8804", "浮头盖垫片", "浮头盖垫片", "FloatCoverGasket", {.always = true}},
     }},
};

std::string inOneLine(const Texts& report) {
    constexpr int width = 70;
    std::string joined;
    for (const std::string& line : report) joined = left(trimRight(joined) + trim(left(line, width)), width);
    return joined;
}

/// Runs the drawing's generator: the report of its failure, if it has failed as far as the drawing heeds.
std::optional<Texts> runGenerator(MainWindow& frame, const Drawing& drawing) {
    const Particulars& particulars = drawing.particulars;
    try {
        frame.generators.run(drawing.generator, particulars.argument ? Texts{particulars.argument} : Texts{});
    } catch (const KilledGenerator& killed) {
        return Texts{killed.what()};
    }
    return particulars.errors == Errors::Ignored ? std::nullopt : frame.generators.errorLines();
}

void draw(MainWindow& frame, const Drawing& drawing) {
    const Particulars& particulars = drawing.particulars;
    frame.enterWorkDir();
    // Only from the open project's own assembly in this copy, and only while no other program has run.
    frame.assembly.require(frame.ProjectFileName);
    // The layout's run names the project again as the lock is taken: where it could not, that is why.
    if (!frame.resumeRun()) throw frame.assembly.overwritten("总图", frame.tubeLayout.layoutRun());
    frame.menus[drawing.item].setChecked(true);
    if (particulars.errors != Errors::Ignored) frame.generators.removeErrorFile();

    frame.messages.clear();
    frame.messages.addMessage(fmt::format("处理{}{}...", drawing.part, particulars.stage));
    const std::optional<Texts> report = runGenerator(frame, drawing);
    if (!report) return frame.showDrawing(); // under the lock, which the command's end lets go
    frame.runs.end();
    switch (particulars.errors) {
    case Errors::Listed: return frame.messages.showErrorFile(*report);
    case Errors::OneLine: frame.messages.clear(); return frame.messages.addLine(inOneLine(*report));
    case Errors::Ignored:
        // Only a generator that did not end by itself is told here, as a report of its own.
        return frame.messages.showReport(*report);
    }
}

void offerListedDrawings(MainWindow& frame) {
    std::vector<int> codes;
    if (const Path list = frame.installation.WorkDir / "jt.inf"; fileExists(list))
        for (const std::string& line : readLines(list)) codes.push_back(roundedValue(left(line, 4)));

    for (const DrawingGroup& group : drawingGroups)
        for (const Drawing& drawing : group.drawings)
            frame.menus[drawing.item].setEnabled(drawing.particulars.always ||
                                                 indexOf(codes, drawing.code()) >= 0);
}

} // namespace

MenuRow componentMenu(MainWindow& frame) {
    MenuRows rows;
    for (const DrawingGroup& group : drawingGroups) {
        if (!group.item.empty()) rows.push_back(submenu(group.item, group.caption, {}));
        MenuRows& items = group.item.empty() ? rows : rows.back().rows;
        for (const Drawing& drawing : group.drawings)
            items.push_back(frame.item(drawing.item, drawing.caption,
                                       [&drawing](MainWindow& window) { draw(window, drawing); }));
    }
    return submenu("Component", "零部件图", rows, [&frame] { offerListedDrawings(frame); });
}

void unCheckedMenu(MenuBar& menus) {
    for (const DrawingGroup& group : drawingGroups)
        for (const Drawing& drawing : group.drawings) menus[drawing.item].setChecked(false);
}

} // namespace korvex::floating_head
