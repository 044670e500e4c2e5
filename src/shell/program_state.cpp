/*
 * Holds the built-in spacing table and the two steps run at a menu visit: resetProgramState wipes
 * the record and closes the files, then setProgramConstants fills the values every visit needs, so
 * calling them in the other order would wipe the constants.
 */
#include "shell/program_state.h"

namespace shell {

const std::array<float, 51> builtInSpacingMm = {
    42.794f, 18.274f, 41.638f, 49.965f, 58.293f, 65.001f, 69.859f, 73.329f, 76.567f, 80.037f, 83.276f,
    86.514f, 88.365f, 89.984f, 91.603f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f,
    92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f,
    92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f,
    92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f};

void resetProgramState(ProgramState& state, console::Console& con) {
  state = ProgramState{};
  con.closeAllFiles();
}

void setProgramConstants(ProgramState& state) {
  state.mmPerInch = 25.4f;
  state.inchPerMm = 0.03937f;
  state.pictureTexts = {"####", "###.##", "####.##", "##.##", "##.#", ".###", "#####.##", "####.###"};
  state.bandTable.frequencyMhz = yagi::BandTable::centreFrequenciesMhz;
  state.referenceSpacingMm[0] = 0;
  // Slot 0 stays zero and slots 1 to 50 take built-in values 0 to 49, so the 51st built-in value
  // is never loaded.
  for (std::size_t k = 1; k <= 50; ++k) state.referenceSpacingMm[k] = builtInSpacingMm[k - 1];
}

}  // namespace shell
