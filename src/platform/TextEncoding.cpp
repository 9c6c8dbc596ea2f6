#include "TextEncoding.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace nbx {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

std::string Utf8Of(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// "windows-31j" is code page 932: Shift-JIS with the NEC and IBM extensions.
QStringDecoder ShiftJisDecoder() {
    return QStringDecoder("windows-31j");
}

// One piece of Shift-JIS; a lead byte without its trail byte at the end is dropped.
std::string DecodeShiftJis(QStringDecoder& decoder, std::string_view bytes) {
    decoder.resetState();
    return Utf8Of(decoder.decode(QByteArrayView(bytes.data(), std::ssize(bytes))));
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
    QStringDecoder decoder = ShiftJisDecoder();
    return DecodeShiftJis(decoder, bytes);
}

namespace {

// Text saved as UTF-16 with its byte-order mark, as a text editor may have saved the file.
std::optional<std::string> FromUtf16(std::string_view bytes) {
    QStringDecoder::Encoding encoding;
    if (bytes.starts_with("\xFF\xFE"))
        encoding = QStringDecoder::Utf16LE;
    else if (bytes.starts_with("\xFE\xFF"))
        encoding = QStringDecoder::Utf16BE;
    else
        return std::nullopt;
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data() + 2, std::ssize(bytes) - 2));
    return Utf8Of(text.left(text.indexOf(QChar(0))));
}

}  // namespace

std::string TextFromFileBytes(std::string_view bytes) {
    if (std::optional<std::string> text = FromUtf16(bytes))
        return *std::move(text);
    if (bytes.starts_with(kUtf8ByteOrderMark))
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    bytes = bytes.substr(0, bytes.find('\0'));
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    // Line by line, so that one stray byte costs one line, not every name of the file. CR and LF
    // never occur inside a Shift-JIS character, so the lines split alike either way.
    QStringDecoder shiftJis = ShiftJisDecoder();
    std::string text;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        const std::string_view line = bytes.substr(start, end - start);
        text += IsValidUtf8(line) ? std::string(line) : DecodeShiftJis(shiftJis, line);
        if (end < bytes.size())
            text += bytes[end];
        start = end + 1;
    }
    return text;
}

}  // namespace nbx
