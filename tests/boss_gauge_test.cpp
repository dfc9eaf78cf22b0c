// The boss's hit-point gauge and its caption box, read off the headless frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/bosses/boss.h"
#include "stage/enemies.h"
#include "test_support.h"

namespace {

// Colours are plain 24-bit RGB values compared directly against PixelAt, and kBlack is also what a
// cleared frame holds everywhere outside the drawn boxes.
constexpr uint32_t kCyan = 0x00FFFF, kGold = 0xFFD700, kMagenta = 0xFF00FF, kBlack = 0x000000;
constexpr uint32_t kGreen = 0x7FFF00, kBlue = 0x0000FF, kRed = 0xFF0000, kGrey = 0xC8C8C8;
// 0xFFFFFFFF lies above every 24-bit colour, so it never matches a pixel itself; the gauge loop
// turns it into cyan or black before comparing.
constexpr uint32_t kBare = 0xFFFFFFFF;  // no band: black inside the gauge, cyan on its outline

class BossGauge : public ::testing::Test {
 protected:
  // FramePixels and PixelAt are read only between InitializePlatform here and ShutdownPlatform in
  // TearDown.
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
  }
  void TearDown() override { ShutdownPlatform(); }

  // Only the fields below are set; the rest stay zero from value-initialization, and hp equals
  // maxHp, so the cases differ by picture, state and hit points alone.
  static Enemy Boss(int32_t graphicId, int32_t aiState, float hp) {
    Enemy boss{};
    boss.isBoss = 1;
    boss.active = 1;
    boss.graphicId = graphicId;
    boss.aiState = aiState;
    boss.hp = boss.maxHp = hp;
    return boss;
  }

  // A row-major copy of the whole screen, so two frames can be compared with vector equality.
  static std::vector<uint32_t> Frame() {
    return std::vector<uint32_t>(FramePixels(), FramePixels() + kScreenWidth * kScreenHeight);
  }
};

using BossCaption = BossGauge;

// Each case lists runs left to right; a run covers x from the previous run's end (330 for the
// first) up to its own exclusive end, and the last always ends at 630. For example, 15.5 hit
// points expect gold on x 330 to 479 and cyan on 480 to 629.
TEST_F(BossGauge, BandsByHitPoints) {
  struct Run {
    int end;  // exclusive
    uint32_t color;
  };
  const struct {
    float hp;
    std::vector<Run> runs;  // the gauge from x = 330, the same on every row 10 to 19
  } cases[] = {
      {0.9f, {{630, kBare}}},
      {-2.0f, {{630, kBare}}},  // a dying boss
      {3.0f, {{420, kCyan}, {630, kBare}}},
      {10.0f, {{630, kCyan}}},
      {15.5f, {{480, kGold}, {630, kCyan}}},
      {20.0f, {{630, kGold}}},
      {20.5f, {{630, kGold}}},
      {29.99f, {{600, kMagenta}, {630, kGold}}},
      {35.0f, {{480, kBlack}, {630, kMagenta}}},
      {40.0f, {{630, kBlack}}},
  };
  for (const auto& c : cases) {
    ClearScreen();
    const Enemy boss = Boss(516, 0, c.hp);
    DrawBossHpGauge(&boss);
    int wrong = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        uint32_t want = kBlack;
        if (x >= 330 && x < 630 && y >= 10 && y < 20) {
          // Skips runs whose end is at or left of x; this stays in range because the last run ends
          // at 630 and x is below 630 here.
          size_t r = 0;
          while (c.runs[r].end <= x) ++r;
          want = c.runs[r].color;
          // The outline is the one-pixel border at x 330 and 629 and at y 10 and 19.
          if (want == kBare) want = (x == 330 || x == 629 || y == 10 || y == 19) ? kCyan : kBlack;
        }
        // Every mismatch is counted for the check after the loop, but only the first three are
        // reported, keeping a wholly wrong frame from flooding the log.
        if (test::PixelAt(x, y) != want && ++wrong <= 3) {
          ADD_FAILURE() << "hp " << c.hp << " at (" << x << ", " << y << "): " << std::hex
                        << test::PixelAt(x, y) << " not " << want;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "hp " << c.hp;
  }
}

TEST_F(BossCaption, EmptyBoxWhenNoLineFits) {
  // Ids of no pattern, and states a pattern has no line for (the pattern-3 boss's one frame in state 5).
  const struct {
    int32_t graphicId, aiState;
  } cases[] = {{507, 0}, {502, 0}, {526, 0}, {0, 0},    {508, 5}, {510, -1}, {511, 4},
               {513, 5}, {514, 5}, {515, 3}, {518, -1}, {519, 6}, {525, -1}};
  for (const auto& c : cases) {
    ClearScreen();
    const Enemy boss = Boss(c.graphicId, c.aiState, 3.0f);
    DrawBossCaption(&boss);
    int wrong = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        uint32_t want = kBlack;
        // The box spans x 100 to 539 and y 440 to 474, with a blue border and grey fill;
        // everything else must stay black.
        if (x >= 100 && x < 540 && y >= 440 && y < 475) {
          want = (x == 100 || x == 539 || y == 440 || y == 474) ? kBlue : kGrey;
        }
        wrong += test::PixelAt(x, y) != want;
      }
    }
    EXPECT_EQ(wrong, 0) << c.graphicId << " / " << c.aiState;
  }
}

// Expected frames are made, not stored: the case's line is drawn with DrawTextAt at (120, 445)
// over the empty box and compared pixel for pixel with what DrawBossCaption draws.
TEST_F(BossCaption, LineAndColourByPictureStateAndHitPoints) {
  // The frame of the empty box, to draw the expected line on.
  ClearScreen();
  const Enemy silent = Boss(507, 0, 1.0f);
  DrawBossCaption(&silent);
  const std::vector<uint32_t> emptyBox = Frame();

  const struct {
    int32_t graphicId, aiState;
    // 2.0000002f and 0.99999994f are the floats adjacent to 2 and 1, checking the comparisons at
    // exactly those values.
    float hp;
    const char* text;
    uint32_t color;
  } cases[] = {
      {503, 0, 10.0f, "何をしようかな", kGreen},
      {503, 2, 10.0f, "何をしようかな", kGreen},  // the chase before the picture turns
      {504, 1, 10.0f, "FOXレーザー！", kGreen},
      {505, 2, 10.0f, "魅惑のダンス", kGreen},
      {506, 0, 10.0f, "魅惑のダンス", kGreen},
      {508, 0, 10.0f, "観察", kGreen},
      {509, 1, 10.0f, "あぶないあぶない", kGreen},
      {510, 2, 10.0f, "これでおしまい！Grobe Strahlen！", kGreen},
      {508, 3, 10.0f, "にげろにげろ", kGreen},
      {510, 4, 10.0f, "なんてね、Mehrfache Kugeln！", kGreen},
      {511, 0, 10.0f, "ヒットアンドアウェイ", kGreen},
      {512, 1, 10.0f, "いくよ\u3000op.X\u3000焔舞", kGreen},
      {511, 2, 10.0f, "この距離ならこれ！", kGreen},
      {512, 3, 10.0f, "氷は得意じゃないけどね", kGreen},
      {513, 0, 10.0f, "アイスウェイブ", kGreen},
      {514, 1, 10.0f, "カラフル吹雪！", kGreen},
      {513, 2, 10.0f, "みょんみょん", kGreen},
      {514, 3, 10.0f, "つめたいです", kGreen},
      {513, 4, 10.0f, "特製かき氷", kGreen},
      // The pattern-4 boss: exact comparisons with 1 and 2 hit points; a fraction takes the other line.
      {515, 0, 1.0f, "ミサイルも混ぜる！", kGreen},
      {518, 0, 2.0f, "ミサイル行くよー", kGreen},
      {516, 0, 3.0f, "当たると危ないミサイル", kGreen},
      {516, 0, 1.5f, "当たると危ないミサイル", kGreen},
      {515, 1, 1.0f, "おらおらおらおらー", kGreen},
      {516, 1, 2.0f, "はははー踊れ\uFF0D", kGreen},
      {517, 1, 2.0000002f, "銃撃を受けろー", kGreen},
      {518, 1, 3.0f, "銃撃を受けろー", kGreen},
      {515, 2, 1.0f, "いけ！火炎玉\uFF12つ！", kGreen},
      {516, 2, 2.0f, "火炎玉くらえ", kGreen},
      {516, 2, 0.99999994f, "火炎玉くらえ", kGreen},
      {519, 0, 40.0f, "いくよ", kGreen},
      {525, 1, 40.0f, "超加速！超神速", kGreen},
      {520, 2, 40.0f,
       "c(`\uFF65\u03C9\u00B4\uFF65 c)っ\u2261つ \uFF8A\uFF9E\uFF8A\uFF9E\uFF8A\uFF9E\uFF8A\uFF9E", kGreen},
      {519, 3, 40.0f, "かかってきなさい", kBlue},
      {524, 4, 40.0f, "星をもつかむ暦アーム", kBlue},
      {523, 5, 40.0f, "つかまえた！シャイニングフィンガーーーーー", kRed},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.graphicId) + " / " + std::to_string(c.aiState) + " / " +
                              std::to_string(c.hp) + ": " + c.text;
    // Writing the saved empty box back through FramePixels gives each case the same background
    // without redrawing it.
    std::copy(emptyBox.begin(), emptyBox.end(), FramePixels());
    DrawTextAt(120, 445, c.text, c.color, 0);
    const std::vector<uint32_t> expected = Frame();
    // If the text drew nothing, a caption that draws no line would pass against the bare box; this
    // guards against that.
    ASSERT_NE(expected, emptyBox) << label;

    ClearScreen();
    const Enemy boss = Boss(c.graphicId, c.aiState, c.hp);
    DrawBossCaption(&boss);
    int wrong = 0;
    for (size_t i = 0; i < expected.size(); ++i) wrong += FramePixels()[i] != expected[i];
    EXPECT_EQ(wrong, 0) << label;
  }
}

}  // namespace
