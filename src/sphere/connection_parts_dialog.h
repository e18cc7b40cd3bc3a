#pragma once

#include "sphere/host.h"

namespace korvex::sphere {

/// The bolts, nuts and gaskets of the pipe flanges. Its OK also writes the generators' fastener list.
DialogPtr makeConnectionPartsDialog(const Host& host);

/// The fastener list of the connection parts that the project stores; empty while it stores none.
std::string storedFastenerList(const RecordFile& records);

} // namespace korvex::sphere
