// The vertical exchanger with plain fixed tubesheets

#include "exchangers/frame/programs.h"
#include "forms/desktop.h"

int main(int argc, char** argv) {
    using namespace korvex::exchangers;
    return korvex::runProgram(argc, argv, [] { runExchangerProgram(plainupProfile()); });
}
