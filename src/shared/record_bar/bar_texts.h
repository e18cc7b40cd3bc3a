#pragma once

#include <string_view>

namespace korvex::record_bar {

/// What a bar calls its records, and its hints. An empty hint leaves the hint line as it is.
struct BarTexts {
    /// Ends the sentence "当前显示的是第 3".
    std::string_view noun;
    std::string_view first, previous, next, last, remove, restore, save;
    /// Over the number of records, and over the number of the one shown.
    std::string_view count, number;

    constexpr BarTexts withSave(std::string_view hint) const {
        BarTexts texts = *this;
        texts.save = hint;
        return texts;
    }
};

constexpr std::string_view saveHint = "保存当前输入的数据,结束此次操作";

constexpr BarTexts nozzleTexts{"个接管数据",
                               " 第一接管数据",
                               "上一个接管数据",
                               "下一个接管数据",
                               "最后一个接管数据",
                               "删除当前接管数据",
                               "恢复当前被删除的接管数据",
                               "退出!保存当前输入的接管数据",
                               "用鼠标左键单击此项增加一个接管数据,用鼠标右键单击此项减少一个接管数据"};

constexpr BarTexts gaugeTexts{"个液面计数据",
                              " 第一个液面计数据",
                              "上一个液面计数据",
                              "下一个液面计数据",
                              "最后一个液面计数据",
                              "删除当前液面计数据",
                              "恢复当前被删除的液面计数据",
                              saveHint,
                              "用鼠标左键单击此项增加一个液面计数据,用鼠标右键单击此项减少一个液面计数据"};

constexpr BarTexts inletPipeTexts{"个进料管数据",
                                  " 第一进料管数据",
                                  "上一个进料管数据",
                                  "下一个进料管数据",
                                  "最后一个进料管数据",
                                  "删除当前进料管数据",
                                  "恢复当前被删除的进料管数据",
                                  saveHint,
                                  "用鼠标左键单击此项增加一个进料管数据,用鼠标右键单击此项减少一个接管数据"};

constexpr BarTexts outletPipeTexts{"个出料管数据",
                                   " 第一个出料管数据",
                                   "上一个出料管数据",
                                   "下一个出料管数据",
                                   "最后一个出料管数据",
                                   "删除当前出料管数据",
                                   "恢复当前被删除的出料管数据",
                                   saveHint,
                                   "用鼠标左键单击此项增加一个出料管数据,用鼠标右键单击此项减少一个出料管数据"};

constexpr BarTexts stiffeningRingTexts{
    "个加强圈数据",       " 第一个加强圈数据",  "上一个加强圈数据",           "下一个加强圈数据",
    "最后一个加强圈数据", "删除当前加强圈数据", "恢复当前被删除的加强圈数据", saveHint,
    nozzleTexts.count};

constexpr BarTexts blankPartTexts{
    "个空件号数据",       " 第一个空件号数据",  "上一个空件号数据",           "下一个空件号数据",
    "最后一个空件号数据", "删除当前空件号数据", "恢复当前被删除的空件号数据", saveHint};

} // namespace korvex::record_bar
