#include "TextEncoding.h"

#include <QByteArray>
#include <QStringDecoder>

namespace nbx {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence starting at `text[i]`, or 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char min = 0x80;  // allowed range of the second byte, narrowed by the lead byte
    unsigned char max = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            min = 0xA0;  // overlong below U+0800
        if (lead == 0xED)
            max = 0x9F;  // surrogates U+D800 to U+DFFF
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            min = 0x90;  // overlong below U+10000
        if (lead == 0xF4)
            max = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() - i < length || byte(1) < min || byte(1) > max)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(byte(k)))
            return 0;
    }
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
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
