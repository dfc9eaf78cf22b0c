// The story scene: the story table (script, picture, what follows), the first skill granted by story 4,
// and the pages shown over the picture until Z turns them, a level-up page opening the level-up screen.
#include "scenes/story_scene.h"

#include "platform.h"
#include "scenes/level_up_screen.h"
#include "shell/content_path.h"
#include "shell/dialogue_page.h"
#include "shell/frame_head.h"
#include "shell/key_counters.h"
#include "shell/navigation.h"
#include "stage/player.h"

namespace {

struct Story {
  const char* script;
  const char* background;
  int32_t nextScene;
  int32_t nextStage;
};

// Story 1 closes the game after the last boss and starts it over at the title; stories 17 and 19 are
// followed at once by a second one.
const Story kStories[kStoryCount] = {
    {"Ssinario0.txt", "mori.jpg", SceneIntermission, 3},
    {"otamesinario.txt", "mori.jpg", SceneReset, 3},
    {"Ssinario1.txt", "mori.jpg", SceneIntermission, 4},
    {"Ssinario2.txt", "mori.jpg", SceneIntermission, 5},
    {"Ssinario3.txt", "mori.jpg", SceneIntermission, 6},
    {"Ssinario4.txt", "yukiyama.jpg", SceneIntermission, 7},
    {"Ssinario5.txt", "yukiyama.jpg", SceneIntermission, 8},
    {"Ssinario6.txt", "yukiyama.jpg", SceneIntermission, 9},
    {"Ssinario7.txt", "yukiyama.jpg", SceneIntermission, 10},
    {"Ssinario8.txt", "yukiyama.jpg", SceneIntermission, 11},
    {"Ssinario9.txt", "sougen1.jpg", SceneIntermission, 12},
    {"Ssinario10.txt", "sougen3.jpg", SceneIntermission, 13},
    {"Ssinario11.txt", "sougen3.jpg", SceneIntermission, 14},
    {"Ssinario12.txt", "sougen3.jpg", SceneIntermission, 15},
    {"Ssinario13.txt", "pano2.jpg", SceneIntermission, 16},
    {"Ssinario14.txt", "hatsudensyo_007_S2.jpg", SceneIntermission, 17},
    {"Ssinario15.txt", "hatsudensyo_007_S2.jpg", SceneIntermission, 18},
    {"Ssinario16.txt", "mansyon.jpg", SceneStory, 18},
    {"Ssinario17.txt", "s_tv.jpg", SceneIntermission, 19},
    {"Ssinario18.txt", "eki.jpg", SceneStory, 20},
    {"Ssinario19.txt", "hatsudensyo_007_S2.jpg", SceneIntermission, 20},
};

// The story that hands the player the first skill, before its first page.
constexpr int32_t kFirstSkillStory = 4;

constexpr int kOpaque = 0;
constexpr long kOneByteBack = -1;
constexpr int kFromHere = 1;

enum class PageEnd { kNextPage, kScriptOver, kFailed };

void GrantFirstSkill(PlayerState* player) {
  player->skill = 1;
  player->maxSp = player->maxSp + 1;
  player->sp = player->maxSp;
}

// Waits on the page shown until a fresh Z press turns it; a platform failure also ends the wait.
void WaitForPageTurn() {
  for (;;) {
    if (BeginFrame(FrameStart::kKeepScreen) != 0) return;
    if (IsKeyPressed(kKeyZ)) return;
    if (PresentFrame() != 0) return;
  }
}

// Reads past whatever a level-up page holds after its header, up to the next page's "<", which is left
// unread. False when the script ends first.
bool SkipToNextPage(int file) {
  while (!IsFileAtEnd(file)) {
    if (ReadFileByte(file) == '<') {
      SeekFile(file, kOneByteBack, kFromHere);
      return true;
    }
  }
  return false;
}

// Shows the page at the file's position over the story's picture and waits for Z; a level-up page runs
// the level-up screen instead and shows nothing of its own.
PageEnd PlayPage(PlayerState* player, int file, int background) {
  if (BeginFrame() != 0) return PageEnd::kFailed;
  // Every way into a page leaves the tint at full brightness, so the picture is drawn as it is.
  DrawImage(0, 0, background, kOpaque);
  DialoguePage page;
  ReadDialogueHeader(file, &page);
  const bool bothLit = page.mode == kPageBothLit;
  DrawDialoguePortraits(page, page.mode == kPageLeftSpeaks || bothLit,
                        page.mode == kPageRightSpeaks || bothLit);
  if (page.mode == kPageLevelUp) {
    // Its result does not matter here: a failure shows again at the next present.
    RunLevelUpScreen(player);
    if (!SkipToNextPage(file)) return PageEnd::kScriptOver;
    return PresentFrame() == 0 ? PageEnd::kNextPage : PageEnd::kFailed;
  }
  ReadDialogueRows(file, &page);
  DrawDialogueWindow(page, kStoryWindowOpacity);
  if (PresentFrame() == 0) WaitForPageTurn();
  if (IsFileAtEnd(file)) return PageEnd::kScriptOver;
  return PresentFrame() == 0 ? PageEnd::kNextPage : PageEnd::kFailed;
}

// Plays the script's pages: 1 at its end, 0 on a platform failure.
int32_t PlayPages(PlayerState* player, int file, int background) {
  // A missing or empty script has nothing to show.
  if (IsFileAtEnd(file)) return 1;
  if (PresentFrame() != 0) return 0;
  for (;;) {
    switch (PlayPage(player, file, background)) {
      case PageEnd::kNextPage:
        break;
      case PageEnd::kScriptOver:
        return 1;
      case PageEnd::kFailed:
        return 0;
    }
  }
}

}  // namespace

int32_t PlayStoryScene(PlayerState* player) {
  // The game's own end for a story it does not have: silently, before anything is drawn.
  if (stageNumber < 0 || stageNumber >= kStoryCount) ExitProgram(0);
  const Story& story = kStories[stageNumber];
  const int file = OpenReadFile(ContentPath(story.script).c_str(), 0);
  // Kept by the platform until it shuts down; a missing picture draws as nothing.
  const int background = LoadImageFromFile(ContentPath(story.background).c_str(), 0);
  if (stageNumber == kFirstSkillStory) GrantFirstSkill(player);
  const int32_t result = PlayPages(player, file, background);
  CloseReadFile(file);
  if (result == 1) {
    sceneId = story.nextScene;
    stageNumber = story.nextStage;
  }
  return result;
}
