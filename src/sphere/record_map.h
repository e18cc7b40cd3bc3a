#pragma once

#include "formats/record_list.h"

/// Where things lie in a project file and in the work file that the generators read.
namespace korvex::sphere::at {

constexpr int recordCount = 68;

constexpr int titleBlock = 1;
constexpr int characteristics = 2, protection = 3, requirements = 4;
constexpr int electrodeNames = 5;
constexpr RecordBlock electrodes{6, 5};
constexpr int shell = 11, petals = 12;
constexpr RecordBlock shellWelds{13, 4}, shellExtras{17, 4};
constexpr int componentTypes = 21;
constexpr int plates = 22; ///< rib plate, base plate and cover
constexpr int lugs = 23;   ///< both lugs and the support plate
constexpr int columns = 24;
constexpr RecordBlock columnExtras{25, 6};
constexpr int tieRods = 31;    ///< the bars and their pin
constexpr int turnbuckle = 32; ///< and the wing plate
constexpr RecordBlock nozzles{33, 24}, nozzleWelds{57, 10};
constexpr int manholes = 67;
constexpr int connectionParts = 68; ///< and the vortex breaker

constexpr FieldAt volume{shell, 2}, shellThickness{shell, 3};
constexpr FieldAt shellWeldCount{shell, 11}, shellExtraCount{shell, 12};
constexpr FieldAt basePlateThickness{plates, 8};

constexpr FieldAt columnType{componentTypes, 1};     ///< "1" in one piece, else in two
constexpr FieldAt coverType{componentTypes, 2};      ///< "1" round, else elliptic
constexpr FieldAt turnbuckleType{componentTypes, 3}; ///< "1" forged, else welded
constexpr FieldAt grooveSide{componentTypes, 4};     ///< "1" up, else down
constexpr FieldAt columnExtraCount{componentTypes, 5};
constexpr FieldAt hasConnectionParts{componentTypes, 6};   ///< "1" or "0"
constexpr FieldAt manholeReinforcement{componentTypes, 7}; ///< "0" an integral forging

constexpr FieldAt pipeSeries{connectionParts, 14};       ///< "1" imperial, "0" metric
constexpr FieldAt hasVortexBreaker{connectionParts, 19}; ///< "1" or "0"
constexpr FieldAt vortexMaterial{connectionParts, 20};

} // namespace korvex::sphere::at
