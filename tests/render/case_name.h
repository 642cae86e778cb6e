// Names for parametrised cases that stay the same from run to run and read as a phrase, so
// that ctest can pick one case out and follow it from run to run.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// The words of `text` joined by '_', as GoogleTest allows only letters, digits and '_':
// "+1 coin at 0.5 s" becomes "plus1_coin_at_0_5_s" and "angler's hat" becomes "anglers_hat".
inline std::string caseName(std::string_view text) {
    std::string name;
    bool wordEnded = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool startsWord = i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]));
        const bool signOfNumber = (c == '+' || c == '-') && startsWord && i + 1 < text.size() &&
            std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (std::isalnum(c) || signOfNumber) {
            if (wordEnded && !name.empty()) name += '_';
            wordEnded = false;
            if (signOfNumber) {
                name += c == '+' ? "plus" : "minus";
            } else {
                name += static_cast<char>(c);
            }
        } else if (c != '\'') {
            wordEnded = true;
        }
    }
    return name;
}

// Names each case after what its PrintTo prints, the words a failure message shows too.
struct NamedAsPrinted {
    template <class T> std::string operator()(const testing::TestParamInfo<T>& info) const {
        return caseName(testing::PrintToString(info.param));
    }
};
