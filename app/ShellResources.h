// The shell's own resources: the main frame's menu, accelerators, toolbar, the strings of the
// document template, the status panes and the commands, the program and tree icons, and the
// About box. RegisterProgramResources calls this once at start-up; a shell test calls it too.
#pragma once

void RegisterShellResources();
