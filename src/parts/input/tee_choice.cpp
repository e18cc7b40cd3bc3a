#include "parts/input/tee_choice.h"

#include "forms/forms.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace korvex::parts {
namespace {

constexpr int firstType = static_cast<int>(ComponentType::Tee1);

struct TeePage {
    const char *caption, *description;
};

constexpr std::array<TeePage, 6> teePages{
    {{"T型分配器1", "本结构适用于单溢流塔盘的闪蒸物料的进料分配。"},
     {"T型分配器2",
      "本结构适用于单溢流塔盘的回流量小于113500 l/h，管子两端最大流速0.9m/s的塔顶回流分配或非闪蒸物料的进料分配。"},
     {"T型分配器3", "本结构适用于双溢流塔盘(中间降液)的进料分配。"},
     {"T型分配器4",
      "本结构适用于把物料加到中间受液盘上的双溢流塔盘的回流(或进料分配)。物料入口与内部分配管的配置，采用相同标高布置形式。"},
     {"T型分配器5",
      "本结构适用于把物料加到中间受液盘上的双溢流塔盘的回流(或进料分配)。物料入口与内部分配管的配置，采用等不同标高布置形式。"},
     {"T型分配器6", "本结构适用于把物料加到双溢流塔盘的中间受液盘上。"}}};

class TeeChoice : public Dialog {
public:
    TeeChoice(const Installation& installation, ComponentType proposed)
        : Dialog("CTFpqxx", "T型分配器选择"), installation_(installation) {
        std::vector<Tabs::Page> pages;
        for (const TeePage& page : teePages) pages.push_back({page.caption, Item{}});
        layout(Column{tabs.holding(pages), sketch, description, Buttons{ok}});

        tabs.select(static_cast<int>(proposed) - firstType);
        showPage();
        tabs.onClick = [this] { showPage(); };
        ok.onClick = [this] { accept(); };
    }

    int type() const { return firstType + tabs.index(); }

private:
    void showPage() {
        description.setText(teePages.at(tabs.index()).description);
        const Path picture = installation_.picture(fmt::format("CLbj{}.Bmp", type()));
        sketch.load(fileExists(picture) ? picture : Path{});
    }

    const Installation& installation_;
    Tabs tabs{this, "SSTab1"};
    PictureBox sketch{this, "CBmp", 560, 260};
    HintPanel description{this, "myHelp", 2};
    Button ok{this, "my_Ok", "确  认"};
};

} // namespace

ComponentType chooseTee(const Installation& installation, ComponentType proposed) {
    TeeChoice choice{installation, proposed};
    choice.run();
    return static_cast<ComponentType>(choice.type());
}

} // namespace korvex::parts
