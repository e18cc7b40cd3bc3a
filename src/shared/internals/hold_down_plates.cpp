#include "shared/internals/hold_down_plates.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "forms/grid.h"
#include "platform/failure.h"
#include "shared/internals/choices.h"
#include "shared/internals/fault_list.h"
#include "shared/internals/shell_diameter.h"

#include <fmt/core.h>

#include <utility>

namespace korvex::internals {
namespace {

using Plates = std::vector<HoldDownRec>;

constexpr int heightColumn = 1, densityColumn = 2, clampColumn = 3, plateColumn = 4;
const Texts columnHints{"", "  从塔体底部算起", "  钢板网比重单位：g/cm^3"};

struct Fault {
    std::string message;
    /// Where the designer goes on.
    Cell cell;
};

std::optional<Fault> faultyRow(const Plates& plates, float ShellHeight) {
    int row = 0;
    for (const HoldDownRec& plate : plates) {
        ++row;
        FaultList faults;
        faults.needPositive(plate.height, ". 安装高度H");
        faults.needBelowTop(plate.height, ShellHeight, ". 安装高度H (超过筒体总高度<");
        faults.needNotNegative(plate.density, ". 钢板网比重");
        if (!faults.empty())
            return Fault{faults.message(FaultSpacing::Wide, row),
                         {row, static_cast<int>(faults.faults().size())}};
    }
    return std::nullopt;
}

/// Names the last plate that has a twin below it.
std::optional<Fault> equalHeights(const Plates& plates) {
    const int count = static_cast<int>(plates.size());
    for (int first = count - 2; first >= 0; --first)
        for (int second = first + 1; second < count; ++second)
            if (ParseNumberText(plates[first].height) == ParseNumberText(plates[second].height))
                return Fault{fmt::format("序号({})与序号({})安装高度不能相同", first + 1, second + 1),
                             {count, heightColumn}};
    return std::nullopt;
}

Refusal refusalOf(const Installation& installation, int ShellDN) {
    const Texts index = installation.lines("Tq\\Tlyb.Idx");
    // A refusal drops the stored plates, so an index that is missing refuses nothing.
    if (index.empty()) return std::nullopt;
    return DiameterSeries{mid(index[0], 4), 23}.refusal(ShellDN, "填料压板");
}

class HoldDownEditor : public Dialog {
public:
    HoldDownEditor(const Installation& installation, const Context& context, const Plates& plates)
        : Dialog("CTlyb", "填料压板"), context(context), refusal(refusalOf(installation, context.ShellDN)),
          materials(filledEntries(installation, plateMaterials)) {
        layout(Column{picture, hint, Group{"", grid, "Frame1"}, Buttons{ok, cancel, add, remove}});
        picture.load(installation.picture(context.ShellDN > 2199 ? "CLbj21-2.Bmp" : "CLbj21-1.Bmp"));
        grid.setColumnWidths({5, 12, 12, 22, 22});
        grid.setRow(0, {" 序号", " 安装高度 H", " 钢板网比重", " 卡子材料", " 压板材料"});
        show(plates);
        showHint();

        grid.editorFor = [this](Cell cell) {
            return cell.column < clampColumn ? CellEditor{} : CellEditor{CellEditor::Combo, materials};
        };
        grid.onCurrentCell = [this] { showHint(); };
        grid.onClick = [this] { editCell(); };
        grid.onEdited = [this](Cell) { closeIfRefused(); };
        grid.onKeyDown = [this](Key key) {
            if (key == Key::Enter) editCell();
            return key == Key::Enter;
        };

        setEnabled({add, remove}, !context.singleEntry);
        add.onClick = [this] { addPlate(); };
        remove.onClick = [this] { deletePlate(); };
        cancel.onClick = [this] { close(); };
        ok.onClick = [this] {
            if (passes(dropBlankRows(), false)) accept();
        };
    }

    Plates entered() const { return refused ? Plates{} : filledRows(); }

private:
    Plates rows() const {
        Plates plates;
        for (int row = 1; row < grid.rows(); ++row) {
            const auto cell = [&](int column) { return trim(grid.text({row, column})); };
            plates.push_back({.height = cell(heightColumn),
                              .density = cell(densityColumn),
                              .clampMaterial = cell(clampColumn),
                              .plateMaterial = cell(plateColumn),
                              .materialClass = materialClass(cell(clampColumn))});
        }
        return plates;
    }

    Plates filledRows() const {
        Plates plates = rows();
        std::erase_if(plates, [](const HoldDownRec& plate) {
            return (plate.height + plate.density + plate.clampMaterial + plate.plateMaterial).empty();
        });
        return plates;
    }

    /// So that a message's row numbers are those on screen.
    Plates dropBlankRows() {
        Plates plates = filledRows();
        show(plates);
        return plates;
    }

    void show(Plates plates) {
        if (plates.empty()) plates.emplace_back();
        grid.setRows(static_cast<int>(plates.size()) + 1);
        int row = 0;
        for (const HoldDownRec& plate : plates) {
            ++row;
            grid.setRow(row, {fmt::format("  {}", row), trim(plate.height), trim(plate.density),
                              trim(plate.clampMaterial), trim(plate.plateMaterial)});
        }
    }

    void showHint() { hint.setText(entryAt(columnHints, grid.current().column)); }
    void goToLastRow() { grid.setCurrent({grid.rows() - 1, heightColumn}); }

    bool closeIfRefused() {
        if (!refusal) return false;
        if (std::exchange(refused, true)) return true;
        tellRefusal(*refusal);
        accept();
        return true;
    }

    void editCell() {
        if (!closeIfRefused()) grid.edit();
    }

    /// A number typed beyond a single fails with its message, and the designer goes on at its cell.
    void narrowTypedNumbers(const Plates& plates) {
        int row = 0;
        for (const HoldDownRec& plate : plates) {
            ++row;
            for (const auto& [column, text] :
                 {std::pair{heightColumn, &plate.height}, {densityColumn, &plate.density}})
                try {
                    toSingle(*text);
                } catch (const Failure&) {
                    grid.setCurrent({row, column});
                    throw;
                }
        }
    }

    bool passes(const Plates& plates, bool adding) {
        narrowTypedNumbers(plates);
        const int count = static_cast<int>(plates.size()), capacity = context.capacity(10);
        std::optional<Fault> fault = faultyRow(plates, context.ShellHeight);
        if (!fault && adding && count >= capacity)
            fault = {limitMessage(caption(), capacity, "个"), {count, heightColumn}};
        if (!fault) fault = equalHeights(plates);
        if (!fault) return true;

        tellFaults(fault->message, caption());
        grid.setCurrent(fault->cell);
        return false;
    }

    void addPlate() {
        if (Plates plates = dropBlankRows(); passes(plates, true)) {
            plates.push_back(plates.empty() ? HoldDownRec{} : plates.back());
            plates.back().height.clear();
            show(plates);
            goToLastRow();
        }
        editCell();
    }

    void deletePlate() {
        grid.removeRow(grid.current().row);
        show(rows());
        goToLastRow();
    }

    const Context context;
    const Refusal refusal;
    const Texts materials;
    bool refused = false;
    PictureBox picture{this, "CBmpPicture", 400, 200};
    HintPanel hint{this, "myLabel1", 1};
    Grid grid{this, "TlybGrid1", 2, 5};
    Button ok{this, "my_Ok", "确  认"}, cancel{this, "my_Cancel", "取  消"}, add{this, "my_Add", "增  加"},
        remove{this, "my_Delete", "删  除"};
};

} // namespace

Edited<HoldDownRec> editHoldDownPlates(const Installation& installation, const Context& context,
                                       const std::vector<HoldDownRec>& plates) {
    return runEditor<HoldDownEditor>(installation, context, plates);
}

} // namespace korvex::internals
