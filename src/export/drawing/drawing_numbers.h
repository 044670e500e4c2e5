// Numbers as the drawing writes them: the results file's roundings, wide enough never to overflow.
#pragma once

#include <string>

namespace exports {

std::string mmText(float millimetres);       // "1026.37"
std::string inchText(float millimetres);     // the length in inches: "40.408"
std::string inchValueText(float inches);     // a value already in inches: "40.408"
std::string megahertzText(float megahertz);  // "144.00"
std::string freeText(float value);           // the program's free format: "33"
std::string fractionText(float value);       // the free format, a zero before the point: "0.66"
std::string wholeText(double value);         // "20"

}  // namespace exports
