// The colours of the program's screens, by role.
#pragma once

#include "console/colours.h"

namespace shell::colours {

using console::Colour;
using console::ColourPair;

// Body text of every screen and the banner.
inline constexpr ColourPair screenText{Colour::yellow, Colour::blue};
// Questions, prompts and the lines that ask for a key.
inline constexpr ColourPair prompt{Colour::white, Colour::blue};
// The balun verification prompt: its bright background number shows as the dark blue.
inline constexpr ColourPair verificationPrompt{Colour::white, Colour::lightBlue};
// A blinking warning over the current background.
inline constexpr ColourPair warning{Colour::white, std::nullopt, true};
// The blinking initial letter of a choice.
inline constexpr ColourPair choiceInitial{Colour::white, Colour::blue, true};
// Grey on black, as the screen is left at the end of a design and of the program.
inline constexpr ColourPair plain{Colour::lightGrey, Colour::black};

}  // namespace shell::colours
