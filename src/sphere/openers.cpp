#include "sphere/openers.h"

#include "forms/window.h"
#include "sphere/component_types_dialog.h"
#include "sphere/connection_parts_dialog.h"
#include "sphere/document_dialogs.h"
#include "sphere/manhole_dialog.h"
#include "sphere/nozzle_dialog.h"
#include "sphere/part_forms.h"
#include "sphere/shell_dialog.h"
#include "sphere/table_forms.h"

#include <algorithm>

namespace korvex::sphere {
namespace {

template <PartForm (*Form)()>
DialogPtr part(const Host& host) {
    return makePartDialog(host, Form());
}

template <TableForm (*Form)()>
DialogPtr table(const Host& host) {
    return makeTableDialog(host, Form());
}

constexpr Opener openers[] = {
    {Subject::TitleBlock, "DrwaSign", "图签", makeTitleBlockDialog},
    {Subject::Requirements, "Speciality", "技术特性表", makeRequirementsDialog},
    {Subject::Shell, "ShellParamItem", "球罐参数", makeShellDialog},
    {Subject::Petals, "", "", part<petalsForm>},
    {Subject::ShellWelds, "ShellNodeItem", "球壳焊接节点", table<shellWeldsForm>},
    {Subject::ShellExtras, "NullPartItem", "球罐空件号", table<shellExtrasForm>},

    {Subject::ComponentTypes, "ComponentFormItem", "零部件形式", makeComponentTypesDialog},
    {Subject::Cover, "CoverItem", "盖   板", part<roundCoverForm>, at::coverType, part<ellipticCoverForm>},
    {Subject::UpperLug, "UpEarItem", "上支耳", part<upperLugForm>},
    {Subject::LowerLug, "DwEarItem", "下支耳", part<lowerLugForm>},
    {Subject::SupportPlate, "SupSheetItem", "托   板", part<supportPlateForm>},
    {Subject::RibPlate, "BoneItem", "筋   板", part<ribPlateForm>},
    {Subject::BasePlate, "BaseSheetItem", "底   板", part<basePlateForm>},
    {Subject::Column, "SupItem", "支   柱", part<wholeColumnForm>, at::columnType, part<segmentedColumnForm>},
    {Subject::ColumnExtras, "NullSupItem", "空件号", table<columnExtrasForm>},

    {Subject::TieRods, "RodItem", "圆钢(I,II)", part<tieRodsForm>},
    {Subject::WingPlate, "FlySheetItem", "翼   板", part<wingPlateForm>},
    {Subject::Pin, "ClevisItem", "销   轴", part<pinForm>},
    {Subject::Turnbuckle, "AdjustmentItem", "松紧节", part<forgedTurnbuckleForm>, at::turnbuckleType,
     part<weldedTurnbuckleForm>},

    {Subject::NozzleWelds, "TubeNodeItem", "接管焊接节点", table<nozzleWeldsForm>},
    {Subject::Nozzles, "NozzleItem", "接    管", makeNozzleDialog},
    {Subject::Manholes, "ManHoleItem", "人    孔", makeManholeDialog},
    {Subject::ConnectionParts, "JoinPartItem", "连接件", makeConnectionPartsDialog},
};

} // namespace

const Opener& openerOf(Subject subject) {
    return *std::ranges::find(openers, subject, &Opener::subject);
}

} // namespace korvex::sphere
