// The templates of every dialog in this folder. Each dialog's template lies beside the dialog
// (`const AfxDialogTemplate g_<Name>Template` in its own file, declared in its header) and joins
// the list of DialogTemplates.cpp, so that one explicit call registers them all: the program
// makes it at start-up, and a page test makes it before it opens its page.
#pragma once

void RegisterDialogTemplates();
