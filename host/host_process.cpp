#include "host/host_process.h"

namespace norvek::host {

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return {};
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return {};
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::vector<std::string> commandLineArguments(NativeWindowApi& api) {
    std::vector<std::string> arguments;
    const auto split = api.commandLine();
    if (!split) return arguments;
    for (std::size_t i = 1; i < split->size(); ++i) arguments.push_back(toUtf8((*split)[i]));
    return arguments;
}

void openDebugConsole(NativeWindowApi& api) {
    if (!api.allocConsole()) return;
    if (!api.reopenOnConsole(StdStream::Output)) api.duplicateStdoutDescriptor(StdStream::Output);
    if (!api.reopenOnConsole(StdStream::Error)) api.duplicateStdoutDescriptor(StdStream::Error);
    api.syncStdStreams();
    api.resyncEngineOutput();
}

void applySystemTheme(NativeWindowApi& api, WindowHandle window) {
    const auto light = api.appsUseLightTheme();
    if (!light) return;
    api.setImmersiveDarkMode(window, *light == 0);
}

}  // namespace norvek::host
