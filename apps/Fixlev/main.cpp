// The horizontal exchanger whose tubesheets double as flanges

#include "exchangers/frame/programs.h"
#include "forms/desktop.h"

int main(int argc, char** argv) {
    using namespace korvex::exchangers;
    return korvex::runProgram(argc, argv, [] { runExchangerProgram(fixlevProfile()); });
}
