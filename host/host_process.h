#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/native_window_api.h"

namespace norvek::host {

// UTF-16 to UTF-8. Empty for no text and for text that cannot be converted (an unpaired
// surrogate), so a bad argument keeps its place as an empty one.
std::string toUtf8(std::u16string_view text);

// The process's arguments after the program path, in order, as UTF-8; empty when the command
// line cannot be split.
std::vector<std::string> commandLineArguments(NativeWindowApi& api);

// A console for a program started under a debugger: standard output and error go to it.
void openDebugConsole(NativeWindowApi& api);

// Dark frame exactly when the user's apps use the dark theme; unchanged when unreadable.
void applySystemTheme(NativeWindowApi& api, WindowHandle window);

}  // namespace norvek::host
