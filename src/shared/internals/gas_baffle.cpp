#include "shared/internals/gas_baffle.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "shared/internals/choices.h"

namespace korvex::internals {
namespace {

/// A section of the top head, 120 high, whose baffle rises by `rise` to its middle.
void drawBaffle(PictureBox& sketch, double top, std::string_view title, double rise) {
    const Pen axis{colours::red, LineStyle::DashDot}, dimension{colours::blue}, plate{.width = 2};
    const auto at = [top](double x, double y) { return Point{x, top + y}; };

    sketch.text(at(6, 2), title);
    sketch.lines({at(12, 92), at(22, 66), at(50, 50), at(90, 44), at(122, 45), at(122, 24)}, plate);
    sketch.lines({at(150, 24), at(150, 50), at(180, 62), at(200, 92)}, plate);
    sketch.lines({at(106, 90), at(136, 90 - rise), at(166, 90)}, plate);
    sketch.line(at(114, 45), at(114, 90 - rise * 8 / 30));
    sketch.line(at(158, 53), at(158, 90 - rise * 8 / 30));
    sketch.line(at(90, 34), at(90, 120), axis);
    sketch.line(at(136, 24), at(136, 120), axis);

    sketch.line(at(122, 21), at(150, 21), dimension);
    sketch.text(at(128, 2), "dh", colours::blue);
    sketch.line(at(90, 116), at(136, 116), dimension);
    sketch.text(at(103, 97), "QS", colours::blue);
    sketch.line(at(162, 90), at(174, 104), dimension);
    sketch.text(at(177, 97), "t", colours::blue);
}

std::string fieldOf(const Input& input) {
    return left(input.trimmed(), 44);
}

class GasBaffleEditor : public Dialog {
public:
    GasBaffleEditor(const Installation& installation, const BaffleRec& baffle)
        : Dialog("Qtckdb_F", "气体出口挡板"), edited{baffle} {
        layout(Column{Row{Fields{{named("azfwj", "安装半径 QS"), radius},
                                 {named("tddzbc", "接管外径 dh"), nozzleDiameter},
                                 {named("Label1", "挡板厚度 t"), thickness},
                                 {named("Label2", "挡板材料"), material},
                                 {named("zzl", "挡板形式"), form}},
                          sketch},
                      Buttons{remove, ok, cancel}});
        setTabOrder({radius, nozzleDiameter, remove, ok, cancel, thickness, material, form});
        drawBaffle(sketch, 2, "1 锥顶", 18);
        drawBaffle(sketch, 130, "2 平顶", 0);

        material.setItems(installation.list(plateMaterials));
        showStored(radius, baffle.radius);
        showStored(nozzleDiameter, baffle.nozzleDiameter);
        showStored(form, baffle.form);
        showStored(thickness, baffle.thickness);
        showStored(material, baffle.material);

        ok.onClick = [this] {
            // A size that a single cannot hold fails with its message, and nothing is handed back.
            for (const TextBox* size : {&radius, &nozzleDiameter, &thickness}) toSingle(size->trimmed());
            edited = {{fieldOf(radius), fieldOf(nozzleDiameter), fieldOf(form), fieldOf(thickness),
                       fieldOf(material)},
                      numberValue(nozzleDiameter.text()) > 0 && numberValue(thickness.text()) > 0};
            accept();
        };
        remove.onClick = [this] { accept(); };
        cancel.onClick = [this] { close(); };
    }

    EditedBaffle entered() const { return edited; }

private:
    EditedBaffle edited;
    TextBox radius{this, "Azbj"}, nozzleDiameter{this, "Jgwj"}, thickness{this, "Jghd"};
    ComboBox form{this, "Dbxs", Texts{coneBaffle, flatBaffle}}, material{this, "Dbcl"};
    PictureBox sketch{this, "Picture1", 217, 255};
    Button ok{this, "tddzok(1)", "确  认"}, remove{this, "tddzx", "删  除"}, cancel{this, "tddzbz", "取  消"};
};

} // namespace

std::optional<EditedBaffle> editGasBaffle(const Installation& installation, const BaffleRec& baffle) {
    return runEditor<GasBaffleEditor>(installation, baffle);
}

} // namespace korvex::internals
