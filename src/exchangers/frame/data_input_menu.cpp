#include "exchangers/frame/data_input_menu.h"

#include "exchangers/frame/block_commands.h"
#include "exchangers/frame/file_commands.h"

#include <algorithm>

namespace korvex::exchangers {
namespace {

using Opener = std::unique_ptr<Window> (*)(EditorHost&);

void showEditor(MainWindow& frame, const std::string& key, Opener open) {
    frame.windows.show(key, [&] { return open(frame.host); });
}

void editMainParameters(MainWindow& frame) {
    const DataInputOptions& options = frame.profile.dataInput;
    if (options.mainParametersOfferAssembly) {
        if (!requireProject(frame, options.titleBlockGuard)) return;
        std::int16_t& diameter = frame.project.params.TubeOuterDiameter;
        if (diameter == 0) diameter = 25;
        frame.enable("Asemble", true);
        frame.DataSaved = false;
    }
    showEditor(frame, "main", openMainParameters);
}

void editTieRods(MainWindow& frame) {
    showEditor(frame, "lagan", openTieRods);
    frame.enable("lagan", frame.project.baffles.BaffleCount != 0);
}

void editImpingementPlate(MainWindow& frame) {
    const DataInputOptions& options = frame.profile.dataInput;
    if (ListShellNozzles(frame.project).empty()) return tell(options.noShellNozzle, options.noShellNozzleStyle);
    showEditor(frame, "plate", openImpingementPlate);
}

MenuRows partItems(MainWindow& frame) {
    const auto editor = [&frame](const std::string& name, const std::string& caption, Opener open) {
        return frame.item(name, caption, [name, open](MainWindow& window) { showEditor(window, name, open); });
    };
    const DataInputOptions& options = frame.profile.dataInput;
    return {frame.item("tuqiansj", "图签数据", editTitleBlock),
            frame.item("jishuyq", "技术要求", editRequirements),
            frame.item("main", "主体参数", editMainParameters),
            editor("shell0", "壳侧筒体", openShell),
            frame.item("cannal", "管箱", [](MainWindow& window) { editChannels(window.host); }),
            frame.item("nozzle", "接管", editNozzles),
            frame.item("can_falang", "管箱法兰", editChannelFlange),
            editor("sheet", "管板及换热管", openTubesheet),
            editor("zeliuban", "折流板", openBaffles),
            frame.item("lagan", "拉杆", editTieRods),
            frame.item("plate", "防冲板", editImpingementPlate),
            frame.item("anshi", options.supportsCaption, editSupports),
            frame.profile.hasUTubes() ? editor("hd", options.slideWaysCaption, openSlideWays)
                                      : editor("pengzhang", "膨胀节", openExpansionJoint)};
}

MenuRows otherItems(MainWindow& frame) {
    const auto welds = [&frame](const char* name, const char* caption, WeldDrawing drawing) {
        return frame.item(name, caption, [drawing](MainWindow& window) { editWeldDetails(window, drawing); });
    };
    MenuRows rows{welds("shellweld", "总图焊接节点图", WeldDrawing::Assembly),
                  welds("interweld", "进料管箱部件图焊接节点图", WeldDrawing::FeedChannel)};
    if (!frame.profile.hasUTubes())
        rows.push_back(welds("outerweld", "非进料管箱部件图焊接节点图", WeldDrawing::NonFeedChannel));
    rows.push_back(frame.item("join", "管法兰连接件", editConnectionParts));
    rows.push_back(frame.item("kjh", "空件号", editBlankParts));
    return rows;
}

MenuRow menuOf(MenuRows rows) {
    return submenu("Compo", "数据输入", std::move(rows));
}

} // namespace

MenuRow dataInputMenu(MainWindow& frame) {
    MenuRows rows = partItems(frame);
    rows.push_back(submenu("other", "其它", otherItems(frame)));
    return menuOf(std::move(rows));
}

MenuRow dataInputMenu(MainWindow& frame, const Texts& names) {
    MenuRows all = partItems(frame), rows;
    std::ranges::move(otherItems(frame), std::back_inserter(all));
    for (const std::string& name : names) rows.push_back(*std::ranges::find(all, name, &MenuRow::name));
    return menuOf(std::move(rows));
}

} // namespace korvex::exchangers
