#include "Translate.h"

#include <QCoreApplication>

namespace nbx {

std::string Tr(const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText).toStdString();
}

}  // namespace nbx
