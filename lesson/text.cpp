/*
 * Replaces %1 to %9 in one pass with arguments, copying every other character as is: with one
 * argument, "%1 and %2" becomes "x and %2", and "%10" becomes "x0".
 */
#include "lesson/text.h"

std::string fillIn(std::string_view text, std::span<const std::string> arguments)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const auto number = placeholder ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
        if (placeholder && number <= arguments.size()) {
            filled += arguments[number - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
