#include "towers/davit_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"

namespace korvex::towers {
namespace {

struct DavitSize {
    float load;
    std::vector<double> arms;
    std::string hint;
};

const DavitSize davitSizes[] = {
    {250,
     {600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1800, 2000},
     "\nL=(600, 700, ..., 1500, 1600, 1800, 2000)"},
    {500,
     {800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1800, 2000, 2200, 2400, 2600},
     "\nL=(800, 900, ..., 1500, 1600, 1800, ..., 2600)"},
    {1000,
     {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1800, 2000},
     "\nL=(1000, 1100, ..., 1500, 1600, 1800, 2000)"},
};

const DavitSize* sizeFor(std::string_view load) {
    for (const DavitSize& size : davitSizes)
        if (size.load == singleValue(load)) return &size;
    return nullptr;
}

class DavitEditor : public Dialog {
public:
    DavitEditor(const Installation& installation, const DavitRec& davit) : Dialog("Dtddz_F", "塔顶吊柱") {
        layout(Column{Row{Fields{{named("azfwj", "安装方位角"), azimuth},
                                 {named("tddzbc", "臂长L  mm"), arm},
                                 {named("zzl", "载重量G  kg"), load}},
                          sketch},
                      hint, Buttons{ok, cancel}});
        setTabOrder({azimuth, load, arm});

        sketch.load(installation.picture("CLbjtddz.Bmp"));
        azimuth.setText(davit.azimuth);
        arm.setText(davit.arm);
        load.setText(davit.load);

        const std::string ranges = "\nG=250 L=600-2000; G=500 L=800-2000;\nG=1000 L=1000-2000";
        hint.showOnFocus({{azimuth, "\n北为0度，顺时针方向为正"}, {load, ranges}, {arm, ranges}});
        arm.onGotFocus = [this] {
            if (const DavitSize* size = sizeFor(load.text())) hint.setText(size->hint);
        };

        ok.onClick = [this] {
            // The checks read no number beyond a single; such a number fails with its message first.
            for (const TextBox* number : {&azimuth, &arm, &load}) toSingle(number->trimmed());
            if (const auto fault = checkDavit(entered())) return tell(*fault);
            accept();
        };
        cancel.onClick = [this] { close(); };
    }

    DavitRec entered() const { return {azimuth.trimmed(), arm.trimmed(), load.trimmed()}; }

private:
    TextBox azimuth{this, "tddzfwj"}, arm{this, "dzbc"}, load{this, "dzzl"};
    PictureBox sketch{this, "Picture1"};
    HintPanel hint{this, "Tddztinr", 3};
    Button ok{this, "tddzok", "确  认"}, cancel{this, "tddzx", "取  消"};
};

} // namespace

std::optional<std::string> checkDavit(const DavitRec& davit) {
    const DavitSize* size = sizeFor(davit.load);
    if (size && indexOf(size->arms, numberValue(davit.arm)) < 0) return "臂长L与载重量G不符！";
    if (!size && singleValue(davit.load) > 0) return "载重量G输入错误！";
    return std::nullopt;
}

std::optional<DavitRec> editDavit(const Installation& installation, const DavitRec& davit) {
    return runEditor<DavitEditor>(installation, davit);
}

} // namespace korvex::towers
