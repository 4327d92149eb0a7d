#pragma once

// Tells the shell about every program of this build: what each one opens first, and whatever
// each needs ready before its first window. Safe to call more than once.
void RegisterAllPrograms();
