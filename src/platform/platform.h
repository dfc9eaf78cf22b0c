// The operations the game calls on its platform: window and frame, pictures, text, sound, input,
// content text files, the message box and the program's exit. Text passed in is UTF-8.
#pragma once

#include <cstdint>

// Start and frame.
int SetWindowTitle(const char* text);
int ChangeWindowMode(int windowed);
int InitializePlatform();  // 0, or -1 on failure
int ShutdownPlatform();
int SelectDrawTarget(int target);  // -2: the back buffer (the only target)
int PresentFrame();                // shows the frame; non-zero when the window closed or on failure
int PumpMessages();                // non-zero when the window was closed; waits while unfocused
int ClearScreen();                 // the whole frame to black

// Colours are 0x00RRGGBB.
uint32_t PackColor(int r, int g, int b);
int SetTintColor(int r, int g, int b);  // later draws are multiplied by v / 255 per channel
enum { kBlendNone = 0, kBlendAlpha = 1 };
int SelectBlendMode(int mode, int alpha);  // (kBlendAlpha, a): blend at a / 255; (kBlendNone, 0): off

// Pictures. Handles are never 0; -1 marks a failed load and draws as nothing.
int LoadImageFromFile(const char* path, int flag = 0);
int LoadImageTiles(const char* path, int count, int columns, int rows, int cellW, int cellH, int* out,
                   int flag = 0);  // 0, or -1 when the picture failed to load (out then all -1)
int QueryImageSize(int picture, int* width, int* height);  // 0, or -1 for an unknown handle
int DrawImage(int x, int y, int picture, int transparent);
int DrawImageMirrored(int x, int y, int picture, int transparent);
int DrawImageStretched(int x1, int y1, int x2, int y2, int picture, int transparent);
int DrawImagePart(int x, int y, int sx, int sy, int w, int h, int picture, int transparent, int mirror);
int DrawImageRotated(int x, int y, double scale, double angle, int picture, int transparent, int mirror);
int DrawRect(int x1, int y1, int x2, int y2, uint32_t color, int filled);

// Text in the 16-pixel fixed-pitch font: a character that is one byte in Shift-JIS takes 8 pixels,
// every other one 16.
int DrawTextAt(int x, int y, const char* text, uint32_t color, int edge = 0);
int DrawTextFormatted(int x, int y, uint32_t color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Sound. Handles are never 0; -1 marks a failed load and plays as nothing.
enum { kPlayOnce = 1, kPlayLoop = 3 };
int LoadSound(const char* path, int copies = 3, int unused = -1);
int StartSound(int sound, int mode, int fromStart = 1);
int StopSound(int sound);
int SetSoundVolume(int volume, int sound);  // 0..255 on a logarithmic scale

// Input. The bits are those of the key-hold counters: Down, Left, Right, Up, Z, X, C, A, S, D, Q.
enum {
  kInputDown = 0x001,
  kInputLeft = 0x002,
  kInputRight = 0x004,
  kInputUp = 0x008,
  kInputZ = 0x010,
  kInputX = 0x020,
  kInputC = 0x040,
  kInputA = 0x080,
  kInputS = 0x100,
  kInputD = 0x200,
  kInputQ = 0x400,
};
enum { kKeyEscape = 0x01 };
int ReadInputBits(int type);
int IsKeyDown(int keyCode);

// Content text files, read as bytes (Shift-JIS). A file handle is never 0; 0 means the open failed,
// and every read on it behaves as on an empty file.
int OpenReadFile(const char* path, int flag = 0);
int CloseReadFile(int file);
int ScanFile(int file, const char* format,
             ...);  // %d and literal bytes; conversions done, -1 at end with none
int ReadFileLine(char* buffer, int size, int file);  // 0, or -1 at end of file
int ReadFileByte(int file);                          // the byte, or 0xFF at end of file
int SeekFile(int file, long offset, int origin);     // origin 1: from the current position
int IsFileAtEnd(int file);
// The 1-based line of the current position, for messages about a malformed file.
int QueryFileLine(int file);

// The message box, and the end of the program.
int ShowMessageBox(const char* title, const char* text);
[[noreturn]] void ExitProgram(int code);
