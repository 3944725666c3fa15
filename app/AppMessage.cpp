/*
 * Keeps the two installable callbacks as function-local statics, built on first use. Each request
 * goes to whichever callback is installed. Each setter swaps its callback in and hands back the
 * old one.
 */
#include "app/AppMessage.h"

#include <cstdio>
#include <utility>

namespace {

AppMessageHandler& MessageHandler()
{
    static AppMessageHandler handler;
    return handler;
}

AppNewDocumentHandler& NewDocumentHandler()
{
    static AppNewDocumentHandler handler;
    return handler;
}

int DefaultAnswer(UINT type)
{
    // Only the low four button bits choose the default and icon bits are ignored, so kAppMsgYesNo
    // | kAppMsgIconQuestion (0x24) still answers No.
    switch (type & 0x0F) {
    case kAppMsgYesNo: return kAppAnswerNo;
    case kAppMsgYesNoCancel: return kAppAnswerCancel;
    default: return kAppAnswerOk;
    }
}

}  // namespace

int AppMessageBox(const CString& text, UINT type)
{
    if (MessageHandler())
        return MessageHandler()(text, type);
    std::fprintf(stderr, "%s\n", text.ToUtf8().c_str());
    return DefaultAnswer(type);
}

void AppRequestNewDocument()
{
    // With no handler installed the request is dropped silently.
    if (NewDocumentHandler())
        NewDocumentHandler()();
}

AppMessageHandler SetAppMessageHandler(AppMessageHandler handler)
{
    return std::exchange(MessageHandler(), std::move(handler));
}

AppNewDocumentHandler SetAppNewDocumentHandler(AppNewDocumentHandler handler)
{
    return std::exchange(NewDocumentHandler(), std::move(handler));
}
