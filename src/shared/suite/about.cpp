#include "shared/suite/about.h"

#include "forms/forms.h"

namespace korvex {

std::string_view suiteVersion() {
    return KORVEX_VERSION;
}

void showAbout() {
    Dialog about{"About_Korvex", "关于Korvex"};
    Label title{&about, "Title", "化工设备施工图软件包  Korvex"};
    Button exit{&about, "Exit", "确 定"};

    title.enlarge(1.4);
    about.layout(Column{Group{"", Column{title, "版本号：" KORVEX_VERSION, "软件更新日期：" KORVEX_RELEASED}},
                        Group{"", Column{"图纸由绘图程序生成，在 AutoCAD 中查看和完成。",
                                         "标准数据取自本单位安装的数据表，使用前请予核对。"}},
                        Buttons{exit}});
    exit.onClick = [&] { about.close(); };
    about.run();
}

} // namespace korvex
