// The one writer of report files: the text goes to disk byte for byte in a single write,
// with nothing added, replacing whatever was there.
#include "base/json_report.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/decimal_text.h"
#include "base/file_io.h"

namespace {

// A JSON string: quotes and backslashes escaped, control characters as \u00XX.
void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

bool writeReport(const std::wstring& path, std::string_view text) { return writeWholeFile(path, text); }

void JsonObject::key(std::string_view name) {
    if (text_.size() > 1) text_ += ',';
    appendQuoted(text_, name);
    text_ += ':';
}

JsonObject& JsonObject::add(std::string_view name, std::string_view text) {
    key(name);
    appendQuoted(text_, text);
    return *this;
}

JsonObject& JsonObject::add(std::string_view name, bool value) {
    key(name);
    text_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::add(std::string_view name, int value) {
    key(name);
    text_ += std::to_string(value);
    return *this;
}

JsonObject& JsonObject::add(std::string_view name, double value) {
    key(name);
    char digits[32];
    const auto result = decimalGeneral(digits, digits + sizeof digits, value, 6);
    text_.append(digits, result.ptr);
    return *this;
}

JsonObject& JsonObject::add(std::string_view name, const std::vector<std::string>& texts) {
    key(name);
    text_ += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) text_ += ',';
        appendQuoted(text_, texts[i]);
    }
    text_ += ']';
    return *this;
}
