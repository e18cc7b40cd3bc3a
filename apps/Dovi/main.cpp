// The horizontal vessel

#include "forms/desktop.h"
#include "vessels/horizontal/program.h"

int main(int argc, char** argv) {
    return korvex::runProgram(argc, argv, [] { korvex::dovi::runHorizontalVesselProgram(); });
}
