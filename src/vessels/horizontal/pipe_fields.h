#pragma once

#include "forms/layout.h"
#include "forms/lists.h"
#include "shared/catalogue/catalogue.h"
#include "vessels/horizontal/flanged_pipe.h"

namespace korvex::dovi {

/// Whether a pipe has been entered, which gives it a flange standard.
bool isEntered(const FlangedPipe& pipe);

/// The flange and the pad of a pipe. A choice of standard, facing or pressure refills the lists after it;
/// showing a stored pipe is no choice.
class PipeFields {
public:
    struct Names {
        const char *standard, *pressure, *facing, *flangeMaterial, *pipeMaterial, *padDiameter, *padWall,
            *padMaterial;
    };

    /// The DN lists and the pad types are the dialog's, because some can be typed into. The pad goes with
    /// the last of `dns`.
    PipeFields(Window* window, const Names& names, const Installation& installation, PipeSeries series,
               std::vector<List*> dns, List& padType);

    Handler onStandardChosen, onPressureChosen;
    /// Whether a refilled pressure or DN list chooses its first entry.
    std::function<bool()> choosesFirst = [] { return true; };
    /// Runs `handler` when an entry of the list is chosen.
    void onChoice(List& list, Handler handler);

    /// Fills the lists and chooses the first standard.
    void start();
    /// Puts the catalogue's pipe of this DN into the two boxes.
    void proposePipe(const List& dn, TextBox& diameter, TextBox& wall) const;
    void proposePad();

    /// `dns` are the texts of the DN lists.
    void showFlange(const FlangedPipe& pipe, const Texts& dns);
    void showPad(const FlangedPipe& pipe);
    /// Both leave the DN and the pipe's sizes to the dialog.
    void storeFlange(FlangedPipe& pipe) const;
    void storePad(FlangedPipe& pipe) const;

    /// `last` stands below the pad's own fields.
    Item padItem(const Field& last = {});
    ControlRefs controls();

    PickList standard, pressure, facing;
    ComboBox flangeMaterial, pipeMaterial, padMaterial;
    TextBox padDiameter, padWall;

private:
    void pressureChosen();

    catalogue::Catalogue catalogue_;
    std::vector<List*> dns_;
    List& padType_;
    bool showing_ = false;
};

} // namespace korvex::dovi
