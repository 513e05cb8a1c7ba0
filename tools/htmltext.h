#pragma once
// Text put into HTML that the tools write.

#include <string>
#include <string_view>

// [text] with the characters that HTML gives a meaning escaped; everything else as it stands.
inline std::string EscapeHtml(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}
