// SPDX-License-Identifier: MIT
#include "vcl/dialogs/message_box.h"

#include "vcl/controls/clipboard.h"
#include "vcl/forms/application.h"
#include "vcl/forms/form.h"

#include <QMessageBox>
#include <QShortcut>

namespace vcl {

void ShowErrorMessage(TForm* owner, const std::string& message)
{
    const TForm* main = Application->MainForm();
    const std::string caption = main ? main->Caption() : Application->Title();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
        QString::fromStdString(message), QMessageBox::Ok, owner ? owner->Window() : nullptr);
    // Qt's box copies its text by Ctrl+C on Windows only; here on every
    // desktop, for a report of what went wrong.
    const QShortcut copy(QKeySequence::Copy, &box);
    QObject::connect(
        &copy, &QShortcut::activated, &box, [&message] { Clipboard()->SetAsText(message); });
    box.exec();
}

}  // namespace vcl
