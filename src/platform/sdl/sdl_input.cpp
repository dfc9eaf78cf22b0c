// The desktop backend's input: the keyboard by scan code (so Z, X, C sit where they are on any
// layout) and the first gamepad through SDL's game-controller mapping, merged into the game's bits.
#include <SDL.h>

#include "platform.h"
#include "sdl_backend.h"

namespace {

SDL_GameController* pad = nullptr;
SDL_JoystickID padId = -1;
// The keys held, by scan code, as the window's key events report them.
bool keysDown[SDL_NUM_SCANCODES] = {};

// Each fed key, with its numeric-keypad twin where it has one.
struct KeyBinding {
  int bit;
  SDL_Scancode key;
  SDL_Scancode keypad;
};
const KeyBinding kKeyBindings[] = {
    {kInputDown, SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2},   {kInputLeft, SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4},
    {kInputRight, SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6}, {kInputUp, SDL_SCANCODE_UP, SDL_SCANCODE_KP_8},
    {kInputZ, SDL_SCANCODE_Z, SDL_SCANCODE_UNKNOWN},      {kInputX, SDL_SCANCODE_X, SDL_SCANCODE_UNKNOWN},
    {kInputC, SDL_SCANCODE_C, SDL_SCANCODE_UNKNOWN},      {kInputA, SDL_SCANCODE_A, SDL_SCANCODE_UNKNOWN},
    {kInputS, SDL_SCANCODE_S, SDL_SCANCODE_UNKNOWN},      {kInputD, SDL_SCANCODE_D, SDL_SCANCODE_UNKNOWN},
    {kInputQ, SDL_SCANCODE_Q, SDL_SCANCODE_UNKNOWN},
};

// The gamepad, by the positions of SDL's standard layout: the d-pad as the arrows; the bottom,
// right and left face buttons (A, B, X) as buttons 1 to 3, that is Z (jump, confirm), X (claw,
// back) and C (skill); the top face button (Y) as button 4, A; Start as button 5, S (pause); the
// left and right shoulders as buttons 6 and 7, D and Q.
struct PadBinding {
  int bit;
  SDL_GameControllerButton button;
};
const PadBinding kPadBindings[] = {
    {kInputDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {kInputLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {kInputRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {kInputUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {kInputZ, SDL_CONTROLLER_BUTTON_A},
    {kInputX, SDL_CONTROLLER_BUTTON_B},
    {kInputC, SDL_CONTROLLER_BUTTON_X},
    {kInputA, SDL_CONTROLLER_BUTTON_Y},
    {kInputS, SDL_CONTROLLER_BUTTON_START},
    {kInputD, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {kInputQ, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
};
// The left stick counts as an arrow past a third of its travel.
constexpr int kStickDeadZone = 32767 / 3;

// The game's key codes (DirectInput scan codes) of the keys it can ask for one by one.
struct KeyCode {
  int code;
  SDL_Scancode key;
};
const KeyCode kKeyCodes[] = {
    {0x01, SDL_SCANCODE_ESCAPE}, {0x10, SDL_SCANCODE_Q},     {0x11, SDL_SCANCODE_W},
    {0x1C, SDL_SCANCODE_RETURN}, {0x1E, SDL_SCANCODE_A},     {0x1F, SDL_SCANCODE_S},
    {0x20, SDL_SCANCODE_D},      {0x2C, SDL_SCANCODE_Z},     {0x2D, SDL_SCANCODE_X},
    {0x2E, SDL_SCANCODE_C},      {0x39, SDL_SCANCODE_SPACE}, {0x48, SDL_SCANCODE_KP_8},
    {0x4B, SDL_SCANCODE_KP_4},   {0x4D, SDL_SCANCODE_KP_6},  {0x50, SDL_SCANCODE_KP_2},
    {0xC8, SDL_SCANCODE_UP},     {0xCB, SDL_SCANCODE_LEFT},  {0xCD, SDL_SCANCODE_RIGHT},
    {0xD0, SDL_SCANCODE_DOWN},
};

bool ScancodeDown(SDL_Scancode key) {
  return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && keysDown[key];
}

int ReadKeyboardBits() {
  int bits = 0;
  for (const KeyBinding& binding : kKeyBindings)
    if (ScancodeDown(binding.key) || ScancodeDown(binding.keypad)) bits |= binding.bit;
  return bits;
}

int ReadPadBits() {
  if (!pad) return 0;
  int bits = 0;
  for (const PadBinding& binding : kPadBindings)
    if (SDL_GameControllerGetButton(pad, binding.button)) bits |= binding.bit;
  const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  if (x < -kStickDeadZone) bits |= kInputLeft;
  if (x > kStickDeadZone) bits |= kInputRight;
  if (y < -kStickDeadZone) bits |= kInputUp;
  if (y > kStickDeadZone) bits |= kInputDown;
  return bits;
}

}  // namespace

void OpenFirstController() {
  if (pad || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (!SDL_IsGameController(index)) continue;
    pad = SDL_GameControllerOpen(index);
    if (pad) {
      padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      return;
    }
  }
}

void CloseController() {
  if (pad) SDL_GameControllerClose(pad);
  pad = nullptr;
  padId = -1;
}

void HandleKeyEvent(const SDL_Event& event) {
  const SDL_Scancode key = event.key.keysym.scancode;
  if (key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES) keysDown[key] = event.type == SDL_KEYDOWN;
}

// A key let go while another window has the focus sends nothing to this one, so losing the focus
// lets go of every key; keys still held when it returns are reported down again.
void ReleaseAllKeys() {
  for (bool& down : keysDown) down = false;
}

// A gamepad plugged in while none is open becomes the game's; when the game's one is pulled out,
// the next one still connected takes its place.
void HandleControllerEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    OpenFirstController();
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && pad && event.cdevice.which == padId) {
    CloseController();
    OpenFirstController();
  }
}

// type 0x1001: the keyboard (0x1000) merged with pad 1 (0x0001), the only pad there is.
int ReadInputBits(int type) {
  int bits = 0;
  if (type & 0x1000) bits |= ReadKeyboardBits();
  if (type & 0x0001) bits |= ReadPadBits();
  return bits;
}

int IsKeyDown(int keyCode) {
  for (const KeyCode& entry : kKeyCodes)
    if (entry.code == keyCode) return ScancodeDown(entry.key) ? 1 : 0;
  return 0;
}
