/*
 * Converts between UTF-8 text and code points, decoding leniently: a byte that does not start a
 * complete sequence is returned as its own value.
 */
#include "platform/utf8.h"

char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    auto b = static_cast<unsigned char>(text[i]);
    std::size_t extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? (b & 0x07u) : extra == 2 ? (b & 0x0Fu) : (b & 0x1Fu);
    // The sequence must fit inside text, and each continuation byte must look like 10xxxxxx.
    // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    bool ok = extra > 0 && i + extra < text.size();
    for (std::size_t k = 1; ok && k <= extra; ++k) {
        auto c = static_cast<unsigned char>(text[i + k]);
        ok = (c & 0xC0) == 0x80;
        cp = (cp << 6) | (c & 0x3Fu);
    }
    i += ok ? extra + 1 : 1;
    return ok ? cp : b;
}

std::vector<std::uint32_t> decodeUtf8(std::string_view text) {
    std::vector<std::uint32_t> out;
    // Each code point takes at least one byte, so text.size() bounds the count.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(nextCodePoint(text, i));
    return out;
}

void appendCodePoint(std::string& out, char32_t cp) {
    auto put = [&out](char32_t b) { out.push_back(static_cast<char>(b)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}
