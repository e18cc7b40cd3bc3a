// The floating-head heat exchanger

#include "exchangers/floating_head/program.h"
#include "forms/desktop.h"

int main(int argc, char** argv) {
    return korvex::runProgram(argc, argv, [] { korvex::floating_head::runFloatix(); });
}
