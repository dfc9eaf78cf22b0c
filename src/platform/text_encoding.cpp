// Conversion between Shift-JIS (Microsoft's CP932, as the content files are written) and UTF-8, through
// iconv. Bad input never stops a conversion: what cannot be converted becomes "?".
#include "text_encoding.h"

#include <errno.h>
#include <iconv.h>

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Bytes the failing input character takes, so that it can be replaced and skipped as a whole.
using SkipFunction = size_t (*)(const unsigned char* in, size_t left);

size_t SkipOneByte(const unsigned char*, size_t) { return 1; }

size_t SkipUtf8Character(const unsigned char* in, size_t left) {
  const unsigned char lead = in[0];
  size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
  if (length > left) return 1;
  for (size_t i = 1; i < length; ++i) {
    if ((in[i] & 0xC0) != 0x80) return 1;
  }
  return length;
}

// Without a converter (no iconv modules on the system) ASCII still passes through.
std::string ConvertAsciiOnly(const char* bytes, size_t length) {
  std::string out;
  out.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    out.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
  }
  return out;
}

std::string Convert(iconv_t converter, const char* bytes, size_t length, SkipFunction skip) {
  if (converter == kNoConverter) return ConvertAsciiOnly(bytes, length);
  iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state

  std::string out;
  char buffer[1024];
  char* in = const_cast<char*>(bytes);
  size_t inLeft = length;
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (result != static_cast<size_t>(-1)) break;
    if (error == E2BIG) continue;
    if (error == EINVAL) break;  // a character cut off at the end
    const size_t skipped = skip(reinterpret_cast<const unsigned char*>(in), inLeft);
    out.push_back('?');
    in += skipped;
    inLeft -= skipped;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  if (inLeft > 0) out.push_back('?');
  // Flush whatever the converter still holds.
  char* outPtr = buffer;
  size_t outLeft = sizeof buffer;
  iconv(converter, nullptr, nullptr, &outPtr, &outLeft);
  out.append(buffer, static_cast<size_t>(outPtr - buffer));
  return out;
}

}  // namespace

// The converters are opened once and kept: rows of dialogue are converted every time they are drawn.
std::string ConvertShiftJisToUtf8(const char* bytes, size_t length) {
  static const iconv_t converter = iconv_open("UTF-8", "CP932");
  if (!bytes) return std::string();
  return Convert(converter, bytes, length, SkipOneByte);
}

std::string ConvertUtf8ToShiftJis(const char* text, size_t length) {
  static const iconv_t converter = iconv_open("CP932", "UTF-8");
  if (!text) return std::string();
  return Convert(converter, text, length, SkipUtf8Character);
}
