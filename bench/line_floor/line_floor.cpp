// The floor for the command line's start-up figures: a bare C++ program printing one line.
#include <iostream>

int main() {
  std::cout << "yagoplan 1.0.0\n";
  return 0;
}
