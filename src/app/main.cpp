// The desktop program: the game on its window.
#include "app/scene_loop.h"
#include "stage/player.h"

int main() {
  static PlayerState player;
  return RunProgram(&player);
}
