// The one writer of report files: the text goes to disk byte for byte in a single write,
// with nothing added, replacing whatever was there.
#include "model/report.h"

#include "model/file_io.h"

bool writeReport(const std::wstring& path, std::string_view text) {
    return writeWholeFile(path, text);
}
