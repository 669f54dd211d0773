// SPDX-License-Identifier: MIT
// The enlarged view for a lesson: the main window driven from its items, a
// press with an empty entry shown as nothing, and its formula saved.
#include "form_fixture.h"

#include "ui/view_form.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

#include <string>

namespace {

using namespace vcl;

class ViewLessonTest : public MainFormTest {
protected:
    TViewForm* Open(TButton* button, const char* n)
    {
        Form1->Edit1->SetText(n);
        Click(button);
        Form1->ShowLarge1->Click();
        return Form1->View();
    }
};

// State: th(5x) in the view. Action: each of its driving items in turn.
// Expected: the main window pressed with the n typed into its entry, kept
// within 1..20, and the view following; the item's shortcut is the key.
TEST_F(ViewLessonTest, ItsItemsPressInTheMainWindow)
{
    Show();
    TViewForm* view = Open(Form1->Button3, "5");
    ASSERT_NE(view, nullptr);
    const DrivingItems& items = view->Driving;
    EXPECT_EQ(ShortCutToText(items.nextN->ShortCut()), "Ctrl+Right");
    EXPECT_EQ(ShortCutToText(items.functions[3]->ShortCut()), "Ctrl+4");
    struct Step {
        TMenuItem* item;
        int times;
        const char* entry;
        const char* caption;
    };
    const Step steps[] = {
        { items.nextN, 1, "6", "th(6x)" },
        { items.previousN, 2, "4", "th(4x)" },
        { items.functions[0], 1, "4", "ch(4x)" },
        { items.functions[3], 1, "4", "cth(4x)" },
        { items.previousN, 5, "1", "cth(x)" },
        { items.nextN, 25, "20", "cth(20x)" },
        { items.functions[1], 1, "20", "sh(20x)" },
    };
    for (const Step& step : steps) {
        for (int i = 0; i < step.times; ++i)
            step.item->Click();
        Followed();
        EXPECT_EQ(Form1->Edit1->Text(), step.entry) << step.caption;
        EXPECT_EQ(view->Caption(), std::string("Kestrin2009 — ") + step.caption);
    }
}

// State: the view open on th(2x). Action: a press of th with an empty entry,
// then n + 1 from the view. Expected: it says there is nothing to show,
// with its copy, print and save items off; n + 1 shows th(x) again.
TEST_F(ViewLessonTest, APressWithAnEmptyEntryShowsNothingToCopy)
{
    Show();
    TViewForm* view = Open(Form1->Button3, "2");
    ASSERT_NE(view, nullptr);
    ClearEntry();
    Click(Form1->Button3);
    EXPECT_EQ(view->Caption(), "Kestrin2009 — формула");
    QAccessibleInterface* formula
        = QAccessible::queryAccessibleInterface(view->ZoomView1->Widget());
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->text(QAccessible::Description).toStdString(), TViewForm::NothingToShow());
    for (TMenuItem* item : { view->CopyFormula1, view->CopyLatex1, view->CopyMathML1,
             view->CopyPicture1, view->Print1, view->SaveAs1 })
        EXPECT_FALSE(item->Enabled()) << item->Caption();
    const QImage shown = view->ZoomView1->Widget()->grab().toImage();
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ink += qGray(shown.pixel(x, y)) < 128;
    EXPECT_GT(ink, 100) << "the message is drawn";

    view->Driving.nextN->Click();
    Followed();
    EXPECT_EQ(view->Caption(), "Kestrin2009 — th(x)");
    EXPECT_TRUE(view->CopyFormula1->Enabled());
}

// State: th(3x) in the view. Action: saved as each type, and where it cannot
// be. Expected: the SVG is the copied picture's; a PDF and a PNG are made;
// a missing folder and a folder in the file's place are said, and nothing
// but the files saved is left in the folder.
TEST_F(ViewLessonTest, SavesEachTypeAndSaysWhyItCouldNot)
{
    Show();
    TViewForm* view = Open(Form1->Button3, "3");
    ASSERT_NE(view, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto path = [&](const char* name) { return folder.filePath(name).toStdString(); };
    EXPECT_EQ(view->SaveTo(path("f.pdf"), 0), "");
    EXPECT_EQ(view->SaveTo(path("f.svg"), 1), "");
    EXPECT_EQ(view->SaveTo(path("f.png"), 2), "");
    QFile pdf(folder.filePath("f.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    QFile svg(folder.filePath("f.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    view->CopyPicture1->Click();
    EXPECT_EQ(svg.readAll(), QApplication::clipboard()->mimeData()->data("image/svg+xml"));
    EXPECT_EQ(QImage(folder.filePath("f.png")).width(),
        int(view->Shown().width * view->Scale() * view->PixelRatio()));

    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.pdf"));
    const std::string missing = QDir::toNativeSeparators(folder.filePath("gone")).toStdString();
    EXPECT_EQ(view->SaveTo(missing + "/f.pdf", 0), "папки «" + missing + "» нет");
    EXPECT_EQ(view->SaveTo(path("taken.pdf"), 0),
        "«" + QDir::toNativeSeparators(folder.filePath("taken.pdf")).toStdString() + "» — папка");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
        QStringList({ "f.pdf", "f.png", "f.svg", "taken.pdf" }));
}

}  // namespace
