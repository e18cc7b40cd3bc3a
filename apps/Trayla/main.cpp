// The sieve-tray tower

#include "forms/desktop.h"
#include "towers/profile.h"

int main(int argc, char** argv) {
    using namespace korvex::towers;
    return korvex::runProgram(argc, argv, [] { runTowerProgram(traylaProfile()); });
}
