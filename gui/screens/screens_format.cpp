/*
 * Fills {0} and {1} in one pass over the format, so braces inside an inserted argument are copied
 * as text.
 */
#include "gui/screens/screens_format.h"

namespace UI {

std::string FormatScreenText(std::string_view format, std::string_view first, std::string_view second) {
    std::string text;
    text.reserve(format.size() + first.size() + second.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The bound check leaves a format ending in "{0" unchanged.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1')) {
            text += format[i + 1] == '0' ? first : second;
            i += 2;
        } else {
            text += format[i];
        }
    }
    return text;
}

}  // namespace UI
