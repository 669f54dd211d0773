// SPDX-License-Identifier: MIT
#include "vcl/forms/application.h"

#include "vcl/controls/object.h"
#include "vcl/forms/desktop_probe.h"
#include "vcl/forms/form.h"
#include "vcl/forms/form_accessible.h"
#include "vcl/forms/start_notices.h"
#include "vcl/raster/font_face.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>

#include <cctype>
#include <cstdio>
#include <utility>

namespace vcl {

// The application lives as long as the process: the exit handlers never
// destroy it. Qt ends a program whose X connection broke with exit(1) from
// inside the message loop, and by the time the exit handlers run Qt's own
// state is gone: a form's widgets destroyed then would crash. An ordinary end
// takes the forms and Qt down in Run().
TApplication* Application = new TApplication;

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

// The application's icon, which its windows take, is the program's MAINICON
// resource (a PNG) where the program carries one, with its renderings at the
// icon theme's larger sizes (MAINICON-48, ...) that it has, so that a desktop
// never has to enlarge the small one. Each is read as a PNG without
// asking the image-format plugins or the MIME database what it is: that costs
// a load of every plugin at start-up. (Listing the resources to find them
// would cost half a megabyte of peak memory.)
void UseMainIcon()
{
    QIcon icon;
    for (const char* name :
        { ":/MAINICON", ":/MAINICON-48", ":/MAINICON-64", ":/MAINICON-128", ":/MAINICON-256" }) {
        const QString path = QString::fromLatin1(name);
        if (!QFile::exists(path))  // a reader of a missing file writes to the standard error
            continue;
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

}  // namespace

// The translators go with the application, not with the exit handlers.
void UseTranslations(const std::string& language)
{
    QCoreApplication* application = QCoreApplication::instance();
    const QString name = QStringLiteral("vcl-translations");
    if (!application)
        return;
    for (QTranslator* earlier :
        application->findChildren<QTranslator*>(name, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    const QString code = QString::fromStdString(language);
    QLocale::setDefault(QLocale(code));
    const std::pair<QString, QString> files[] = {
        { QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath) },
        { code, QStringLiteral(":/translations") },
    };
    for (const auto& [file, folder] : files) {
        auto* translator = new QTranslator(application);
        translator->setObjectName(name);
        if (translator->load(file, folder))
            QCoreApplication::installTranslator(translator);
    }
}

bool TApplication::Initialize()
{
    const DesktopProbe desktop;
    if (!desktop.Available()) {
        std::fprintf(stderr, "%s\n", desktop.Why().c_str());
        return false;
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
    desktopFont_ = QApplication::font();
    QApplication::setFont(ResolveFontFace(TFont()).font);
    UseClassicStyle();
    UseMainIcon();
    UseFormAccessibility();
    return true;
}

void TApplication::AddForm(TForm* form)
{
    forms_.emplace_back(form);
    if (!mainForm_) {
        mainForm_ = form;
        form->MakeMainWindow();
        if (desktopFont_)
            QApplication::setFont(*desktopFont_);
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
    desktopFont_.reset();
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
