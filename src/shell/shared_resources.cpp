// Loads the message window, the portraits, the clear letters, the effect sounds and the music.
#include "shell/shared_resources.h"

#include <string>

#include "platform.h"

int messageWindowGraph = 0;
int portraitGraph[16] = {};
int portraitOffsetY[16] = {};
int clearGlyphs[7] = {};

int soundDeath = 0;
int soundFallDeath = 0;
int soundStageClear = 0;
int soundSaved = 0;
int soundEnemyHit = 0;
int soundFire01 = 0;
int soundIce05 = 0;
int soundPlayerHurt = 0;
int soundSword2 = 0;
int soundSe02 = 0;
int soundEnemyContact = 0;
int soundStatus5 = 0;
int soundDecide4 = 0;
int soundQuiz1 = 0;
int soundQuiz2 = 0;
int soundExplosion = 0;
int soundStatus1 = 0;

int musicHandles[6] = {};

void LoadSharedResources() {
  messageWindowGraph = LoadImageFromFile("./sozai/mwindow.png", 0);
  for (int i = 0; i < 16; ++i) {
    const std::string path = "./sozai/tachie" + std::to_string(i + 1) + ".png";
    portraitGraph[i] = LoadImageFromFile(path.c_str(), 0);
    // Portraits 9 to 16 are taller and stand 60 pixels higher.
    portraitOffsetY[i] = i >= 8 ? -60 : 0;
  }
  static const char* const kGlyphFiles[7] = {"./sozai/ス.png", "./sozai/テ.png", "./sozai/のばし.png",
                                             "./sozai/ジ.png", "./sozai/ク.png", "./sozai/リ.png",
                                             "./sozai/ア.png"};
  for (int i = 0; i < 7; ++i) clearGlyphs[i] = LoadImageFromFile(kGlyphFiles[i], 0);

  soundDeath = LoadSound("./sozai/se_zorvakeen_magical06.ogg", 3, -1);
  SetSoundVolume(120, soundDeath);
  soundFallDeath = LoadSound("./sozai/se_zorvakeen_magical08.ogg", 3, -1);
  soundStageClear = LoadSound("./sozai/se/clear1.mp3", 3, -1);
  soundSaved = LoadSound("./sozai/se/decide10.mp3", 3, -1);
  soundEnemyHit = LoadSound("./sozai/se/se_battle01.ogg", 3, -1);
  soundFire01 = LoadSound("./sozai/se/se_fire01.ogg", 3, -1);
  soundIce05 = LoadSound("./sozai/se/se_ice05.ogg", 3, -1);
  soundPlayerHurt = LoadSound("./sozai/se/se_voice_bird02.ogg", 3, -1);
  soundSword2 = LoadSound("./sozai/se/sword2.wav", 3, -1);
  soundSe02 = LoadSound("./sozai/se/se02.wav", 3, -1);
  soundEnemyContact = LoadSound("./sozai/se/ookami.wav", 3, -1);
  soundStatus5 = LoadSound("./sozai/se/status5.wav", 3, -1);
  soundDecide4 = LoadSound("./sozai/se/decide4.wav", 3, -1);
  soundQuiz1 = LoadSound("./sozai/se/quiz1.wav", 3, -1);
  soundQuiz2 = LoadSound("./sozai/se/quiz2.wav", 3, -1);
  SetSoundVolume(120, soundQuiz2);
  soundExplosion = LoadSound("./sozai/se/bigshot4.wav", 3, -1);
  soundStatus1 = LoadSound("./sozai/se/status1.wav", 3, -1);

  static const char* const kMusicFiles[6] = {
      "./sozai/ヴァルハラの旅路.mp3",     "./sozai/Quick_pipes.mp3", "./sozai/ロボット製造ライン.mp3",
      "./sozai/夢いっぱいをもう一度.mp3", "./sozai/sentoboss02.mp3", "./sozai/train02_4loop.mp3"};
  for (int i = 0; i < 6; ++i) musicHandles[i] = LoadSound(kMusicFiles[i], 3, -1);
  SetSoundVolume(250, musicHandles[5]);
  SetSoundVolume(120, musicHandles[3]);
}
