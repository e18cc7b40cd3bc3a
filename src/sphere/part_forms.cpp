#include "sphere/part_forms.h"

#include "sphere/shell_series.h"

namespace korvex::sphere {
namespace {

constexpr const char *plates = "matname1.txt", *pipes = "matname2.txt", *forgings = "matname3.txt",
                     *bars = "matname4.txt";

PartRow eccentricity() {
    return {.field = 12,
            .caption = "偏心距E mm",
            .hint = "如果球壳厚度已输入,双击输入区可自动获得该值",
            .fetch = [](const RecordFile& records) { return std::optional{records.text(at::shellThickness)}; }};
}

PartRow columnHeight() {
    return {.field = 3,
            .caption = "支柱高度H mm",
            .hint = "如果球罐公称容积和支柱底板厚度都已输入,双击输入区可获得球罐标准高度",
            .fetch = [](const RecordFile& records) {
                return standardColumnHeight(records.text(at::volume), records.text(at::basePlateThickness));
            }};
}

} // namespace

PartForm petalsForm() {
    std::vector<PartRow> rows{{1, "球罐公称直径     mm"}, {2, "上/下极板球心角"}, {3, "上寒带球心角"},
                              {4, "上寒带分块数"},        {5, "上温带球心角"},    {6, "上温带分块数"},
                              {7, "赤道带球心角"},        {8, "赤道带分块数"},    {9, "下温带球心角"},
                              {10, "下温带分块数"},       {11, "下寒带球心角"},   {12, "下寒带分块数"}};
    for (PartRow& row : rows) row.hint = "示意图请参阅JB/T4723-1998 钢制球形储罐分瓣参数";
    return {.name = "Divide",
            .caption = "球罐分瓣参数",
            .record = at::petals,
            .sketch = nullptr,
            .rows = rows,
            .style = PartForm::RowList,
            .hasHelp = false,
            .blank = "0"};
}

PartForm wholeColumnForm() {
    return {"Support1",
            "整根支柱",
            at::columns,
            sketches::wholeColumn,
            {{1, "支柱直径d0 mm"}, {2, "支柱壁厚t mm"}, columnHeight(), {4, "支柱材料 mm", pipes}}};
}

PartForm segmentedColumnForm() {
    return {"Support2",
            "分段支柱",
            at::columns,
            sketches::segmentedColumn,
            {{1, "支柱直径d0 mm"},
             {2, "支柱壁厚t mm"},
             {3, "上段支柱高度H1 mm"},
             {4, "下段支柱高度H2 mm"},
             {5, "上段支柱材料", pipes},
             {13, "下段支柱材料", pipes},
             {6, "连接板厚度t1 mm"},
             {7, "连接板定位高度h mm"},
             {8, "定位销间距K mm"},
             {9, "定位板材料", plates},
             {10, "L1(长定位销) mm"},
             {11, "L2(短定位销) mm"},
             {12, "定位销材料", bars}},
            PartForm::RowList};
}

PartForm ribPlateForm() {
    return {"Bone",
            "筋板",
            at::plates,
            sketches::ribPlate,
            {{1, "筋板顶宽B1 mm"},
             {2, "筋板底宽B2 mm"},
             {3, "筋板高度H1 mm"},
             {4, "筋板底高H2 mm"},
             {5, "筋板厚度t mm"},
             {6, "筋板材料", plates}}};
}

PartForm basePlateForm() {
    return {"BaseSheet",
            "底板",
            at::plates,
            sketches::basePlate,
            {{7, "底板直径D mm"},
             {8, "底板厚度t mm"},
             {9, "地脚螺栓间距K mm"},
             {10, "螺栓孔直径L mm"},
             {11, "底板材料", plates}}};
}

PartForm roundCoverForm() {
    return {"Cover1",
            "盖板",
            at::plates,
            sketches::roundCover,
            {eccentricity(), {13, "盖板厚度t mm"}, {14, "盖板材料", pipes}}};
}

PartForm ellipticCoverForm() {
    return {"Cover2",
            "盖板",
            at::plates,
            sketches::ellipticCover,
            {{14, "盖板高度H mm"}, eccentricity(), {13, "盖板厚度t mm"}, {15, "盖板材料", pipes}}};
}

PartForm upperLugForm() {
    return {"Up_Ear",
            "上支耳",
            at::lugs,
            sketches::upperLug,
            {{1, "支耳上端宽度B1 mm"},
             {2, "支耳下端宽度B2 mm"},
             {4, "支耳高度H mm"},
             {6, "至基础距离Hb mm"},
             {8, "轴孔径dh mm"},
             {7, "支耳轮廓弧半径R mm"},
             {12, "支耳材料", plates}}};
}

PartForm lowerLugForm() {
    return {"Dw_Ear",
            "下支耳",
            at::lugs,
            sketches::lowerLug,
            {{3, "支耳宽度B mm"},
             {5, "支耳高度H mm"},
             {9, "加强板直径ds mm"},
             {10, "支耳厚度t mm"},
             {11, "加强板厚度t1 mm"}}};
}

PartForm supportPlateForm() {
    return {"Sup_St",
            "托板",
            at::lugs,
            sketches::supportPlate,
            {{13, "托板上端宽度B1 mm"},
             {14, "托板下端宽度B2 mm"},
             {15, "托板总宽度B3 mm"},
             {16, "托板跨度B4 mm"},
             {17, "托板高度H mm"},
             {18, "托板厚度t mm"},
             {19, "至基础距离Hb mm"},
             {20, "托板材料", plates}}};
}

PartForm tieRodsForm() {
    return {"Rod12",
            "圆钢I,II",
            at::tieRods,
            sketches::tieRods,
            {{1, "拉杆顶端厚度b mm"},
             {2, "拉杆螺纹直径d mm"},
             {3, "与翼板连接长度L1 mm"},
             {4, "螺纹长度L2 mm"},
             {5, "拉杆小段长度L(I) mm"},
             {6, "拉杆大段长度L(II) mm"},
             {7, "圆钢材料", bars}}};
}

PartForm pinForm() {
    return {"Clevis",
            "销轴",
            at::tieRods,
            sketches::pin,
            {{8, "销轴直径dn mm"},
             {9, "销轴长度L1 mm"},
             {10, "销轴帽直径dc mm"},
             {11, "销轴帽厚度t mm"},
             {12, "开口销孔径dk mm"},
             {13, "孔至端面距离L2 mm"},
             {14, "销轴材料", bars}}};
}

PartForm wingPlateForm() {
    return {"Fly_Sheet",
            "翼板",
            at::turnbuckle,
            sketches::wingPlate,
            {{1, "翼板长度L mm"},
             {2, "翼板宽度B mm"},
             {3, "翼板轮廓弧半径R mm"},
             {4, "翼板轴孔径dh mm"},
             {5, "翼板厚度t  mm"},
             {6, "翼板材料", plates}}};
}

PartForm forgedTurnbuckleForm() {
    return {"Adjust1",
            "锻制松紧节",
            at::turnbuckle,
            sketches::forgedTurnbuckle,
            {{7, "螺纹直径d  mm"},
             {8, "松紧节内径di mm"},
             {9, "松紧节外径do mm"},
             {10, "松紧节孔径dc mm"},
             {11, "螺纹长度L1 mm"},
             {12, "孔至端面距离L2 mm"},
             {13, "松紧节长度L3 mm"},
             {14, "锻件材料", forgings}}};
}

PartForm weldedTurnbuckleForm() {
    return {"Adjust2",
            "焊制松紧节",
            at::turnbuckle,
            sketches::weldedTurnbuckle,
            {{7, "螺纹直径d mm"},
             {8, "螺母内径D mm"},
             {9, "螺纹长度L1 mm"},
             {10, "螺母长度L2 mm"},
             {11, "松紧节长度L3 mm"},
             {12, "焊板长度L4 mm"},
             {13, "螺母宽度L5 mm"},
             {14, "松紧节宽度L6 mm "},
             {15, "焊板宽度L7 mm"},
             {16, "螺母高度L8 mm"},
             {17, "松紧节材料", plates}},
            PartForm::RowList};
}

} // namespace korvex::sphere
