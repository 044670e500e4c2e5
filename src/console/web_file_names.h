// Results-file names in the page: its memory file system has no drives, and every file ends up
// on the user's disk as a download, so names are held to the rules Windows applies to them.
#pragma once

#include <string>
#include <string_view>

#include "console/runtime_error.h"

namespace console {

// The run-time error of a name the page refuses: a drive ("A:...") is a device the page does not
// have (68); a character Windows forbids in names (< > : " | ? * and the control characters) is a
// name the file system rejects (53). Nothing for a name the page takes.
ErrorResult runtimeErrorForWebFileName(std::string_view cp437Name);

// The name's path in the page's file system: \ separates folders as / does, as on Windows, and
// the CP437 name becomes UTF-8.
std::string webFilePath(std::string_view cp437Name);

}  // namespace console
