#include "sphere/document_dialogs.h"

#include "forms/window.h"
#include "shared/documents/requirement_forms.h"
#include "shared/documents/title_block.h"

#include <algorithm>

namespace korvex::sphere {
namespace {

using documents::Requirements;
using documents::WeldRods;

constexpr int titleFieldCount = 8;
constexpr int electrodeCountField = 6;
constexpr std::pair<int, int> groupSizes[] = {
    {at::characteristics, 21}, {at::protection, 7}, {at::requirements, 14}};

Texts firstFields(const ProjRec& record, int count) {
    Texts texts;
    for (int field = 1; field <= count; ++field) texts.push_back(record.text(field));
    return texts;
}

ProjRec withFirstFields(std::span<const std::string> texts, ProjRec record = {}) {
    for (int i = 0; i < std::ssize(texts); ++i) record.set(i + 1, texts[i]);
    return record;
}

Requirements shownRequirements(const Host& host) {
    Requirements stored;
    for (const auto& [record, size] : groupSizes)
        stored.groups.push_back(firstFields(host.shown(record), size));

    const auto readLine = [&](int record, WeldRods::Line& line) {
        std::ranges::copy(firstFields(host.shown(record), WeldRods::room), line.begin());
    };
    readLine(at::electrodeNames, stored.weldRods.materials);
    for (int row = 0; row < WeldRods::room; ++row)
        readLine(at::electrodes.first + row, stored.weldRods.rods[row]);
    return stored;
}

/// The dialog owns its records whole, so they are built from blank ones. The stored count of materials
/// stays until the designer changes the weld-rod table.
RecordFile::Changes recordsOf(const Requirements& entered, const Host& host, const WeldRods& shown) {
    RecordFile::Changes changes;
    for (std::size_t group = 0; group < std::size(groupSizes); ++group)
        changes.emplace_back(groupSizes[group].first, withFirstFields(entered.groups.at(group)));

    const WeldRods& table = entered.weldRods;
    ProjRec names = withFirstFields(table.materials);
    if (const std::string stored = host.shown(at::electrodeNames).text(electrodeCountField);
        table == shown && !stored.empty())
        names.set(electrodeCountField, stored);
    else
        names.set(electrodeCountField, table.count());
    changes.emplace_back(at::electrodeNames, names);
    for (int row = 0; row < WeldRods::room; ++row)
        changes.emplace_back(at::electrodes.first + row, withFirstFields(table.rods[row]));
    return changes;
}

} // namespace

DialogPtr makeTitleBlockDialog(const Host& host) {
    const auto store = [host](const documents::TitleBlock& block) {
        Texts texts = documents::titleFields(block);
        for (std::string& text : texts) text = trim(text);
        host.store({{at::titleBlock, withFirstFields(texts, host.records.read(at::titleBlock))}});
    };
    const Texts stored = firstFields(host.shown(at::titleBlock), titleFieldCount);
    return documents::makeTitleBlockWindow(host.installation, documents::titleBlockOf(stored),
                                           documents::sphereTitleBlock(), store);
}

DialogPtr makeRequirementsDialog(const Host& host) {
    const Requirements shown = shownRequirements(host);
    return documents::makeRequirementsWindow(host.installation, shown,
                                             documents::sphereRequirements(host.installation.WorkDir),
                                             [host, rods = shown.weldRods](const Requirements& entered) {
                                                 host.store(recordsOf(entered, host, rods));
                                             });
}

} // namespace korvex::sphere
