/*
 * Routes writer messages to the sink held in a file-level pointer. Without one, the text is
 * converted from CP932 to UTF-8 and printed on standard error.
 */
#include "dxf/WriterMessage.h"

#include <cstdio>

#include "framework/core/Cp932.h"

namespace {

void StandardErrorSink(LPCTSTR text)
{
    std::fprintf(stderr, "%s\n", cp932::ToUtf8Lossy(text ? text : "").c_str());
}

WriterMessageSink g_sink = nullptr;

}  // namespace

void WriterMessageBox(LPCTSTR text)
{
    (g_sink ? g_sink : StandardErrorSink)(text ? text : "");
}

WriterMessageSink SetWriterMessageSink(WriterMessageSink sink)
{
    WriterMessageSink previous = g_sink;
    g_sink = sink;
    return previous;
}
