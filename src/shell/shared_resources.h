// The pictures and sounds that several scenes share, loaded once at start.
#pragma once

extern int messageWindowGraph;
// Indexed by portrait id minus one; portraitOffsetY holds each one's matching vertical shift.
extern int portraitGraph[16];
extern int portraitOffsetY[16];
extern int clearGlyphs[7];

extern int soundDeath;
extern int soundFallDeath;
extern int soundStageClear;
extern int soundSaved;
extern int soundEnemyHit;
extern int soundFire01;
extern int soundIce05;
extern int soundPlayerHurt;
extern int soundSword2;
extern int soundSe02;
extern int soundEnemyContact;
extern int soundStatus5;
extern int soundDecide4;
extern int soundQuiz1;
extern int soundQuiz2;
extern int soundExplosion;
extern int soundStatus1;

// Six tracks in the order of kMusicFiles in LoadSharedResources.
extern int musicHandles[6];

// Fills every handle above.
void LoadSharedResources();
