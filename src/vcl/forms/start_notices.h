// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace vcl {

// While it lives, drops the one notice Qt gives at every start where the
// session set no XDG_RUNTIME_DIR: Qt then makes and uses a private folder of
// its own, and nothing works differently. Every other message goes on as
// before, and Qt's complaints about that folder (wrong owner, wrong
// permissions, not creatable) are real errors and go on too.
class StartNoticeFilter {
public:
    StartNoticeFilter();
    ~StartNoticeFilter();
    StartNoticeFilter(const StartNoticeFilter&) = delete;
    StartNoticeFilter& operator=(const StartNoticeFilter&) = delete;
};

// Whether a message is that notice.
bool IsRuntimeDirNotice(QtMsgType type, const QString& message);

}  // namespace vcl
