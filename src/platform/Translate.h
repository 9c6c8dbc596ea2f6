// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>

namespace nbx {

// `sourceText` (UTF-8) in the language of the installed catalogues, as UTF-8; the source text
// itself when no catalogue translates it. Texts are looked up by `context` and source text, so
// call it with literals (or literals marked with QT_TRANSLATE_NOOP) for the tools to find them.
std::string Tr(const char* context, const char* sourceText);

// Tr, then "%1" to "%9" replaced by the arguments in one pass, so that an argument holding "%2"
// stays as it is. A marker without an argument stays too.
std::string TrFormat(const char* context, const char* sourceText,
                     std::initializer_list<std::string> args);

}  // namespace nbx
