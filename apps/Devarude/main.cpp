// The agitated vessel

#include "forms/desktop.h"
#include "vessels/upright/profile.h"

int main(int argc, char** argv) {
    using namespace korvex::vessels;
    return korvex::runProgram(argc, argv, [] { runVesselProgram(devarudeProfile()); });
}
