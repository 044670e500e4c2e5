// The console by name, for headers whose functions only take it by reference.
#pragma once

namespace console {
class Console;
}  // namespace console
