// The spherical tank
#include "forms/desktop.h"
#include "sphere/main_window.h"

int main(int argc, char** argv) {
    return korvex::runProgram(argc, argv, [] { korvex::sphere::runSphere(korvex::readDriveConfig()); });
}
