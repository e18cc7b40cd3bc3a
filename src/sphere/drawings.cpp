#include "sphere/drawings.h"

#include "formats/numbers.h"
#include "formats/text_file.h"
#include "forms/control.h"

#include <fmt/core.h>

namespace korvex::sphere {
namespace {

/// The numbered openings of one kind in one pole plate. Their codes and running numbers are consecutive.
struct Openings {
    enum Kind { Forgings = 1, ThickPipes, ShortPipes };

    const char* name;
    const char* parent;
    Kind kind;
    int count, firstCode, firstNumber;
};

constexpr Openings poleOpenings[] = {
    {"UpBlock", "Q96010", Openings::Forgings, 7, 9511, 1},
    {"UpThick", "Q96010", Openings::ThickPipes, 6, 9531, 1},
    {"UpShort", "Q96010", Openings::ShortPipes, 6, 9544, 1},
    {"DwBlock", "Q96020", Openings::Forgings, 7, 9518, 8},
    {"DwThick", "Q96020", Openings::ThickPipes, 7, 9537, 7},
    {"DwShort", "Q96020", Openings::ShortPipes, 6, 9550, 7},
};

std::string captionOf(Openings::Kind kind, int index) {
    if (kind == Openings::ThickPipes) return fmt::format("厚壁管（ {}）", index + 1);
    if (kind == Openings::ShortPipes) return fmt::format("厚壁短管（ {}）", index + 1);
    return index == 0 ? "人孔颈" : fmt::format("补强锻件（ {}）", index);
}

std::vector<Drawing> fixedDrawings() {
    using enum Drawing::Kind;
    return {
        {"Q1030", "Component", "球壳分瓣图", 0, Part, "PetalDivisionGen"},
        {"Q1040", "Component", "管口方位图", 0, Part, "NozzleOrientationGen"},

        {"Q9700", "Component", "支柱", 97},
        {"Q97", "Q9700", "整根支柱", 0, MainPart, "IntegralColumnGen"},
        {"Q10011", "Q9700", "筋板", 1001, Part, "ColumnPartsGen", {"1"}},
        {"Q10031", "Q9700", "上支耳", 1003, Part, "ColumnPartsGen", {"3"}},
        {"Q10041", "Q9700", "下支耳", 1004, Part, "ColumnPartsGen", {"4"}},
        {"Q10051", "Q9700", "易熔塞", 1005, Part, "ColumnPartsGen", {"5"}},
        {"Q10061", "Q9700", "易熔塞凸缘", 1006, Part, "ColumnPartsGen", {"6"}},
        {"Q1011", "Q9700", "钢管", 1011, Part, "ColumnPipesGen", {"1"}},
        {"Q10071", "Q9700", "底板", 1007, Part, "ColumnPartsGen", {"7"}},
        {"Q10141", "Q9700", "顶盖", 1014, Part, "ColumnPipesGen", {"4"}},

        {"Q98010", "Component", "上支柱", 9801},
        {"Q9801", "Q98010", "上支柱", 0, MainPart, "SegmentedColumnGen", {"1"}},
        {"Q10032", "Q98010", "上支耳", 1003, Part, "ColumnPartsGen", {"3"}},
        {"Q10142", "Q98010", "顶盖", 1014, Part, "ColumnPipesGen", {"4"}},
        {"Q1012", "Q98010", "上钢管", 1012, Part, "ColumnPipesGen", {"2"}},

        {"Q98020", "Component", "下支柱", 9802},
        {"Q9802", "Q98020", "下支柱", 0, MainPart, "SegmentedColumnGen", {"2"}},
        {"Q10012", "Q98020", "筋板", 1001, Part, "ColumnPartsGen", {"1"}},
        {"Q10042", "Q98020", "下支耳", 1004, Part, "ColumnPartsGen", {"4"}},
        {"Q10052", "Q98020", "易熔塞", 1005, Part, "ColumnPartsGen", {"5"}},
        {"Q10062", "Q98020", "易熔塞凸缘", 1006, Part, "ColumnPartsGen", {"6"}},
        {"Q1013", "Q98020", "下钢管", 1013, Part, "ColumnPipesGen", {"3"}},
        {"Q1015", "Q98020", "连接板", 1015, Part, "ColumnPipesGen", {"5"}},
        {"Q1016", "Q98020", "销钉（1）", 1016, Part, "ColumnPipesGen", {"6"}},
        {"Q1017", "Q98020", "销钉（2）", 1017, Part, "ColumnPipesGen", {"7"}},
        {"Q10072", "Q98020", "底板", 1007, Part, "ColumnPartsGen", {"7"}},

        {"Q99050", "Component", "拉杆", 9905},
        {"Q9905", "Q99050", "拉杆", 0, MainPart, "TieRodGen", {"5"}},
        {"Q9901", "Q99050", "圆钢（1）", 9901, Part, "TieRodGen", {"1"}},
        {"Q9902", "Q99050", "圆钢（2）", 9902, Part, "TieRodGen", {"2"}},
        {"Q9903", "Q99050", "翼板", 9903, Part, "TieRodGen", {"3"}},
        {"Q9904", "Q99050", "松紧节", 9904, MainPart, "TieRodGen", {"4"}},
        {"Q10210", "Q99050", "（焊制）松紧节", 1021},
        {"Q1021", "Q10210", "（焊制）松紧节", 0, Part, "WeldedTurnbuckleGen", {"1"}},
        {"Q1022", "Q10210", "螺母（1）", 1022, Part, "WeldedTurnbuckleGen", {"2"}},
        {"Q1023", "Q10210", "螺母（2）", 1023, Part, "WeldedTurnbuckleGen", {"3"}},

        {"Q96010", "Component", "上极板"},
        {"Q9601", "Q96010", "上极板", 0, PolePlate, "PolePlateGen", {"1"}},
        {"Q95101", "Q96010", "人孔", 9510, Idle},

        {"Q96020", "Component", "下极板"},
        {"Q9602", "Q96020", "下极板", 0, PolePlate, "PolePlateGen", {"-1"}},
        {"Q95102", "Q96020", "人孔", 9510, Idle},

        {"Q1018", "Component", "轴销", 0, Part, "ColumnPipesGen", {"8"}},
        {"Q1002", "Component", "托板", 0, Part, "ColumnPartsGen", {"2"}},
    };
}

} // namespace

std::vector<Drawing> componentDrawings() {
    std::vector<Drawing> drawings = fixedDrawings();
    for (const Openings& openings : poleOpenings)
        for (int i = 0; i < openings.count; ++i)
            drawings.push_back({elementName(openings.name, i), openings.parent, captionOf(openings.kind, i),
                                openings.firstCode + i, Drawing::Part, "OpeningPartsGen",
                                Texts{numberText(int{openings.kind}), numberText(openings.firstNumber + i)}});
    return drawings;
}

std::set<int> readDrawingCodes(const Path& file) {
    std::set<int> codes;
    for (const std::string& raw : readLines(file)) {
        const std::string line = trim(raw);
        codes.insert(roundedValue(line.substr(0, line.find_first_of(" ,\t"))));
    }
    return codes;
}

} // namespace korvex::sphere
