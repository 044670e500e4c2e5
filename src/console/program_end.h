// How the program ends: thrown to unwind to main(), which closes up and exits.
#pragma once

namespace console {

enum class EndReason { confirmedQuit, stopRequest, errorBoxNo };

struct ProgramEnded {
  EndReason reason;
};

}  // namespace console
