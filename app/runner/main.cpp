/*
 * Passes the arguments after the program name to RunRunner and returns its result as the exit
 * code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/Runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return dh::app::RunRunner(args, std::cout, std::cerr);
}
