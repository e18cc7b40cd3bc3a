// The views of a U-tube bundle

#include "exchangers/frame/programs.h"
#include "forms/desktop.h"

int main(int argc, char** argv) {
    return korvex::runProgram(argc, argv, [] { korvex::exchangers::runBundlook(); });
}
