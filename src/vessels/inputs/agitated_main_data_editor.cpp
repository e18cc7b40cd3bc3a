#include "vessels/inputs/main_data_dialog.h"

namespace korvex::vessels {
namespace {

/// Of the upper heads' options, in their order.
constexpr std::array<std::int16_t, 5> upperHeadCodes{4, 5, 6, 7, 2};
constexpr int oldEllipticalHead = 1, headEHA = 6;

std::optional<std::string> checkSizes(const MainData& data) {
    if (data.ShellDN <= 142) return "筒体直径数据填错，请重新填写！";
    if (data.ShellHeight < 300) return "筒体高度数据填错，请重新填写！";
    if (data.ShellThick <= 0) return "筒体壁厚数据填错，请重新填写！";
    if (data.UpHeadThick <= 0) return "上封头壁厚数据填错，请重新填写！";
    if (data.LowHeadThick <= 0) return "下封头壁厚数据填错，请重新填写！";
    return std::nullopt;
}

class AgitatedMainDataEditor : public MainDataDialog {
public:
    AgitatedMainDataEditor(const Installation& installation, const MainData& data,
                           const std::optional<std::string>& weldDetailRefusal)
        : MainDataDialog(installation, data,
                         {.caption = "带搅拌容器主体参数",
                          .materialTable = "com\\MATNAME8.TXT",
                          .supportCaption = "有无支座",
                          .diameterHint = "按封头最小公称直径不小于150mm。",
                          .series = {{"Option6", "公制"}, {"Option7", "英制"}},
                          .successors = {8, 9, 6}}) {
        const Table upperHeads{
            {upperHead[0], upperHead[1]}, {upperHead[2], upperHead[3]}, {upperHead[4], Item{}}};
        arrange(
            Column{Row{Group{"上封头类型:", upperHeads}, lowerHeadFrame(), Group{"接管类型:", series.down()}},
                   Table{{support, weldDetails, devarude}, {flange, fittings, jacket}}});
        upperHead.select(
            indexOf(upperHeadCodes, data.UpHeadType == oldEllipticalHead ? headEHA : data.UpHeadType));
        devarude.setChecked(data.DevarudeFlag);
        jacket.setChecked(data.JacketFlag);

        ok.onClick = [this, weldDetailRefusal] {
            if (const auto fault = checkSizes(entered())) return inform(*fault);
            if (weldDetailRefusal && weldDetails.checked() && !stored.WeldDetailFlag)
                return inform(*weldDetailRefusal);
            if (seriesAgreed()) accept();
        };
    }

    MainData entered() const {
        MainData data = enteredBody();
        if (upperHead.index() >= 0) data.UpHeadType = entryAt(upperHeadCodes, upperHead.index());
        data.DevarudeFlag = devarude.checked();
        data.JacketFlag = jacket.checked();
        return data;
    }

private:
    Options upperHead{this,
                      {{"UpDHADieFT_Opt", "DHA蝶形封头"},
                       {"UpDHBDieFT_Opt", "DHB蝶形封头"},
                       {"UpEHATuoFT_Opt", "EHA椭圆封头"},
                       {"UpEHBTuoFT_Opt", "EHB椭圆封头"},
                       {"UpFlatCover_Opt", "平盖封头"}}};
    CheckBox devarude{this, "Check5", "有无搅拌装置"}, jacket{this, "Check6", "有无夹套"};
};

} // namespace

std::optional<MainData> editAgitatedMainData(const Installation& installation, const MainData& data,
                                             const std::optional<std::string>& weldDetailRefusal) {
    return runEditor<AgitatedMainDataEditor>(installation, data, weldDetailRefusal);
}

} // namespace korvex::vessels
