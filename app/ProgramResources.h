// Registers every resource of the program with the framework: the shell's own (menus, toolbar,
// accelerators, strings, images) and the templates of every dialog. The program calls it once
// at start-up, before its first window; a test that opens the program's windows calls it too.
#pragma once

void RegisterProgramResources();
