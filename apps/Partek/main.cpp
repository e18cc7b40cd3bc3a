// The data input of a single component

#include "forms/desktop.h"
#include "parts/input/program.h"

int main(int argc, char** argv) {
    return korvex::runProgram(argc, argv, [] { korvex::parts::runPartek(); });
}
