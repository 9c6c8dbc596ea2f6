// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translate.h"

#include <QCoreApplication>

namespace nbx {

// Fetches translated text through Qt, then fills numbered markers by scanning the translation
// once; inserted arguments are never rescanned.
std::string Tr(const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText).toStdString();
}

std::string TrFormat(const char* context, const char* sourceText,
                     std::initializer_list<std::string> args) {
    const std::string text = Tr(context, sourceText);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // For "%3" with two arguments n is 2, so the marker stays. A character below '1' wraps n
        // to a huge value, but the range checks reject it.
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            result += *(args.begin() + n);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace nbx
