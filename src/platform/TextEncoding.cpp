// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <vector>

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

// True when every byte is ASCII or, in Shift-JIS, a half-width katakana (A1 to DF).
bool OnlyAsciiAndHalfWidthKatakana(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF);
    });
}

// The Shift-JIS text of `bytes` when every byte takes part in a character; none otherwise.
std::optional<std::string> CleanShiftJis(QStringDecoder& decoder, std::string_view bytes) {
    decoder.resetState();
    const QString text = decoder.decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
    if (decoder.hasError() || text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    if (!bytes.empty() && text.isEmpty())
        return std::nullopt;
    return Utf8Of(text);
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
    std::vector<std::string_view> lines;
    std::vector<char> ends;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        ends.push_back(end < bytes.size() ? bytes[end] : '\0');
        start = end + 1;
    }
    // Some bytes are both: CF B7 is "Ϸ" in UTF-8 and two half-width katakana in Shift-JIS. When
    // every line that is not UTF-8 is clean Shift-JIS, the file was written in Shift-JIS, and a
    // line of such bytes only is read as half-width katakana too. A file with stray bytes, and
    // any line with other UTF-8 characters (a name in kana or kanji saved as UTF-8), keeps
    // today's reading.
    const bool shiftJisFile = std::all_of(lines.begin(), lines.end(), [&](std::string_view line) {
        return IsValidUtf8(line) || CleanShiftJis(shiftJis, line).has_value();
    });
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (!IsValidUtf8(line))
            text += DecodeShiftJis(shiftJis, line);
        else if (shiftJisFile && OnlyAsciiAndHalfWidthKatakana(line))
            text += DecodeShiftJis(shiftJis, line);
        else
            text += std::string(line);
        if (ends[i] != '\0')
            text += ends[i];
    }
    return text;
}

}  // namespace nbx
