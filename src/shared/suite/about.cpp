#include "shared/suite/about.h"

#include "forms/forms.h"

namespace korvex {
namespace {

class About : public Dialog {
public:
    About() : Dialog("About_Korvex", "关于Korvex") {
        title.enlarge(1.4);
        layout(Column{Group{"", Column{title, "版本号：" KORVEX_VERSION, "软件更新日期：" KORVEX_RELEASED}},
                      Group{"", Column{"图纸由绘图程序生成，在 AutoCAD 中查看和完成。",
                                       "标准数据取自本单位安装的数据表，使用前请予核对。"}},
                      Buttons{exit}});
        exit.onClick = [this] { close(); };
    }

private:
    Label title{this, "Title", "化工设备施工图软件包  Korvex"};
    Button exit{this, "Exit", "确 定"};
};

} // namespace

std::string_view suiteVersion() {
    return KORVEX_VERSION;
}

void showAbout() {
    About{}.run();
}

std::unique_ptr<Window> makeAbout() {
    return std::make_unique<About>();
}

} // namespace korvex
