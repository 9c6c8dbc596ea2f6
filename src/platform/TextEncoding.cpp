#include "TextEncoding.h"

#include <QByteArray>
#include <QStringDecoder>

namespace nbx {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Overlong forms, surrogates, values above U+10FFFF and cut sequences all count as errors.
    // decode() converts lazily: the conversion to QString does the work.
    [[maybe_unused]] const QString text =
        decoder.decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
    return !decoder.hasError();
}

std::string Utf8Left(std::string_view text, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every byte but a continuation byte begins a character.
        if (!IsContinuation(static_cast<unsigned char>(text[i])) && chars++ == maxChars)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::string ShiftJisToUtf8(std::string_view bytes) {
    // "windows-31j" is code page 932: Shift-JIS with the NEC and IBM extensions. A lead byte
    // without its trail byte at the very end is dropped.
    QStringDecoder decoder("windows-31j");
    const QString text = decoder.decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

std::string TextFromFileBytes(std::string_view bytes) {
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    return IsValidUtf8(text) ? std::string(text) : ShiftJisToUtf8(text);
}

}  // namespace nbx
