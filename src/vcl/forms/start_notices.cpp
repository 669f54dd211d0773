// SPDX-License-Identifier: MIT
#include "vcl/forms/start_notices.h"

#include <QString>

#include <cstdio>

namespace vcl {
namespace {

// Puts a message handler in front of the one that was installed, drops a single known warning and
// hands other messages to the handler kept here, which the destructor puts back.
QtMessageHandler previous = nullptr;

void FilterStartNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (IsRuntimeDirNotice(type, message))
        return;
    if (previous) {
        previous(type, context, message);
        return;
    }
    // The pointer is still null for a message that arrives after the installing but before the
    // constructor's assignment.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

bool IsRuntimeDirNotice(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg
        && message.startsWith(
            QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "));
}

StartNoticeFilter::StartNoticeFilter() { previous = qInstallMessageHandler(FilterStartNotices); }

StartNoticeFilter::~StartNoticeFilter() { qInstallMessageHandler(previous); }

}  // namespace vcl
