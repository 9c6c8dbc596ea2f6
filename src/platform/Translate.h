#pragma once

#include <string>

namespace nbx {

// `sourceText` (UTF-8) in the language of the installed catalogues, as UTF-8; the source text
// itself when no catalogue translates it. Texts are looked up by `context` and source text, so
// call it with literals (or literals marked with QT_TRANSLATE_NOOP) for the tools to find them.
std::string Tr(const char* context, const char* sourceText);

}  // namespace nbx
