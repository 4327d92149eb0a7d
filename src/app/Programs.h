#pragma once

// Tells the shell and the journal about every program of this build: for the shell, each
// program's first window, its windows in closing order and where its first window sits; for the
// journal, each program's title and how its kept readings are summed up, described, printed and
// shown again. Then the journal itself. Safe to call more than once.
//
// A new program adds one Register... function in Programs.cpp; the shell and the journal include
// no program header.
void RegisterAllPrograms();
