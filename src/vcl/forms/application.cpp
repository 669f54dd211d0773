// SPDX-License-Identifier: MIT
#include "vcl/forms/application.h"

#include "vcl/controls/object.h"
#include "vcl/forms/desktop_probe.h"
#include "vcl/forms/form.h"
#include "vcl/forms/form_accessible.h"
#include "vcl/forms/start_notices.h"
#include "vcl/raster/font_face.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace vcl {

namespace {
TApplication theApplication;
}
TApplication* Application = &theApplication;

TApplication::TApplication()
{
    SetHandlerErrorSink([this](const std::string& message) { ShowException(message); });
}
TApplication::~TApplication() = default;

std::string TitleFromFileName(const std::string& fileName)
{
    std::string title = fileName.substr(0, fileName.find('.'));
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

void UseClassicStyle()
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
}

namespace {

std::optional<QFont> desktopFont;  // the application's font as the desktop set it

// The application's icon, which its windows take, is the program's MAINICON
// resource (a PNG) where the program carries one. It is read as a PNG without
// asking the image-format plugins or the MIME database what it is: that costs
// a load of every plugin at start-up.
void UseMainIcon()
{
    QImageReader reader(QStringLiteral(":/MAINICON"), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage icon = reader.read();
    if (!icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

}  // namespace

void UseQtTranslations()
{
    static QTranslator translator;
    if (translator.isEmpty()
        && translator.load(
            QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

void TApplication::Initialize()
{
    const DesktopProbe desktop;
    if (!desktop.Available()) {
        std::fprintf(stderr, "%s\n", desktop.Why().c_str());
        std::exit(1);
    }
    // The window scales with the desktop as every Qt program's does (Xft.dpi,
    // Qt's own variables); the drawing areas draw at the screen's resolution.
    // The command line is not read: Qt is given the program's name alone, and
    // the title comes from the executable's real file name.
    static char programName[] = "kestrin2009";
    static char* argv[] = { programName, nullptr };
    static int argc = 1;
    {
        const StartNoticeFilter quietStart;
        qt_ = std::make_unique<QApplication>(argc, argv);
    }
    title_ = TitleFromFileName(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());
    // Controls are made in the application's font and then given their own.
    // Made in the face most of them take, a line edit lays out its text once,
    // without first loading the desktop's font for it. The desktop's font is
    // back for everything else (menus, message boxes) once the main form is
    // made.
    desktopFont = QApplication::font();
    QApplication::setFont(ResolveFontFace(TFont()).font);
    UseClassicStyle();
    UseMainIcon();
    UseQtTranslations();
    UseFormAccessibility();
}

void TApplication::AddForm(TForm* form)
{
    forms_.emplace_back(form);
    if (!mainForm_) {
        mainForm_ = form;
        if (desktopFont)
            QApplication::setFont(*desktopFont);
    }
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    QApplication::exec();
    forms_.clear();
    mainForm_ = nullptr;
    // Qt 6.4's Wayland platform, when torn down, now and then waits forever
    // for its event thread, which sits reading from a compositor that has
    // nothing more to send. Nothing is left to save here, so on Wayland the
    // platform goes with the process instead.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        static_cast<void>(qt_.release());
    else
        qt_.reset();
}

void TApplication::ShowException(const std::string& message)
{
    if (OnException) {
        OnException(message);
        return;
    }
    QMessageBox::critical(nullptr, QString::fromStdString(title_), QString::fromStdString(message));
}

}  // namespace vcl
