// The in-stage dialogue: the scenario table (script, reward to the player's maxima, whether the stage
// ends), and the pages of the script shown one by one over the frozen scene until Z turns them.
#include "stage/in_stage_dialogue.h"

#include "platform.h"
#include "shell/content_path.h"
#include "shell/dialogue_page.h"
#include "shell/frame_head.h"
#include "shell/key_counters.h"
#include "stage/frozen_scene.h"
#include "stage/play_scene.h"
#include "stage/player.h"

namespace {

struct Scenario {
  const char* script;
  float maxHpReward;
  float maxSpReward;
  bool endsStage;
};

// Scenarios 35 to 38 reuse scripts: the later stages replay the scenes of 33 and 34.
const Scenario kScenarios[kScenarioCount] = {
    {"sinario0.txt", 0.0f, 0.0f, false},  {"sinario1.txt", 0.0f, 0.0f, false},
    {"sinario2.txt", 0.0f, 0.0f, false},  {"sinario3.txt", 0.0f, 0.0f, false},
    {"sinario4.txt", 0.0f, 0.0f, false},  {"sinario5.txt", 0.0f, 0.0f, false},
    {"sinario6.txt", 0.0f, 0.0f, false},  {"sinario7.txt", 0.0f, 0.0f, false},
    {"sinario8.txt", 2.0f, 0.0f, false},  {"sinario9.txt", 0.0f, 0.0f, false},
    {"sinario10.txt", 0.0f, 0.0f, false}, {"sinario11.txt", 0.0f, 0.0f, false},
    {"sinario12.txt", 0.0f, 0.0f, true},  {"sinario13.txt", 0.0f, 0.0f, false},
    {"sinario14.txt", 0.0f, 0.5f, false}, {"sinario15.txt", 0.0f, 0.5f, false},
    {"sinario16.txt", 0.0f, 0.0f, false}, {"sinario17.txt", 0.0f, 0.0f, false},
    {"sinario18.txt", 0.0f, 0.0f, false}, {"sinario19.txt", 0.0f, 0.0f, false},
    {"sinario20.txt", 0.0f, 1.0f, false}, {"sinario21.txt", 0.0f, 0.0f, false},
    {"sinario22.txt", 0.0f, 0.0f, true},  {"sinario23.txt", 0.0f, 0.0f, false},
    {"sinario24.txt", 0.0f, 0.0f, true},  {"sinario25.txt", 0.0f, 0.0f, false},
    {"sinario26.txt", 0.0f, 0.0f, false}, {"sinario27.txt", 2.0f, 1.0f, false},
    {"sinario28.txt", 0.0f, 0.0f, false}, {"sinario29.txt", 0.0f, 0.0f, true},
    {"sinario30.txt", 0.0f, 0.0f, false}, {"sinario31.txt", 0.0f, 0.0f, false},
    {"sinario32.txt", 0.0f, 0.0f, true},  {"sinario33.txt", 0.0f, 0.0f, false},
    {"sinario34.txt", 0.0f, 0.0f, true},  {"sinario33.txt", 0.0f, 0.0f, false},
    {"sinario34.txt", 0.0f, 0.0f, true},  {"sinario35.txt", 0.0f, 0.0f, false},
    {"sinario36.txt", 0.0f, 0.0f, true},
};

// A Z press turns a page only once the dialogue is more than this many frames old, so that a press
// meant for the stage does not skip the first page unread.
constexpr int32_t kFramesBeforeZCounts = 30;

// Waits on the page shown until a fresh Z press turns it; a platform failure also ends the wait.
void WaitForPageTurn(int32_t* waitFrames) {
  for (;;) {
    if (BeginFrame(FrameStart::kKeepScreen) != 0) return;
    if (IsKeyPressed(kKeyZ) && *waitFrames > kFramesBeforeZCounts) return;
    *waitFrames += 1;
    if (PresentFrame() != 0) return;
  }
}

// Shows the script's pages until its end or a platform failure.
void PlayPages(PlayScene* scene, const PlayerState* player, int file) {
  if (ShowFrozenScene(player, scene, DyingEnemies::kHeld) != 0) return;
  int32_t waitFrames = 0;
  for (;;) {
    if (BeginFrame() != 0) return;
    waitFrames += 1;
    // Dying enemies behind the dialogue go on one step per page.
    DrawFrozenScene(player, scene, DyingEnemies::kGoOn);
    DialoguePage page;
    ReadDialoguePage(file, &page);
    DrawDialoguePortraits(page, page.mode == kPageLeftSpeaks, page.mode == kPageRightSpeaks);
    DrawDialogueWindow(page, kStageWindowOpacity);
    if (PresentFrame() == 0) WaitForPageTurn(&waitFrames);
    if (IsFileAtEnd(file) || PresentFrame() != 0) return;
  }
}

}  // namespace

int32_t PlayScenario(PlayScene* scene, PlayerState* player, int32_t scenarioId) {
  if (scenarioId < 0 || scenarioId >= kScenarioCount) return 0;
  const Scenario& scenario = kScenarios[scenarioId];
  const int file = OpenReadFile(ContentPath(scenario.script).c_str(), 0);
  // The reward and the seen flag hold however the dialogue ends, also when its script is missing.
  player->maxHp = player->maxHp + scenario.maxHpReward;
  player->maxSp = player->maxSp + scenario.maxSpReward;
  player->seen[scenarioId] = 1;
  // A missing or empty script has no page to show.
  if (!IsFileAtEnd(file)) PlayPages(scene, player, file);
  CloseReadFile(file);
  SetTintColor(255, 255, 255);
  return scenario.endsStage ? 1 : 0;
}
