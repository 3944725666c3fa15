// Messages of the file writers (DXF files, the report file, the figure canvas).
//
// The writers have no window of their own; what they tell the user goes through this one
// function, so the application can route it into its message boxes and tests can record it.
#pragma once

#include "framework/core/Types.h"

// Receives the text of one message (CP932), shown with an OK button and no icon.
typedef void (*WriterMessageSink)(LPCTSTR text);

// Shows one message through the installed sink; without a sink it goes to standard error.
void WriterMessageBox(LPCTSTR text);

// Installs a sink (nullptr restores the default) and returns the one it replaced.
WriterMessageSink SetWriterMessageSink(WriterMessageSink sink);
