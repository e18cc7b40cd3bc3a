// The drawings of a single component

#include "forms/desktop.h"
#include "parts/drawing/program.h"

int main(int argc, char** argv) {
    return korvex::runProgram(argc, argv, [] { korvex::parts::runPartova(); });
}
