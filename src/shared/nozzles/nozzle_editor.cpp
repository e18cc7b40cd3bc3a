#include "shared/nozzles/nozzle_editor.h"

#include "forms/desktop.h"
#include "forms/menus.h"
#include "forms/messages.h"
#include "shared/nozzles/flange_panel.h"
#include "shared/nozzles/nozzle_rules.h"
#include "shared/nozzles/placement_panel.h"

namespace korvex::nozzles {
namespace {

record_bar::BarOptions barOptions(const NozzleForm& form, PipeSeries series) {
    record_bar::BarOptions options = form.bar;
    options.series = series;
    options.mostRecords = mostNozzles;
    return options;
}

class NozzleEditor : public Dialog {
public:
    NozzleEditor(const Installation& installation, const NozzleRows& rows, PipeSeries series,
                 const NozzleForm& form)
        : Dialog(form.name, rows.empty() ? form.caption : form.captionWithNozzles.value_or(form.caption)),
          form(form), bar(*this, prompt, installation, barOptions(form, series), rows),
          flange(this, prompt, installation, series, form.flange, bar),
          placement(this, prompt, installation, form.placement, bar) {
        offerHelp(installation.help(form.help.file));
        layout(Column{bar.item(),
                      tabs.holding({{"管法兰数据", flange.item()}, {"接管安装尺寸", placement.item()}}), prompt,
                      helpButton ? Buttons{*helpButton} : Item{}});
        tabs.setFocus();
        if (!form.hasCloseBox) removeCloseBox();

        prompt.showOnPointer({{tabs, " "}});
        if (form.backgroundClearsHint) onPointer = [this] { prompt.setText(""); };
        hostBar();
    }

    NozzleRows entered() const { return bar.kept(); }

private:
    void offerHelp(const Path& file) {
        if (form.help.name.empty()) return;
        const Handler help = [file] { showHelp(file); };
        if (form.help.inMenu)
            menu.emplace(this).add({command(form.help.name, "帮助", help)});
        else
            helpButton.emplace(this, form.help.name, "帮助").onClick = help;
    }

    void hostBar() {
        ControlRefs fields = flange.fields();
        for (Control& field : placement.fields()) fields.emplace_back(field);
        bar.colourWithRecord(fields);
        bar.browseWith(tabs);

        bar.onShow = [this](const NozzleRow& nozzle) {
            flange.show(nozzle);
            placement.show(nozzle);
        };
        bar.onStore = [this](NozzleRow& nozzle) { store(nozzle); };
        bar.check = [this] { return checkShown(); };
        bar.checkAll = [this] { return save(); };
        bar.start();
    }

    void store(NozzleRow& nozzle) const {
        flange.store(nozzle);
        placement.store(nozzle);
    }

    bool checkShown() const {
        NozzleRow shown;
        store(shown);
        for (const Fault& fault :
             {checkTypedNumbers({bar.position() + 1, shown}, form.numbers), placement.checkBoxes(),
              flange.checkPipeSizes(), flange.checkPad(), form.check(shown)}) {
            if (!fault) continue;
            beep();
            beep();
            tell(*fault);
            return false;
        }
        return true;
    }

    bool save() {
        if (form.removesMarkedFirst) bar.removeUnkept();
        std::vector<NumberedRow> table;
        for (const int position : bar.keptPositions()) table.push_back({position + 1, bar.storedAt(position)});

        Texts faults = checkNumbers(table, form.numbers);
        for (const TableCheck& check : form.tableChecks)
            if (faults.empty()) faults = check(table);
        for (const std::string& fault : faults) tell(fault);

        if (faults.empty() && form.onSave) form.onSave(bar.kept());
        return faults.empty();
    }

    const NozzleForm& form;
    HintPanel prompt{this, "Prompt", 1};
    BrowsingTabs tabs{this, "SSTab2"};
    record_bar::RecordBar<NozzleRow> bar;
    FlangePanel flange;
    PlacementPanel placement;
    std::optional<MenuBar> menu;
    std::optional<Button> helpButton;
};

} // namespace

std::optional<NozzleRows> editNozzleRows(const Installation& installation, const NozzleRows& rows,
                                         PipeSeries series, const NozzleForm& form) {
    return runEditor<NozzleEditor>(installation, rows, series, form);
}

std::optional<std::vector<Nozzle>> editNozzles(const Installation& installation,
                                               const std::vector<Nozzle>& nozzles, PipeSeries series,
                                               const NozzleForm& form) {
    const std::optional<NozzleRows> rows = editNozzleRows(installation, Set_To_SData(nozzles), series, form);
    return rows ? std::optional{Svae_To_Gpipe_Data(*rows, nozzles)} : std::nullopt;
}

} // namespace korvex::nozzles
