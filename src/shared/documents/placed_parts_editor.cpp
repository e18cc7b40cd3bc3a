#include "formats/numbers.h"
#include "forms/desktop.h"
#include "shared/documents/blank_part_list_dialog.h"

namespace korvex::documents {
namespace {

using Store = std::function<void(const PlacedParts&)>;

class PlacedPartsEditor final : public BlankPartListDialog<PlacedPart> {
public:
    PlacedPartsEditor(const Installation& installation, const PlacedParts& parts,
                      const PlacedPartOptions& options, Store store = {})
        : BlankPartListDialog(installation, options.caption, {}, "orderNumber"), options_(options),
          store_(std::move(store)) {
        arrange("第       个空件号数据 ：",
                Fields{{"零件名 :", boxes.name},
                       {"定位尺寸 x (mm) :", x},
                       {"定位尺寸 y (mm) :", y},
                       {"缺口宽度 d (mm) :", Item{notchWidth}.onlyIf(options.showsNotchWidth)},
                       {"单重 (kg) :", boxes.weight},
                       {"数量 :", boxes.quantity},
                       {"图号 :", boxes.drawingNumber},
                       {"材料 :", boxes.material},
                       {"备注 :", boxes.remark}},
                Column{figure, Item{hint}.onlyIf(options.hintsAxes)}, Item{help}.onlyIf(options.showsHelp));
        add.setCaption(options.add);
        remove.setCaption(options.remove);
        boxes.name.setMaxLength(options.nameWidth);
        boxes.drawingNumber.setMaxLength(options.textWidth);
        boxes.remark.setMaxLength(options.textWidth);
        if (options.kind == VesselKind::Vertical) figure.load(installation.picture("void41.bmp"));
        if (options.kind == VesselKind::Horizontal) figure.load(installation.picture("void42.bmp"));
        if (!options.helpFile.empty())
            help.onClick = [file = installation.help(options.helpFile)] { showHelp(file); };
        if (options.hintsAxes) hintAxes();
        open(parts, options.limit, options.listsEveryPlace, Gaps::Keep);
    }

private:
    void hintAxes() {
        hint.setColour(colours::red);
        hint.setVisible(false);
        hint.showOnFocus({{x, "提示：在 y 轴右面为正，在 y 轴\n左面为负。"},
                          {y, "提示：在 x 轴上面为正，在 x 轴\n下面为负。"}});
        x.onGotFocus = y.onGotFocus = [this] { hint.setVisible(true); };
        x.onLostFocus = y.onLostFocus = [this] { hint.setVisible(false); };
    }

    void showPlace(const PlacedPart& entry) override {
        x.setText(FormatNumberText(entry.x));
        y.setText(FormatNumberText(entry.y));
        notchWidth.setText(positiveText(entry.notchWidth));
    }

    void gatherPlace(PlacedPart& entry) const override {
        entry.x = enteredSingle(x.text(), entry.x);
        entry.y = enteredSingle(y.text(), entry.y);
        entry.notchWidth = positiveValue(notchWidth, entry.notchWidth);
    }

    void confirm() override {
        if (const auto fault = checkMarks(places(), options_.refusedMarks)) return warn(*fault);
        if (const auto fault = options_.check ? options_.check(places()) : std::nullopt)
            return tell(*fault, {.title = "警告"});
        if (store_) store_(entered());
        accept();
    }

    const PlacedPartOptions options_;
    const Store store_;

    TextBox x{this, "distx"}, y{this, "distc"}, notchWidth{this, "width1"};
    HintPanel hint{this, "EPrompt1"};
    Button help{this, "CmHelp", "帮  助"};
};

} // namespace

std::optional<PlacedParts> editPlacedParts(const Installation& installation, const PlacedParts& parts,
                                           const PlacedPartOptions& options) {
    return runEditor<PlacedPartsEditor>(installation, parts, options);
}

std::unique_ptr<Window> makePlacedPartsWindow(const Installation& installation, const PlacedParts& parts,
                                              const PlacedPartOptions& options, Store store) {
    return std::make_unique<PlacedPartsEditor>(installation, parts, options, std::move(store));
}

} // namespace korvex::documents
