#include "platform/gbk.h"

#include "platform/failure.h"
#include "platform/qt_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <fmt/core.h>

namespace korvex {
namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}

/// Qt for Windows comes without ICU, but there the designers' own code page is GBK.
template <class Converter>
Converter converter() {
    Converter gbk{"GBK"};
    return gbk.isValid() ? std::move(gbk) : Converter{QStringConverter::System};
}

/// The length of the longest run of whole characters at the start that has at most `width` bytes.
std::size_t wholeCharacters(std::string_view bytes, std::size_t width) {
    width = std::min(width, bytes.size());
    std::size_t end = 0;
    while (end < width) {
        const std::size_t next = end + (static_cast<unsigned char>(bytes[end]) > 0x80 ? 2 : 1);
        if (next > width) break;
        end = next;
    }
    return end;
}

} // namespace

std::string toGbk(std::string_view text) {
    if (isAscii(text)) return std::string{text};
    return QByteArray{converter<QStringEncoder>().encode(toQt(text))}.toStdString();
}

std::string toGbk(std::string_view text, std::size_t width) {
    std::string bytes = toGbk(text);
    bytes.resize(wholeCharacters(bytes, width));
    return bytes;
}

std::string fromGbk(std::string_view bytes) {
    if (isAscii(bytes)) return std::string{bytes};
    const auto size = static_cast<qsizetype>(wholeCharacters(bytes, bytes.size()));
    return fromQt(converter<QStringDecoder>().decode(QByteArrayView{bytes.data(), size}));
}

bool fitsGbk(std::string_view text) {
    return fromGbk(toGbk(text)) == text;
}

void refuseUnstorableName(const Path& file) {
    if (!fitsGbk(file.text()))
        throw Failure(fmt::format("文件名 {} 含有不能保存的字符，请换一个。", file.text()));
}

} // namespace korvex
