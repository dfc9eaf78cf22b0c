// The boss's hit-point gauge in the top row and the caption box along the bottom edge that names the
// attack the boss is busy with.
#include <cstdint>

#include "platform.h"
#include "stage/bosses/boss.h"
#include "stage/enemies.h"

namespace {

// trunc(v) for one band, kept within 0 to 10 so that a band never leaves the outline (a dying boss's
// hit points may be below 0).
int32_t TruncBand(float v) {
  if (!(v > 0.0f)) return 0;  // NaN too
  if (v >= 10.0f) return 10;
  return static_cast<int32_t>(v);
}

struct Caption {
  const char* text;  // nullptr: the box stays empty
  uint32_t color;
};

// The lines of the patterns that speak by state, indexed by aiState.
const char* const kPattern1Lines[] = {"観察", "あぶないあぶない", "これでおしまい！Grobe Strahlen！",
                                      "にげろにげろ", "なんてね、Mehrfache Kugeln！"};
const char* const kPattern2Lines[] = {"ヒットアンドアウェイ", "いくよ　op.X　焔舞",  // ideographic spaces
                                      "この距離ならこれ！", "氷は得意じゃないけどね"};
const char* const kPattern3Lines[] = {"アイスウェイブ", "カラフル吹雪！", "みょんみょん", "つめたいです",
                                      "特製かき氷"};
const char* const kPattern5Lines[] = {"いくよ",
                                      "超加速！超神速",
                                      "c(`･ω´･ c)っ≡つ ﾊﾞﾊﾞﾊﾞﾊﾞ",  // half-width dots and ﾊﾞ
                                      "かかってきなさい",
                                      "星をもつかむ暦アーム",
                                      "つかまえた！シャイニングフィンガーーーーー"};

template <int N>
const char* LineFor(const char* const (&lines)[N], int32_t state) {
  return state >= 0 && state < N ? lines[state] : nullptr;
}

Caption ChooseCaption(const Enemy* boss) {
  const uint32_t green = PackColor(127, 255, 0);
  const int32_t g = boss->graphicId;
  const int32_t s = boss->aiState;
  const float hp = boss->hp;

  if (g == kSlotBlackFox) return {"何をしようかな", green};
  if (g == kSlotBlackFoxLeap) return {"FOXレーザー！", green};
  if (g == kSlotBlackFoxDance1 || g == kSlotBlackFoxDance2) return {"魅惑のダンス", green};
  if (g >= kSlotSkyMage && g <= kSlotSkyMageAloft) return {LineFor(kPattern1Lines, s), green};
  if (g == kSlotFireMage || g == kSlotFireMageAloft) return {LineFor(kPattern2Lines, s), green};
  if (g == kSlotWitch || g == kSlotWitchAloft) return {LineFor(kPattern3Lines, s), green};
  if (g >= kSlotGunnerBomb1 && g <= kSlotGunnerMissiles) {
    // The lines change as the boss weakens, at exactly 2 and exactly 1 hit point left.
    if (s == 0)
      return {hp == 1.0f   ? "ミサイルも混ぜる！"
              : hp == 2.0f ? "ミサイル行くよー"
                           : "当たると危ないミサイル",
              green};
    // "踊れ" is followed by the full-width hyphen-minus, not the long-vowel sign.
    if (s == 1)
      return {hp == 1.0f ? "おらおらおらおらー" : hp == 2.0f ? "はははー踊れ－" : "銃撃を受けろー", green};
    if (s == 2) return {hp == 1.0f ? "いけ！火炎玉２つ！" : "火炎玉くらえ", green};
    return {nullptr, 0};
  }
  if (g >= kSlotFighter && g <= kSlotFighterDash) {
    // The last boss speaks in blue while it guards or reaches out with its arm, in red while it holds the
    // player.
    const uint32_t color = s == 5 ? PackColor(255, 0, 0) : s >= 3 ? PackColor(0, 0, 255) : green;
    return {LineFor(kPattern5Lines, s), color};
  }
  return {nullptr, 0};
}

}  // namespace

void DrawBossHpGauge(const Enemy* boss) {
  // Four bands of ten hit points, 30 pixels a point; each band paints over the full bands below it.
  const float hp = boss->hp;
  int32_t bands[4] = {0, 0, 0, 0};
  if (hp <= 10.0f) {
    bands[0] = TruncBand(hp);
  } else if (hp <= 20.0f) {
    bands[0] = 10;
    bands[1] = TruncBand(hp - 10.0f);
  } else if (hp <= 30.0f) {
    bands[0] = bands[1] = 10;
    bands[2] = TruncBand(hp - 20.0f);
  } else {
    bands[0] = bands[1] = bands[2] = 10;
    bands[3] = TruncBand(hp - 30.0f);
  }
  const uint32_t colors[4] = {PackColor(0, 255, 255), PackColor(255, 215, 0), PackColor(255, 0, 255),
                              PackColor(0, 0, 0)};
  DrawRect(330, 10, 630, 20, colors[0], 0);
  for (int i = 0; i < 4; ++i) {
    if (bands[i] > 0) DrawRect(330, 10, 330 + 30 * bands[i], 20, colors[i], 1);
  }
}

void DrawBossCaption(const Enemy* boss) {
  DrawRect(100, 440, 540, 475, PackColor(0, 0, 255), 0);
  DrawRect(101, 441, 539, 474, PackColor(200, 200, 200), 1);
  const Caption caption = ChooseCaption(boss);
  if (caption.text) DrawTextAt(120, 445, caption.text, caption.color, 0);
}
