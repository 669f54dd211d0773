// SPDX-License-Identifier: MIT
// Writes what the windows show of a formula as 8-bit grey PGM pictures, for
// book_measures_test.py to measure:
//   book_pixels <folder> <ch|th> <n>
// gives <folder>/view.pgm, the enlarged view's formula at scale 4 in a
// 1920 x 1080 view, grabbed from the window; picture-1.pgm and picture-2.pgm,
// the picture the main window's menu copies on a screen of ratio 1 and 2;
// and view-picture.pgm, the one the view's menu copies at its scale.
#include "offscreen_widgets.h"
#include "ui/form1.h"
#include "ui/startup.h"
#include "ui/view_form.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr double kViewScale = 4;

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool Write(const QImage& image, const std::string& path)
{
    if (image.isNull()
        || !image.convertToFormat(QImage::Format_Grayscale8)
                .save(QString::fromStdString(path), "PGM")) {
        std::fprintf(stderr, "book_pixels: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

QImage CopiedPicture(vcl::TMenuItem* item)
{
    QApplication::clipboard()->clear();
    item->Click();
    // The PNG's own bytes, as a program that pastes it reads them.
    return QImage::fromData(QApplication::clipboard()->mimeData()->data("image/png"), "PNG");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || (std::strcmp(argv[2], "ch") != 0 && std::strcmp(argv[2], "th") != 0)) {
        std::fprintf(stderr, "usage: book_pixels <folder> <ch|th> <n>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const auto app = StartOffscreenWidgets("book_pixels");
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    PrepareMainForm(Form1);
    Form1->Show();
    Settle();
    Form1->Edit1->SetText(argv[3]);
    if (argv[2][0] == 'c')
        Form1->Button1Click(Form1->Button1);
    else
        Form1->Button3Click(Form1->Button3);

    bool written = true;
    for (const double ratio : { 1.0, 2.0 }) {
        Form1->PixelRatioSeen(ratio);
        written &= Write(CopiedPicture(Form1->CopyPicture1),
            folder + "/picture-" + std::to_string(int(ratio)) + ".pgm");
    }
    Form1->PixelRatioSeen(1.0);

    Form1->ShowLarge1->Click();
    TViewForm* view = Form1->View();
    if (!view) {
        std::fprintf(stderr, "book_pixels: the view did not open\n");
        return 1;
    }
    view->Window()->resize(1920, 1080);
    Settle();
    for (int steps = 0; view->Scale() != kViewScale && steps < 16; ++steps) {
        (view->Scale() < kViewScale ? view->ZoomIn1 : view->ZoomOut1)->Click();
        Settle();
    }
    if (view->Scale() != kViewScale) {
        std::fprintf(stderr, "book_pixels: the view has no scale %g\n", kViewScale);
        return 1;
    }
    written &= Write(view->ZoomView1->Widget()->grab().toImage(), folder + "/view.pgm");
    written &= Write(CopiedPicture(view->CopyPicture1), folder + "/view-picture.pgm");
    view->Close();
    Form1 = nullptr;
    return written ? 0 : 1;
}
