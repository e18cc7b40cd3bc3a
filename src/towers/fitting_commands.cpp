#include "towers/fitting_commands.h"

#include "shared/internals/demister.h"
#include "shared/internals/gas_baffle.h"
#include "shared/vortex/vortex_editor.h"

namespace korvex::towers {
namespace {

constexpr int demisterRecord = 185, vortexRecord = 196, baffleRecord = 250;

using D = internals::DemisterRec;
constexpr auto demisterFields =
    fields(field<&D::HT>(1), field<&D::Locate>(2), field<&D::H>(3), field<&D::StandardNo>(4), field<&D::Dg1>(5),
           field<&D::Xsdh>(6), field<&D::Wkdh>(7), field<&D::Cldh>(8));

using V = vortex::VortexRec;
constexpr auto vortexFields =
    fields(field<&V::PosR>(1), field<&V::NozzleDN>(2), field<&V::BreakerType>(3), field<&V::Projection>(4),
           field<&V::Material>(5), field<&V::Width>(6), field<&V::Angle>(7));

struct BaffleForm {
    static void read(const std::string& code, std::string& form) {
        form = trim(code) == "1" ? internals::coneBaffle : internals::flatBaffle;
    }
    static std::string write(const std::string& form) {
        return trim(form) == internals::coneBaffle ? "1" : "2";
    }
};

using B = internals::BaffleRec;
constexpr auto baffleFields =
    fields(field<&B::radius>(1), field<&B::nozzleDiameter>(2), field<&B::form>(3, BaffleForm{}),
           field<&B::thickness>(4), field<&B::material>(5));

/// After Cancel the record is written back as it was read, and so is its flag: a record that lacks the
/// value that the flag is derived from does not switch it off.
void writeBack(Tower& tower, const std::function<void()>& storeRecord, FieldAt flag) {
    writeBackAsRead(tower.records, [&] {
        storeRecord();
        tower.records.set(flag, tower.records.integer(flag));
    });
}

} // namespace

Command demisterCommand(FieldAt flag) {
    return [flag](Tower& tower) {
        const D stored = demisterFields.load(tower.records, demisterRecord);
        const auto demister = editUntilStored(
            tower.records, stored,
            [&](const D& shown) { return editDemister(tower.installation, shown, tower.ShellDN()); },
            [&](const D& entered) {
                demisterFields.store(tower.records, demisterRecord, entered);
                tower.records.set(flag, isBlank(entered.H) ? 0 : 1);
            });
        if (!demister)
            writeBack(
                tower, [&] { demisterFields.store(tower.records, demisterRecord, stored); }, flag);
    };
}

Command vortexBreakerCommand(FieldAt flag) {
    return [flag](Tower& tower) {
        const V stored = vortexFields.load(tower.records, vortexRecord);
        const auto breaker = editUntilStored(
            tower.records, stored,
            [&](const V& shown) {
                return editVortexBreaker(tower.installation, shown, vortex::towerVortexForm());
            },
            [&](const V& entered) {
                vortexFields.store(tower.records, vortexRecord, entered);
                tower.records.set(flag, entered.NozzleDN < 1 ? 0 : 1);
            });
        if (!breaker)
            writeBack(
                tower, [&] { vortexFields.store(tower.records, vortexRecord, stored); }, flag);
    };
}

Command gasBaffleCommand(FieldAt flag) {
    return [flag](Tower& tower) {
        const auto edited = editGasBaffle(tower.installation, baffleFields.load(tower.records, baffleRecord));
        if (!edited) return;
        baffleFields.store(tower.records, baffleRecord, edited->baffle);
        tower.records.set(flag, edited->present ? 1 : 0);
    };
}

} // namespace korvex::towers
