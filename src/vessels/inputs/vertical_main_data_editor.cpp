#include "vessels/inputs/main_data_dialog.h"

namespace korvex::vessels {
namespace {

constexpr int headEHB = 7;

std::optional<std::string> checkSizes(const MainData& data) {
    if (data.ShellHeight < 300) return "筒体高度数据填错，不小于300，请重新填写！";
    if (data.ShellThick <= 0) return "筒体壁厚数据填错，不小于0，请重新填写！";
    if (data.UpHeadThick <= 0) return "上封头壁厚数据填错，不小于0，请重新填写！";
    if (data.LowHeadThick <= 0) return "下封头壁厚数据填错，不小于0，请重新填写！";
    return std::nullopt;
}

/// The note on a lower head that no standard has in this diameter. `head` is 0 while none is chosen.
std::optional<std::string> headNote(int head, int diameter) {
    const char* const elliptical = "在该筒体直径下，将采用非标椭圆形封头！";
    const char* const conical = "在该筒体直径下，将采用非标锥形封头！";
    if (head == headEHB) return diameter != 511 ? std::optional{elliptical} : std::nullopt;
    if (head != 0 && diameter < 300) return head < headEHB ? elliptical : conical;
    if (diameter > 300 && diameter % 50 != 0) return conical;
    return std::nullopt;
}

class VerticalMainDataEditor : public MainDataDialog {
public:
    VerticalMainDataEditor(const Installation& installation, const MainData& data)
        : MainDataDialog(installation, data,
                         {.caption = "立式容器主体参数",
                          .materialTable = "com\\matname1.txt",
                          .supportCaption = "有无立式容器支座",
                          .series = {{"Option7", "公制管"}, {"Option8", "英制管"}},
                          .successors = {9, 8, 6}}) {
        arrange(Column{
            Row{lowerHeadFrame(), Group{"小接管加强类型:", ribs.down()}, Group{"接管类型", series.down()}},
            Row{support, flange, weldDetails, fittings}});
        ribs.select(data.NozzleRibType);
        ok.onClick = [this] { confirm(); };
    }

    MainData entered() const {
        MainData data = enteredBody();
        if (ribs.index() >= 0) data.NozzleRibType = toInt16(ribs.index());
        return data;
    }

private:
    void confirm() {
        const MainData data = entered();
        if (const auto fault = checkSizes(data)) return inform(*fault);
        if (!seriesAgreed()) return;
        const int head = lowerHead.index() + 1;
        if (const auto note = headNote(head, data.ShellDN)) inform(*note);
        if (head == 0) return inform("下封头类型未选，请选则下封头类型！");
        accept();
    }

    Options ribs{this,
                 {{"Option4", "无小接管加强"}, {"Option5", "筋板尺寸为30X3"}, {"Option6", "筋板尺寸为40X5"}}};
};

} // namespace

std::optional<MainData> editVerticalMainData(const Installation& installation, const MainData& data) {
    return runEditor<VerticalMainDataEditor>(installation, data);
}

} // namespace korvex::vessels
