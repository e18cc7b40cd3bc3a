#include "drives/starter_drives.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lay_out_drives INSTALLATION DRIVES\n";
        return 2;
    }
    try {
        korvex::layOutDrives(argv[1], argv[2]);
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return 1;
    }
}
