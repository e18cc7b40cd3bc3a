#pragma once

#include "vessels/inputs/entering.h"
#include "vessels/inputs/main_data.h"
#include "vessels/project/vessel.h"

namespace korvex::vessels {

/// Where a program keeps its main data.
struct MainRecord {
    int record = 0;
    FieldMap<MainData> map;
    /// These hold more than the flag that the dialog shows: the supports' kind, the number of weld details.
    int supportField = 0, weldDetailField = 0;

    constexpr FieldAt supportKind() const { return {record, supportField}; }
    constexpr FieldAt weldDetailCount() const { return {record, weldDetailField}; }

    MainData load(const Vessel& vessel) const;
    void store(Vessel& vessel, const MainData& data) const;
    /// After Cancel: the fields as read, by `writeBackAsRead`; the connection parts' series choice stays.
    void writeBack(Vessel& vessel, const MainData& data) const;
    /// That of the main data, unless the connection parts have chosen another since.
    PipeSeries pipeSeries(const Vessel& vessel) const;
};

namespace agitated {

inline constexpr MainRecord mainRecord{
    .record = 12,
    .map = fields(
        slot<&MainData::ShellDN>(1), slot<&MainData::ShellHeight>(2), slot<&MainData::ShellThick>(3),
        slot<&MainData::ShellMat>(4), slot<&MainData::UpHeadType>(5), slot<&MainData::UpHeadThick>(6),
        slot<&MainData::UpHeadMat>(7), slot<&MainData::LowHeadType>(8), slot<&MainData::LowHeadThick>(9),
        slot<&MainData::LowHeadMat>(10), slot<&MainData::SupportFlag>(11), slot<&MainData::DevarudeFlag>(12),
        slot<&MainData::JacketFlag>(13), slot<&MainData::FlangeFlag>(14), slot<&MainData::WeldDetailFlag>(15),
        slot<&MainData::FittingFlag>(16), slot<&MainData::series>(17)),
    .supportField = 11,
    .weldDetailField = 15};

} // namespace agitated

namespace vertical {

inline constexpr MainRecord mainRecord{
    .record = 11,
    .map = fields(
        slot<&MainData::ShellDN>(1), slot<&MainData::ShellHeight>(2), slot<&MainData::ShellThick>(3),
        slot<&MainData::ShellMat>(4), slot<&MainData::UpHeadThick>(5), slot<&MainData::UpHeadMat>(6),
        slot<&MainData::LowHeadType>(7), slot<&MainData::LowHeadThick>(8), slot<&MainData::LowHeadMat>(9),
        slot<&MainData::SupportFlag>(10), slot<&MainData::FlangeFlag>(11), slot<&MainData::WeldDetailFlag>(12),
        slot<&MainData::FittingFlag>(13), slot<&MainData::NozzleRibType>(14), slot<&MainData::series>(15)),
    .supportField = 10,
    .weldDetailField = 12};

} // namespace vertical
} // namespace korvex::vessels
