#pragma once

namespace korvex::parts {

/// Makes and saves the drawings of the component that Partek has entered.
void runPartova();

} // namespace korvex::parts
