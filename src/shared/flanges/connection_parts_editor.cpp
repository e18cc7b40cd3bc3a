#include "shared/flanges/connection_parts_editor.h"

#include "formats/numbers.h"
#include "platform/files.h"
#include "shared/flanges/fastener_panel.h"
#include "shared/suite/item_marks.h"

#include <algorithm>

namespace korvex::flanges {
namespace {

/// What a text of the record keeps of a box: 44 bytes, as every program stores it.
std::string kept(std::string_view text) {
    return trimRight(fitBytes(text, 44));
}

constexpr std::string PipeLinkRec::*linkTexts[] = {
    &PipeLinkRec::BoltStandard, &PipeLinkRec::NutStandard,     &PipeLinkRec::GasketStandard,
    &PipeLinkRec::BoltMaterial, &PipeLinkRec::NutMaterial,     &PipeLinkRec::GasketMaterial,
    &PipeLinkRec::GasketName,   &PipeLinkRec::GasketThickness, &PipeLinkRec::GasketTypeCode};

/// What the designer has left as it was shown keeps what was stored, so that showing a value that the
/// tables lack, or that they turn into another, does not change it. What was not stored is looked up.
PipeLinkRec keptUnlessChanged(PipeLinkRec entered, const PipeLinkRec& shown, const PipeLinkRec& stored) {
    for (const auto text : linkTexts)
        if (entered.*text == shown.*text && !isBlank(stored.*text)) entered.*text = stored.*text;
    for (const auto number : {&PipeLinkRec::GasketKind, &PipeLinkRec::BoltKind})
        if (entered.*number == shown.*number) entered.*number = stored.*number;
    return entered;
}

class ConnectionPartsEditor : public Dialog {
public:
    ConnectionPartsEditor(const Installation& installation, const ConnectionParts& parts,
                          const ConnectionPartsOptions& options)
        : Dialog("DPLink", options.caption), panel(this, installation), blanksUnchosen(options.blanksUnchosen) {
        const Item custom = Row{Fields{{"垫片型式代码", customTypeCode}, {"垫片名称", customName}},
                                Fields{{"垫片厚度(mm)", customThickness}, {"垫片材料", customMaterial}}};
        layout(Column{panel.boltFrame(), panel.gasketFrame(),
                      Overlay{panel.materialFrame(), customFrame.holding(custom)},
                      Group{"接管尺寸类型", series.across(), "Frame4"}, Buttons{ok, cancel}});

        panel.onGasketStandard = [this] { showGasketBoxes(); };
        showGasketBoxes();
        series.select(parts.series == PipeSeries::Metric ? 0 : 1);

        if (!options.companionFile.empty() && fileExists(options.companionFile)) {
            const auto stored = decodeBlock<PipeLinkRec>(readBytes(options.companionFile));
            if (holdsStoredChoice(stored)) showStored(stored);
        } else if (options.PipeLinkLoaded) {
            showStored(parts.link);
        }

        ok.onClick = [this, &installation, &options] {
            refuseSeparators(options.refusedMarks);
            if (panel.isCustomGasket())
                refuseThickness("垫片厚度(mm)", customThickness.text());
            else
                refuseThickness("厚度(mm)", panel.gasketThickness.text());
            const PipeLinkRec entered = gathered();
            confirmed = {stored_ ? keptUnlessChanged(entered, shown_, *stored_) : entered,
                         static_cast<PipeSeries>(series.index())};
            if (!options.companionFile.empty())
                replaceFileStart(options.companionFile, encodeBlock(confirmed.link));
            options.writeBoltList(installation.WorkDir, confirmed.link, confirmed.series);
            accept();
        };
        cancel.onClick = [this] { close(); };
    }

    ConnectionParts entered() const { return confirmed; }

private:
    void showGasketBoxes() {
        const bool custom = panel.isCustomGasket();
        setVisible({panel.materialBox, panel.gasketName, panel.gasketThickness, panel.gasketType}, !custom);
        customFrame.setVisible(custom);
    }

    void showStored(const PipeLinkRec& link) {
        showStoredChoice(link);
        stored_ = link;
        shown_ = gathered();
    }

    void showStoredChoice(const PipeLinkRec& link) {
        // Where a blank means that nothing was chosen, the box keeps what the lists propose.
        const auto shows = [this](const std::string& text) { return !blanksUnchosen || !isBlank(text); };
        const auto show = [&](auto& box, const std::string& text) {
            if (shows(text)) box.setText(trim(text));
        };
        show(panel.boltStandard, link.BoltStandard);
        show(panel.nutStandard, link.NutStandard);
        show(panel.boltMaterial, link.BoltMaterial);
        show(panel.nutMaterial, link.NutMaterial);
        panel.boltKind.select(link.BoltKind - 1);
        if (const std::string standard = trim(left(link.GasketStandard, 30)); !standard.empty())
            panel.showStoredStandard(standard, link.GasketKind);

        if (link.GasketKind < 1) {
            show(customTypeCode, link.GasketTypeCode);
            show(customThickness, link.GasketThickness);
            show(customName, link.GasketName);
            show(customMaterial, link.GasketMaterial);
            if (panel.isCustomGasket()) return;
        }
        showStoredGasket(link);
    }

    /// In the gasket boxes of the standards. A custom gasket shown there has no lists of its own: what it
    /// holds shows in the boxes, and what it leaves blank keeps what the lists propose, as an OK keeps them.
    void showStoredGasket(const PipeLinkRec& link) {
        const bool custom = link.GasketKind < 1;
        const auto shows = [&](const std::string& text) {
            return !(blanksUnchosen || custom) || !isBlank(text);
        };
        if (shows(link.GasketThickness)) panel.gasketThickness.setText(trim(link.GasketThickness));
        if (shows(link.GasketName)) panel.gasketName.setText(trim(link.GasketName));
        if (shows(link.GasketTypeCode)) panel.selectTypeCode(trim(link.GasketTypeCode));
        if (!shows(link.GasketMaterial)) return;
        const int lists = std::min<int>(custom ? panel.gasketKind() : link.GasketKind, materialListCount);
        if (!custom && link.GasketKind == materialListCount)
            showMaterialCodes(trim(link.GasketMaterial));
        else if (lists > 0)
            showMaterialNames(trim(link.GasketMaterial), lists);
    }

    /// The last list takes all that is left of the text.
    void showMaterialNames(std::string text, int lists) {
        int list = 0;
        for (; list + 1 < lists && contains(text, "/"); ++list) {
            const std::size_t slash = text.find('/');
            panel.materials[list].setText(text.substr(0, slash));
            text.erase(0, slash + 1);
        }
        panel.materials[list].setText(text);
    }

    /// The digits are those of a spiral-wound gasket: outer ring, metal strip, filler, inner ring.
    void showMaterialCodes(const std::string& codes) {
        const auto digit = [&](int place) { return integerPart(mid(codes, place, 1)); };
        const int positions[] = {digit(1), digit(4) == 5 ? 4 : digit(4), digit(2) - 2, digit(3) - 1};

        panel.materials[0].setText(codes);
        for (int list = 0; list < materialListCount; ++list)
            if (positions[list] >= 0 && positions[list] < panel.materials[list].count())
                panel.materials[list].select(positions[list]);
    }

    void refuseSeparators(std::string_view marks) const {
        panel.refuseMarks(marks);
        if (!panel.isCustomGasket()) return;
        refuseMarks("垫片型式代码", customTypeCode.text(), marks);
        refuseMarks("垫片厚度(mm)", customThickness.text(), marks);
        refuseMarks("垫片名称", customName.text(), marks);
        refuseMarks("垫片材料", customMaterial.text(), marks);
    }

    PipeLinkRec gathered() const {
        const bool custom = panel.isCustomGasket();
        return {.BoltStandard = kept(panel.boltStandard.text()),
                .NutStandard = kept(panel.nutStandard.text()),
                .GasketStandard = kept(panel.gasketStandard.text()),
                .BoltMaterial = kept(panel.boltMaterial.text()),
                .NutMaterial = kept(panel.nutMaterial.text()),
                .GasketMaterial = kept(custom ? customMaterial.text() : panel.materialText("")),
                .GasketName = kept((custom ? customName : panel.gasketName).text()),
                .GasketThickness = kept((custom ? customThickness : panel.gasketThickness).text()),
                .GasketTypeCode = kept(custom ? customTypeCode.text() : panel.typeCode()),
                .GasketKind = toInt16(custom ? 0 : panel.gasketKind()),
                .BoltKind = toInt16(panel.boltKind.index() + 1)};
    }

    /// What was shown, if it was a stored choice, and what the boxes then held.
    std::optional<PipeLinkRec> stored_;
    PipeLinkRec shown_;

    FastenerPanel panel;
    const bool blanksUnchosen;
    Frame customFrame{this, "Frame5", "自定义垫片参数"};
    TextBox customTypeCode{this, "Text1(0)"}, customThickness{this, "Text1(1)"}, customName{this, "Text1(2)"},
        customMaterial{this, "Text1(3)"};
    Options series{this, "MnORInOption", {"公制管", "英制管"}};
    Button ok{this, "SSCommand1", "确  认"}, cancel{this, "SSCommand2", "取  消"};
    ConnectionParts confirmed;
};

} // namespace

bool holdsStoredChoice(const PipeLinkRec& link) {
    const auto holds = [&](auto text) {
        return text == &PipeLinkRec::GasketThickness ? numberValue(link.*text) != 0 : !isBlank(link.*text);
    };
    return link.BoltKind > 0 || std::ranges::any_of(linkTexts, holds);
}

Path PipeLinkFile(const Path& project) {
    const Path name{trim(project.text())};
    for (const std::string extension : {".04", ".041", ".05", ".051", ".06", ".061"})
        if (name.hasExtension(extension)) return name.withExtension(".F" + extension.substr(2));
    return {};
}

std::optional<ConnectionParts> editConnectionParts(const Installation& installation,
                                                   const ConnectionParts& parts,
                                                   const ConnectionPartsOptions& options) {
    return runEditor<ConnectionPartsEditor>(installation, parts, options);
}

} // namespace korvex::flanges
