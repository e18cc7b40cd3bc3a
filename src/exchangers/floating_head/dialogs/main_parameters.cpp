#include "exchangers/floating_head/dialogs/record_dialog.h"
#include "shared/suite/stored_choice.h"

namespace korvex::floating_head {
namespace {

constexpr std::int16_t passCodes[] = {2, 41, 42, 6};

/// A size table ends at its first line without a number. What follows `width` characters is a comment.
Texts sizes(const Installation& installation, std::string_view table, int width) {
    Texts entries;
    for (const std::string& line : installation.lines(table)) {
        if (numberValue(left(line, width)) == 0) break;
        entries.push_back(left(line, width));
    }
    return entries;
}

bool keepsSeries(bool nowImperial) {
    const std::string series = nowImperial ? "英制" : "公制";
    return ask("转换接管类型为" + series + "管,这将清除原有的接管数据.\n              恢复原设置吗?",
               Choices::YesNo, {.icon = Icon::Warning}) == Answer::Yes;
}

/// The first entry stands for a size that was never entered; a stored one that the table lacks joins it.
void showStoredSize(List& list, std::int16_t stored) {
    if (stored == 0)
        list.select(0);
    else
        showStoredChoice(list, numberText(stored));
}

} // namespace

Edited editMainParameters(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"MainPara_Form", "主体参数", programHelp, Heading::EnterKey}};
    const MainParaBlock& before = data.mainPara;
    MainParaBlock& main = d.draft.mainPara;

    PickList diameter{&d, "diameter", sizes(host.installation, "fq\\FDN.dat", 80)};
    PickList tubeDiameter{&d, "tubeDiam", sizes(host.installation, "fq\\PDN.dat", 4)};
    PickList passes{&d, "tubePart", {"2", "4(1)", "4(2)", "6"}};
    PictureBox sketch{&d, "Picture1", 170, 170};
    TextBox& length = d.number("tubeLen", main.tubeLen);
    Options& grade = d.choice({{"Level_1", "I 级"}, {"Level_2", "II 级"}}, main.grade, 1);
    Options& series = d.choice({{"Unit_mm", "公制"}, {"Unit_in", "英制"}}, d.draft.imperialPipes);

    passes.onClick = [&] {
        sketch.load(FqDir(host.installation) + ("tubept" + numberText(passCodes[passes.index()]) + ".bmp"));
    };
    passes.select(indexOf(passCodes, before.tubePasses == 4 ? 42 : before.tubePasses));
    showStoredSize(diameter, before.diameter);
    showStoredSize(tubeDiameter, before.tubeDiam);
    d.atOk([&] {
        if (diameter.index() >= 0) main.diameter = toInt16(diameter.text());
        if (tubeDiameter.index() >= 0) main.tubeDiam = toInt16(tubeDiameter.text());
        if (passes.index() >= 0) main.tubePasses = passCodes[passes.index()];
    });

    const int oldSeries = series.index();
    d.passes = [&] {
        if (series.index() != oldSeries && keepsSeries(series.index() == 1)) series.select(oldSeries);
        d.reportChanges({{main.diameter != before.diameter, "换热器公称直径已改变!"},
                         {main.tubePasses != before.tubePasses, "换热器管程数已改变!"},
                         {main.tubeDiam != before.tubeDiam, "换热器换热管直径已改变!"}});
        if (valueOf(length) < 100) {
            length.setFocus();
            length.selectAll();
            tell("换热管长度有误");
            return false;
        }

        d.draft.imperialPipes = static_cast<std::uint8_t>(series.index());
        if (series.index() != oldSeries) {
            const FtHrqRecord fresh = InitNewProject("");
            d.draft.body.nozzles = fresh.body.nozzles;
            d.draft.outCapNozzles = fresh.outCapNozzles;
        }
        return true;
    };

    return d.edit(Row{Column{Fields{{"公称直径mm:", diameter},
                                    {"管  程  数：", passes},
                                    {"换热管外径mm:", tubeDiameter},
                                    {"换热管长度mm:", length}},
                             Row{Group{"换热器等级", grade.across()}, Group{"接管类型", series.across()}}},
                      sketch});
}

} // namespace korvex::floating_head
