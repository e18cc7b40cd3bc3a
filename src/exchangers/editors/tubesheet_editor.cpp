#include "exchangers/editors/component_dialog.h"
#include "forms/file_dialog.h"
#include "shared/suite/item_marks.h"

namespace korvex::exchangers {
namespace {

std::string partitionSketch(int passCode) {
    switch (passCode) {
    case 4:
    case 41: return "ehq09.bmp";
    case 42: return "ehq43.bmp";
    case 6: return "ehq10.bmp";
    case 8: return "ehq11.bmp";
    default: return {};
    }
}

class TubesheetEditor : public ComponentDialog {
public:
    explicit TubesheetEditor(EditorHost& host)
        : ComponentDialog(host, {"frm_sheettube", "管板换热管", host.options.tubesheet.refusal}) {
        arrange();
        showStored(project.tubesheet);
        giveHints();

        fileName.setEnabled(options.patFile == PatFileEntry::Typed);
        refuseMarksAt(*this, ok, endedTextMarks, {fileName}); // the fixed name of Bundlook's project has one
        browse.onClick = [this] {
            const auto chosen = chooseFile({.mode = FileRequest::OpenAny, .filter = "*.PAT|*.PAT|*.*|*.*"});
            if (chosen) fileName.setText(chosen->text());
        };
        followPasses();
        onActivate = [this] { followPasses(); };
    }

private:
    void arrange() {
        const bool uTubes = project.hasUTubes();
        const Fields sheet{
            {"管板厚度  mm", sheetThickness},
            {"隔板槽宽度  mm", Item{groove}.onlyIf(uTubes)},
            {"管板材料", sheetMaterial},
            {"布管图文件名称", Row{fileName, Item{browse}.onlyIf(options.patFile != PatFileEntry::Shown)}}};
        const Fields tubes{
            {options.countLabel, count},  {"换热管壁厚  mm", wall},
            {options.pitchLabel, pitch},  {"换热管直管段长度mm", Item{straightLength}.onlyIf(uTubes)},
            {"换热管材料", tubeMaterial}, {"换热管标准号", standard}};
        const Group grooves{"隔板槽", Column{Fields{{"隔板槽宽度        mm", groove},
                                                    {"隔板到中心距离L1  mm", distance1},
                                                    {"隔板到中心距离L2   mm", distance2}},
                                             sketch}};
        const Column common{
            sheetFrame.holding(sheet),
            Row{Group{"换 热 管", tubes}, Group{"布管方式", Column{pattern.down(), rule(), acrossCentre}}}};
        layout(Column{Row{common, grooves.onlyIf(!uTubes)}, Group{"提示", hint}, buttons()});
        browse.shrink();
    }

    void showStored(const TubesheetData& sheet) {
        sheetThickness.setText(numberText(sheet.TubesheetThickness));
        offer(sheetMaterial, table("com\\Matname7.txt"), sheet.TubesheetMaterial.text());
        fileName.setText(openingFileName);
        groove.setText(numberText(sheet.PassPartitionGrooveWidth));
        distance1.setText(numberText(sheet.PartitionDistanceL1));
        distance2.setText(numberText(sheet.PartitionDistanceL2));
        count.setText(numberText(sheet.TubeCount));
        wall.setText(numberText(sheet.TubeWallThickness));
        pitch.setText(numberText(sheet.TubePitch));
        straightLength.setText(numberText(sheet.TubeStraightLength));
        offer(tubeMaterial, table("com\\Matname2.txt"), sheet.TubeMaterial.padded());
        constexpr auto standards = "FQ\\HRGBZH.STD";
        offer(standard, options.trimsStandards ? host.installation.list(standards) : table(standards),
              sheet.TubeStandard.text());
        pattern.select(sheet.TubeLayoutPattern - firstLayoutPattern);
        acrossCentre.setChecked(sheet.TubesAcrossCentreFlag == 1);
    }

    void giveHints() {
        hint.showOnFocus({{count, "输入0,程序按最大数量布管,否则按输入数布管"},
                          {fileName, "按后面按钮,用对话框输入,如文件不存在,可输入新文件名"}});
        hint.showOnFocus(
            {{sheetThickness}, {sheetMaterial}, {groove}, {distance1}, {distance2}, {wall}, {tubeMaterial}});
        for (Option& option : pattern) hint.showOnFocus({{option}});
        acrossCentre.onClick = [this] {
            hint.setText(acrossCentre.checked() ? "换热管跨中布置" : "换热管不跨中布置");
        };
        watchTicks({acrossCentre});
        if (options.patFile != PatFileEntry::Typed)
            sheetFrame.onPointer = [this] { hint.setText("布管图文件为: " + patFile(project).text()); };
    }

    /// The main parameters may get other passes while this dialog is open.
    void followPasses() {
        if (project.hasUTubes()) return;
        const int code = project.params.TubePassCode;
        groove.setEnabled(code >= 2);
        distance1.setEnabled(code >= 4);
        distance2.setEnabled(code >= 6);
        showSketch(sketch, partitionSketch(code));
    }

    /// A name that was not touched here follows the project, which may have been saved under another.
    Path enteredFile() const {
        return fileName.text() == openingFileName ? patFile(project) : Path{fileName.text()};
    }

    Fault error0() override {
        const EmptyNameNotice& notice = options.emptyName;
        followPasses();
        if (notice.coversBareExtension && fileName.text().starts_with('.')) fileName.setText("");
        const bool nameless = isBlank(enteredFile().text()), needsName = options.patFile == PatFileEntry::Typed;

        Fault fault = lastFault(
            {{roundedValue(typedNumber(sheetThickness.text(), Narrowing::Int16)) <= 0, "管板厚度应大于0"},
             {nameless && needsName, notice.text},
             {typedNumber(wall.text(), Narrowing::Single) <= 0, "换热管厚度应大于0"},
             {roundedValue(typedNumber(pitch.text(), Narrowing::Int16)) <= 0, "管间距太小"},
             {groove.enabled() && roundedValue(typedNumber(groove.text(), Narrowing::Int16)) <= 0,
              "隔板槽宽度错"}});
        if (nameless && !needsName && (notice.evenIfRefused || !fault)) tell(notice.text, notice.style);
        return fault;
    }

    void store(Project& edited) const override {
        TubesheetData& sheet = edited.tubesheet;
        sheet.TubesheetThickness = toInt16(sheetThickness.text());
        sheet.TubesheetMaterial = sheetMaterial.text();
        setPatFile(edited, enteredFile());
        sheet.PassPartitionGrooveWidth = toInt16(groove.text());
        storeIfChanged(sheet.PartitionDistanceL1, distance1);
        storeIfChanged(sheet.PartitionDistanceL2, distance2);
        sheet.TubeCount = toInt16(count.text());
        storeIfChanged(sheet.TubeWallThickness, wall);
        sheet.TubePitch = toInt16(pitch.text());
        sheet.TubeStraightLength = toInt16(straightLength.text());
        sheet.TubeMaterial = tubeMaterial.text();
        sheet.TubeStandard = standard.text();
        storeChoice(sheet.TubeLayoutPattern, pattern, firstLayoutPattern);
        storeTick(sheet.TubesAcrossCentreFlag, acrossCentre, sheet.TubesAcrossCentreFlag == 1);
    }

    /// Whole numbers count as typed: 32.4 is another pitch than 32.
    bool changesLayout(const TubesheetData& before) const {
        const TubesheetData& now = project.tubesheet;
        return numberValue(groove.text()) != before.PassPartitionGrooveWidth ||
               numberValue(count.text()) != before.TubeCount || numberValue(pitch.text()) != before.TubePitch ||
               now.PartitionDistanceL1 != before.PartitionDistanceL1 ||
               now.PartitionDistanceL2 != before.PartitionDistanceL2 ||
               now.TubeLayoutPattern != before.TubeLayoutPattern;
    }

    void switchMenus(const Project& before) override {
        if (options.patFile == PatFileEntry::Typed) {
            const bool laidOut = hasLayoutFile(project);
            for (const char* item : {"Asemble", "lbjsj", "Component", "zhushitu"})
                host.enableItem(item, laidOut);
        } else {
            const bool named = !patFile(before).empty() && !patFile(project).empty();
            for (const char* item : {"Asemble", "lbjsj"}) host.enableItem(item, named);
        }
        host.enableItem("tube_pattern", true);
        if (changesLayout(before.tubesheet)) withdrawRuns();
    }

    const TubesheetOptions& options = host.options.tubesheet;
    const std::string openingFileName = patFile(project).text();

    Frame sheetFrame{this, "Frame1", "管板"};
    TextBox sheetThickness{this, "sheet_thickth"}, fileName{this, "sheet_mesh_name", 34};
    ComboBox sheetMaterial{this, "cmd_sheet_material"};
    Button browse{this, "file_name_in", "..."};
    TextBox groove{this, "gbc_width"}, distance1{this, "gbc_dist(1)"}, distance2{this, "gbc_dist(2)"};
    PictureBox sketch{this, "pic_gbt"};
    TextBox count{this, "tube_number"}, wall{this, "tube_thickth"}, pitch{this, "tube_dist"};
    TextBox straightLength{this, "tube_length"};
    ComboBox tubeMaterial{this, "tube_materical", 16}, standard{this, "Combo1", 16};
    Options pattern{this, numberedFrom(firstLayoutPattern, "opt_bgfangshi", layoutPatternNames)};
    CheckBox acrossCentre{this, "chk_kz", project.hasUTubes() ? "换热管跨中布置" : "跨中布置"};
    HintPanel hint{this, "Label9"};
};

} // namespace

std::unique_ptr<Window> openTubesheet(EditorHost& host) {
    return std::make_unique<TubesheetEditor>(host);
}

} // namespace korvex::exchangers
