// The content text-file reader on Shift-JIS files written by the tests: the formatted reads of maps,
// placements, events and script headers, dialogue rows, bytes and seeking, and files that failed to open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "headless.h"
#include "platform.h"
#include "text_encoding.h"

namespace {

// A file of the given bytes in a fresh temporary directory, removed with the object.
class TempFile {
 public:
  explicit TempFile(const std::string& bytes) {
    char pattern[] = "/tmp/perukatora-text-XXXXXX";
    dir_ = mkdtemp(pattern);
    path_ = dir_ + "/file.txt";
    FILE* out = std::fopen(path_.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  ~TempFile() { std::filesystem::remove_all(dir_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  std::string path_;
};

// An open reader on the bytes, closed with the object.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : file_(bytes), handle_(OpenReadFile(file_.path().c_str(), 0)) {}
  ~Reader() { CloseReadFile(handle_); }
  int handle() const { return handle_; }

 private:
  TempFile file_;
  int handle_;
};

std::string ShiftJis(const std::string& utf8) { return ConvertUtf8ToShiftJis(utf8.data(), utf8.size()); }

// The rows that ReadFileLine(buffer, size, file) yields up to the end of the file.
std::vector<std::string> ReadRows(int handle, int size = 60) {
  std::vector<std::string> rows;
  std::vector<char> buffer(size, 'Z');
  while (ReadFileLine(buffer.data(), size, handle) == 0) {
    rows.emplace_back(buffer.data());
    if (rows.size() > 1000) break;
  }
  return rows;
}

}  // namespace

// One formatted read on a fresh file: what it returns, the values it stores and the byte after it.
TEST(TextFiles, ScanFileReadsTheGameFormats) {
  struct Case {
    std::string content;
    const char* format;
    int result;
    std::vector<int> values;  // the first `result` outputs
    int nextByte;             // ReadFileByte after the scan
  } cases[] = {
      // Placement triples, one per line by custom, with or without the last line's CR LF.
      {"64 448 1101\r\n300 100 5", "%d %d %d ", 3, {64, 448, 1101}, '3'},
      {"64 448 -101\r\n", "%d %d %d ", 3, {64, 448, -101}, 0xFF},
      {"64\r\n\r\n  448\n1000", "%d %d %d ", 3, {64, 448, 1000}, 0xFF},
      {"+7 -0 0012", "%d %d %d ", 3, {7, 0, 12}, 0xFF},
      {"1 2", "%d %d %d ", 2, {1, 2}, 0xFF},  // a triple cut short at the end
      {"", "%d %d %d ", -1, {}, 0xFF},
      {" \r\n \r\n", "%d %d %d ", -1, {}, 0xFF},
      // A tab is not a separator, and a token that is not an integer stops the scan before it.
      {"1\t2 3", "%d %d %d ", 1, {1}, '\t'},
      {"1 x 3", "%d %d %d ", 1, {1}, 'x'},
      {"- 5", "%d ", 0, {}, '-'},
      {"-", "%d ", 0, {}, '-'},
      // Values beyond int are held at its limits.
      {"99999999999999999999 -2147483648 -99999999999", "%d %d %d", 3, {INT_MAX, INT_MIN, INT_MIN}, 0xFF},
      // Events: the count, each event's type and the type's fields.
      {"2\r\n0 x900", "%d ", 1, {2}, '0'},
      {"x900 y300 b3\r\n2 x1500\r\n", "x%d y%d b%d", 3, {900, 300, 3}, '\r'},
      {"x-32 y320\r\n", "x%d y%d", 2, {-32, 320}, '\r'},
      {"x1500", "x%d", 1, {1500}, 0xFF},
      {"X900 y300", "x%d y%d", 0, {}, 'X'},  // a letter that does not match stays unread
      {"x900 z300", "x%d y%d", 1, {900}, 'z'},
      {"x", "x%d", -1, {}, 0xFF},
      // Script page headers.
      {"<#1 #-2 #9999>\r\ntext", "<#%d #%d #%d>", 3, {1, -2, 9999}, '\r'},
      {"<#1\r\n#2\r\n#0>", "<#%d #%d #%d>", 3, {1, 2, 0}, 0xFF},
      {"<# 3 #4 #1>", "<#%d #%d #%d>", 3, {3, 4, 1}, 0xFF},
      {"<#1 #2 #0]", "<#%d #%d #%d>", 3, {1, 2, 0}, ']'},
      {"<1 #2 #0>", "<#%d #%d #%d>", 0, {}, '1'},
      {"<#1 #2", "<#%d #%d #%d>", 2, {1, 2}, 0xFF},
      {"<#", "<#%d #%d #%d>", -1, {}, 0xFF},
      {"100%5", "%d%%%d", 2, {100, 5}, 0xFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " on \"" + c.content + "\"");
    Reader reader(c.content);
    ASSERT_NE(reader.handle(), 0);
    int out[3] = {-77, -77, -77};
    EXPECT_EQ(ScanFile(reader.handle(), c.format, &out[0], &out[1], &out[2]), c.result);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(out[i], i < c.values.size() ? c.values[i] : -77) << "output " << i;
    }
    EXPECT_EQ(ReadFileByte(reader.handle()), c.nextByte);
  }
}

// A whole stage's files read as the stage loader reads them, up to the end.
TEST(TextFiles, ScanFileRunsThroughWholeFiles) {
  Reader map("3 2 1\r\n201 0 -1\r\n1 1 2\r\n");
  std::vector<int> values(9, -77);
  for (int& value : values) {
    if (ScanFile(map.handle(), "%d", &value) != 1) break;
  }
  EXPECT_EQ(values, (std::vector<int>{3, 2, 1, 201, 0, -1, 1, 1, 2}));
  int spare = -77;
  EXPECT_EQ(ScanFile(map.handle(), "%d", &spare), -1);
  EXPECT_EQ(spare, -77);

  Reader placements("64 448 1101\r\n300 100 5\r\n");
  int x, y, kind, triples = 0;
  while (ScanFile(placements.handle(), "%d %d %d ", &x, &y, &kind) == 3) ++triples;
  EXPECT_EQ(triples, 2);
  EXPECT_EQ(IsFileAtEnd(placements.handle()), 1);

  Reader events("2\r\n0 x900 y300 b3\r\n2 x1500\r\n");
  int count = 0, type = -1, b = -1;
  EXPECT_EQ(ScanFile(events.handle(), "%d ", &count), 1);
  EXPECT_EQ(ScanFile(events.handle(), "%d ", &type), 1);
  EXPECT_EQ(ScanFile(events.handle(), "x%d y%d b%d", &x, &y, &b), 3);
  EXPECT_EQ(ScanFile(events.handle(), "%d ", &type), 1);
  EXPECT_EQ(ScanFile(events.handle(), "x%d", &x), 1);
  EXPECT_EQ((std::vector<int>{count, type, x, y, b}), (std::vector<int>{2, 2, 1500, 300, 3}));
  EXPECT_EQ(ScanFile(events.handle(), "%d ", &type), -1);
}

TEST(TextFiles, ReadFileLineMakesDialogueRows) {
  const std::string a130(130, 'a');
  std::string kana30;
  for (int i = 0; i < 30; ++i) kana30 += ShiftJis("あ");
  ASSERT_EQ(kana30.size(), 60u);
  const std::string kana2 = kana30.substr(0, 4);
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> rows;
  } cases[] = {
      {"130 single bytes", a130 + "\r\nb", {a130.substr(0, 59), a130.substr(59, 59), a130.substr(118), "b"}},
      // The 30th double-byte character would take bytes 59 and 60: the row ends after 58.
      {"double bytes at the boundary", kana30 + "\r\n", {kana30.substr(0, 58), kana30.substr(58)}},
      {"one byte, then double bytes", "a" + kana30, {"a" + kana30.substr(0, 58), kana30.substr(58)}},
      // Half-width katakana are single bytes: 59 of them fill a row.
      {"half-width katakana", std::string(60, '\xB1'), {std::string(59, '\xB1'), "\xB1"}},
      // A row filled exactly takes its CR LF with it: no empty row follows.
      {"exactly 59 bytes", a130.substr(0, 59) + "\r\nb\r\n", {a130.substr(0, 59), "b"}},
      {"59 then 1 byte", a130.substr(0, 60) + "\r\n", {a130.substr(0, 59), "a"}},
      {"blank lines", "a\r\n\r\n\r\nb", {"a", "", "", "b"}},
      {"only CR LF ends a line", "a\rb\nc\r\r\nd", {"a\rb\nc\r", "d"}},
      {"no CR LF at the end", "abc", {"abc"}},
      {"CR LF at the very end", "abc\r\n", {"abc"}},
      {"a lone CR at the end", "abc\r", {"abc\r"}},
      {"empty file", "", {}},
      {"only CR LF", "\r\n", {""}},
      // A lead byte without a second byte stands alone; its CR LF still ends the line.
      {"lead byte before CR LF", "\x82\r\nx", {"\x82", "x"}},
      {"lead byte at the end", "ab\x82", {"ab\x82"}},
      {"Shift-JIS trail byte 0x5C", "\x95\x5C\r\n", {"\x95\x5C"}},  // "表": its second byte is "\"
      {"kana", kana2 + "\r\n" + kana2, {kana2, kana2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reader reader(c.content);
    EXPECT_EQ(ReadRows(reader.handle()), c.rows);
    EXPECT_EQ(IsFileAtEnd(reader.handle()), 1);
  }

  // At the end: -1 and an empty buffer.
  Reader reader("x");
  char buffer[60];
  EXPECT_EQ(ReadFileLine(buffer, 60, reader.handle()), 0);
  EXPECT_EQ(ReadFileLine(buffer, 60, reader.handle()), -1);
  EXPECT_STREQ(buffer, "");

  // Smaller buffers hold size - 1 bytes and keep pairs whole.
  Reader small("ab" + kana2);
  EXPECT_EQ(ReadRows(small.handle(), 4),
            (std::vector<std::string>{"ab", kana2.substr(0, 2), kana2.substr(2)}));
}

// The page reader of the dialogue: header, then rows until the next "<" or the end of the file.
TEST(TextFiles, DialoguePagesReadAsTheGameReadsThem) {
  const std::string a130(130, 'a');
  const std::string script = ShiftJis("<#1 #2 #0>\r\nこんにちは\r\n\r\n") + a130 + "\r\n" +
                             "<#3 #4 #1>head\r\n<#0 #0 #2>\r\nlast\r\n";
  Reader reader(script);
  const int file = reader.handle();
  struct Page {
    int left, right, mode;
    std::vector<std::string> rows;
  };
  std::vector<Page> pages;
  for (int guard = 0; guard < 10; ++guard) {
    Page page;
    EXPECT_EQ(ScanFile(file, "<#%d #%d #%d>", &page.left, &page.right, &page.mode), 3);
    if (ReadFileByte(file) == '<') {
      SeekFile(file, -1, 1);
    } else {
      for (;;) {
        SeekFile(file, -1, 1);
        char buffer[60];
        ReadFileLine(buffer, 60, file);
        page.rows.push_back(ConvertShiftJisToUtf8(buffer, std::strlen(buffer)));
        if (IsFileAtEnd(file)) break;
        if (ReadFileByte(file) == '<') {
          SeekFile(file, -1, 1);
          break;
        }
      }
    }
    pages.push_back(page);
    if (IsFileAtEnd(file)) break;
  }
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].rows, (std::vector<std::string>{"", "こんにちは", "", a130.substr(0, 59),
                                                     a130.substr(59, 59), a130.substr(118)}));
  EXPECT_EQ((std::vector<int>{pages[1].left, pages[1].right, pages[1].mode}), (std::vector<int>{3, 4, 1}));
  EXPECT_EQ(pages[1].rows, (std::vector<std::string>{"head"}));
  EXPECT_EQ(pages[2].mode, 2);
  EXPECT_EQ(pages[2].rows, (std::vector<std::string>{"", "last"}));
}

TEST(TextFiles, BytesSeekingAndTheEnd) {
  Reader reader(std::string("ab\xFF") + "c");
  const int file = reader.handle();
  EXPECT_EQ(IsFileAtEnd(file), 0);
  EXPECT_EQ(ReadFileByte(file), 'a');
  EXPECT_EQ(ReadFileByte(file), 'b');
  EXPECT_EQ(ReadFileByte(file), 0xFF);  // a real 0xFF byte: the file goes on
  EXPECT_EQ(IsFileAtEnd(file), 0);
  EXPECT_EQ(ReadFileByte(file), 'c');
  EXPECT_EQ(IsFileAtEnd(file), 1);
  EXPECT_EQ(ReadFileByte(file), 0xFF);
  EXPECT_EQ(ReadFileByte(file), 0xFF);  // the position stays at the end
  EXPECT_EQ(SeekFile(file, -1, 1), 0);
  EXPECT_EQ(ReadFileByte(file), 'c');

  struct Seek {
    long offset;
    int origin;
    int nextByte;
  } seeks[] = {
      {0, 0, 'a'},        {2, 0, 0xFF},       {-1, 2, 'c'},        {-100, 1, 'a'},
      {100, 1, 0xFF},     {-4, 2, 'a'},       {5, 0, 0xFF},        {LONG_MAX, 1, 0xFF},
      {LONG_MIN, 1, 'a'}, {LONG_MIN, 2, 'a'}, {LONG_MAX, 2, 0xFF},
  };
  for (const Seek& s : seeks) {
    SeekFile(file, 1, 0);  // from "b"
    EXPECT_EQ(SeekFile(file, s.offset, s.origin), 0);
    EXPECT_EQ(ReadFileByte(file), s.nextByte) << s.offset << " from " << s.origin;
  }
  SeekFile(file, 1, 0);
  EXPECT_EQ(SeekFile(file, 0, 3), -1);
  EXPECT_EQ(ReadFileByte(file), 'b');
}

TEST(TextFiles, HandlesAreIndependent) {
  TempFile first("11 12");
  TempFile second("21 22");
  const int a = OpenReadFile(first.path().c_str(), 0);
  const int b = OpenReadFile(second.path().c_str(), 0);
  ASSERT_GE(a, 1);
  ASSERT_GE(b, 1);
  ASSERT_NE(a, b);
  int value = 0;
  ScanFile(a, "%d", &value);
  EXPECT_EQ(value, 11);
  ScanFile(b, "%d", &value);
  EXPECT_EQ(value, 21);
  ScanFile(a, "%d", &value);
  EXPECT_EQ(value, 12);
  EXPECT_EQ(CloseReadFile(a), 0);
  EXPECT_EQ(CloseReadFile(a), -1);
  EXPECT_EQ(IsFileAtEnd(a), 1);  // a closed handle reads as an empty file
  EXPECT_EQ(ReadFileByte(b), ' ');
  // The same file opened twice reads from its start each time.
  const int again = OpenReadFile(second.path().c_str(), 0);
  ASSERT_GE(again, 1);
  EXPECT_EQ(ReadFileByte(again), '2');
  CloseReadFile(again);
  CloseReadFile(b);
}

// A file over the 64 MiB limit is no content file: it is reported by name as too large, never taken for
// a missing file, and ends the program. A file of exactly the limit still opens.
TEST(TextFiles, AFileOverTheSizeLimitIsReportedAsTooLarge) {
  constexpr off_t kLimit = 64LL * 1024 * 1024;
  TempFile file("");
  const auto resize = [&](off_t size) {
    const int fd = open(file.path().c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
  };
  resize(kLimit);
  const int handle = OpenReadFile(file.path().c_str(), 0);
  EXPECT_GE(handle, 1);
  CloseReadFile(handle);
  for (off_t size : {kLimit + 1, kLimit + 1024 * 1024}) {
    SCOPED_TRACE(size);
    resize(size);
    HeadlessReset();
    int code = -1;
    try {
      OpenReadFile(file.path().c_str(), 0);
    } catch (const HeadlessExit& exit) {
      code = exit.code;
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(
        HeadlessMessageBoxes(),
        std::vector<std::string>{"error: " + file.path() +
                                 ": the file is too large: a content file holds at most 67108864 bytes"});
  }
  HeadlessReset();
}

TEST(TextFiles, AFileThatFailedToOpenReadsAsEmpty) {
  TempFile file("");
  // Only regular files open: not a missing file or a directory.
  const std::string missing = file.dir() + "/missing.txt";
  for (const char* path : {missing.c_str(), file.dir().c_str(), "", (const char*)nullptr}) {
    EXPECT_EQ(OpenReadFile(path, 0), 0) << (path ? path : "null");
  }

  for (int file : {0, -1, 12345, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(file);
    int value = -77;
    EXPECT_EQ(ScanFile(file, "%d", &value), -1);
    EXPECT_EQ(ScanFile(file, "<#%d #%d #%d>", &value, &value, &value), -1);
    EXPECT_EQ(value, -77);
    char buffer[60] = "stale";
    EXPECT_EQ(ReadFileLine(buffer, 60, file), -1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(ReadFileByte(file), 0xFF);
    SeekFile(file, 5, 0);
    SeekFile(file, -1, 1);
    EXPECT_EQ(IsFileAtEnd(file), 1);
    EXPECT_EQ(ReadFileByte(file), 0xFF);
    EXPECT_EQ(CloseReadFile(file), -1);
  }
}
