// SPDX-License-Identifier: MIT
// The formula copied out of the window: the formula area's menu, Ctrl+C, and
// the picture of the whole formula.
#include "form_fixture.h"

#include "engine/shown_formula.h"
#include "notation/formula_notation.h"
#include "odf/formula_package.h"
#include "render/formula_renderer.h"
#include "render/shown_formula.h"
#include "ui/form1_areas.h"
#include "ui/formula_menu.h"
#include "ui/formula_picture.h"
#include "vcl/controls/clipboard.h"
#include "vcl/controls/menus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace vcl;

QString ClipboardText() { return QApplication::clipboard()->text(); }

// A right click at (x, y) of the formula area, as the window system reports it.
void RightClickFormulaArea(int x = 100, int y = 50)
{
    QWidget* client = Form1->ClientWidget();
    const QPoint at(kFormulaArea.left + x, kFormulaArea.top + y);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
    QApplication::sendEvent(client, &event);
}

bool MenuOpen() { return Form1->PopupMenu1->Menu()->isVisible(); }

void CloseMenu() { Form1->PopupMenu1->Menu()->hide(); }

// What the clipboard offers, as MIME types, the picture's PNG as image/png
// (on Windows Qt's bitmap of the image beside it left out).
std::set<std::string> ClipboardFormats()
{
    std::set<std::string> formats;
    for (const QString& format : QApplication::clipboard()->mimeData()->formats()) {
        if (format != "application/x-qt-image")
            formats.insert(format == PngFormat() ? "image/png" : format.toStdString());
    }
    return formats;
}

// State: the window as it starts, the cover over the formula area.
// Action: the menu looked at; a right click on the area, Ctrl+C on the
// focused button and each item chosen; then a press of th and the same.
// Expected: the menu holds the rows in order, each with its caption, the
// first of its shortcuts shown and a line before it where the row says; no
// menu and the clipboard as it was under the cover, the items that need the
// formula disabled; then the menu with every item enabled.
TEST_F(MainFormTest, TheMenuIsTheTableAndOpensOnceTheCoverIsGone)
{
    Show();
    QApplication::clipboard()->setText("as it was");
    TPopupMenu* menu = Form1->PopupMenu1;
    ASSERT_EQ(Form1->Image1->PopupMenu(), menu);
    const auto rows = FormulaMenu();
    ASSERT_EQ(menu->Count(), int(rows.size()));
    const QList<QAction*> shown = menu->Menu()->actions();
    qsizetype at = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const bool lineBefore = at < shown.size() && shown[at]->isSeparator();
        EXPECT_EQ(lineBefore, rows[i].separatorBefore);
        at += lineBefore;
        ASSERT_LT(at, shown.size());
        EXPECT_EQ(shown[at], menu->Items(int(i))->Action());
        EXPECT_EQ(shown[at]->text().toStdString(), rows[i].caption);
        const QString first = rows[i].shortCuts.empty() ? "" : rows[i].shortCuts[0];
        EXPECT_EQ(shown[at]->shortcut().toString(), first);
        if (rows[i].field) {
            EXPECT_EQ(Form1->*rows[i].field, menu->Items(int(i)));
        }
        ++at;
    }
    EXPECT_EQ(at, shown.size());

    RightClickFormulaArea();
    EXPECT_FALSE(MenuOpen());
    Form1->Button4->Widget()->setFocus();
    QTest::keyClick(Form1->Button4->Widget(), Qt::Key_C, Qt::ControlModifier);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(menu->Items(int(i))->Enabled(), !rows[i].needsFormula) << rows[i].name;
        if (rows[i].needsFormula)
            menu->Items(int(i))->Click();
    }
    EXPECT_EQ(ClipboardText(), "as it was");

    Click(Form1->Button3);
    RightClickFormulaArea();
    EXPECT_TRUE(MenuOpen());
    EXPECT_EQ(Form1->PopupMenu1->PopupComponent(), Form1->Image1);
    for (int i = 0; i < menu->Count(); ++i)
        EXPECT_TRUE(menu->Items(i)->Enabled()) << rows[std::size_t(i)].name;
    CloseMenu();
}

// State: an empty entry. Action: each button pressed, then Ctrl+C on the
// focused button and each copy item chosen; then n = 3 and th pressed.
// Expected: the blank formula on show, but the copy items disabled, as under
// the cover, and the clipboard as it was (the items that open a window
// enabled); then every item enabled.
TEST_F(MainFormTest, AnEmptyEntryLeavesNothingToCopy)
{
    Show();
    QApplication::clipboard()->setText("as it was");
    const auto rows = FormulaMenu();
    Form1->Edit1->SetText("");
    for (TButton* button : { Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4 }) {
        SCOPED_TRACE(button->Caption());
        Click(button);
        button->Widget()->setFocus();
        QTest::keyClick(button->Widget(), Qt::Key_C, Qt::ControlModifier);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            TMenuItem* item = Form1->PopupMenu1->Items(int(i));
            const bool copies = !rows[i].formats.empty();
            EXPECT_EQ(item->Enabled(), !copies) << rows[i].name;
            if (copies)
                item->Click();
        }
        EXPECT_EQ(ClipboardText(), "as it was");
    }
    Form1->Edit1->SetText("3");
    Click(Form1->Button3);
    for (int i = 0; i < Form1->PopupMenu1->Count(); ++i)
        EXPECT_TRUE(Form1->PopupMenu1->Items(i)->Enabled()) << rows[std::size_t(i)].name;
}

// State: th pressed with n = 2, then the entry changed to 5 and the formula
// scrolled to 50. Action: each copy item chosen. Expected: each offers
// exactly the formats of its row, a text the same in each (LibreOffice's
// formula object made of it); and each form of
// the whole th(2x) on the clipboard.
TEST_F(MainFormTest, EachItemCopiesTheWholeFormulaOfTheLastPress)
{
    Show();
    Form1->Edit1->SetText("2");
    Click(Form1->Button3);
    Form1->Edit1->SetText("5");
    Form1->ScrollBar1->SetPosition(50);

    for (std::size_t i = 0; i < FormulaMenu().size(); ++i) {
        const FormulaMenuRow& row = FormulaMenu()[i];
        if (row.formats.empty())
            continue;
        SCOPED_TRACE(row.name);
        QApplication::clipboard()->clear();
        Form1->PopupMenu1->Items(int(i))->Click();
        std::set<std::string> offered;
        for (const char* format : row.formats)
            offered.insert(PlatformFormat(format).toStdString());
        EXPECT_EQ(ClipboardFormats(), offered);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        for (const char* rowFormat : row.formats) {
            const QString format = PlatformFormat(rowFormat);
            if (std::string_view(rowFormat).starts_with("image/"))
                continue;
            // LibreOffice's formula object is made of th(2x)'s MathML, its
            // names as text.
            if (rowFormat == std::string(odf::kEmbedSourceFormat)) {
                const engine::ShownFormula th2
                    = engine::Expand(engine::Function::Th, 2, engine::kRussianNaming);
                ASSERT_EQ(data->data(row.formats[0]).toStdString(), notation::MathML(th2));
                EXPECT_EQ(data->data(format).toStdString(),
                    odf::FormulaPackage(notation::OfficeMathML(th2)));
            } else if (rowFormat == std::string(odf::kObjectDescriptorFormat)) {
                EXPECT_EQ(data->data(format).toStdString(), odf::FormulaObjectDescriptor());
            } else if (rowFormat == std::string_view("text/html")) {
                EXPECT_EQ(data->data(format).toStdString(),
                    notation::HtmlDocument(data->data(row.formats[0]).toStdString()));
            } else {
                EXPECT_EQ(data->data(format), data->data(row.formats[0])) << rowFormat;
            }
        }
    }

    Form1->CopyFormula1->Click();
    EXPECT_EQ(ClipboardText().toStdString(), "th(2x) = (2·th x) / (1 + th²x)");
    Form1->CopyLatex1->Click();
    EXPECT_EQ(ClipboardText().toStdString(),
        "\\operatorname{th}(2x) = \\frac{2\\operatorname{th}x}{1+\\operatorname{th}^{2}x}");
    Form1->CopyMathML1->Click();
    const QByteArray mathml = QApplication::clipboard()->mimeData()->data("application/mathml+xml");
    EXPECT_TRUE(mathml.startsWith("<math xmlns=\"http://www.w3.org/1998/Math/MathML\""));
    EXPECT_TRUE(mathml.contains("<mfrac>"));
}

// State: th pressed. Action: each shortcut of each row pressed with the
// focus on each control of the window. Expected: it runs its item from
// every control, but for the desktop's copy keys (Ctrl+C, Ctrl+Insert) in
// the entry, which copy the entry's own selection.
TEST_F(MainFormTest, EveryShortcutRunsItsItemFromEveryControl)
{
    Show();
    Click(Form1->Button3);
    const std::initializer_list<TWinControl*> controls = { Form1->Edit1, Form1->Button1,
        Form1->Button2, Form1->Button3, Form1->Button4, Form1->ScrollBar1 };
    for (std::size_t i = 0; i < FormulaMenu().size(); ++i) {
        const FormulaMenuRow& row = FormulaMenu()[i];
        TMenuItem* item = Form1->PopupMenu1->Items(int(i));
        int runs = 0;
        const TNotifyEvent handler = item->OnClick;
        item->OnClick = [&runs](TObject*) { ++runs; };
        for (const char* text : row.shortCuts) {
            const auto key = QKeyCombination::fromCombined(TextToShortCut(text));
            for (TWinControl* control : controls) {
                SCOPED_TRACE(testing::Message() << row.name << ", " << text << ", "
                                                << control->Widget()->metaObject()->className());
                const bool entrysOwn = control == Form1->Edit1
                    && QKeySequence::keyBindings(QKeySequence::Copy).contains(QKeySequence(key));
                runs = 0;
                control->Widget()->setFocus();
                QTest::keyClick(control->Widget(), key.key(), key.keyboardModifiers());
                EXPECT_EQ(runs, entrysOwn ? 0 : 1);
            }
        }
        item->OnClick = handler;
    }
}

// The menu key as the window system reports it: a request for a menu from
// the keyboard, to the widget with the focus, at its middle.
void PressMenuKey(QWidget* focus)
{
    const QPoint at = focus->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &request);
}

#if !defined(_WIN32)
void PressShiftF10(QWidget* focus) { QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier); }
#endif

// State: the cover on, then th pressed. Action: the menu key and Shift+F10
// with the focus on each button, on the scroll bar and in the entry.
// Expected: nothing under the cover; then the formula area's menu, on the
// area, from every button and the scroll bar; the entry's own menu in the
// entry.
TEST_F(MainFormTest, TheMenuKeyOpensTheFormulaMenuFromTheButtonsAndTheScrollBar)
{
    Show();
    const std::initializer_list<TWinControl*> controls = { Form1->Button1, Form1->Button2,
        Form1->Button3, Form1->Button4, Form1->ScrollBar1, Form1->Edit1 };
    // Windows itself turns Shift+F10 into the menu key's request.
    const std::vector<std::pair<const char*, void (*)(QWidget*)>> keys
        = { { "menu key", PressMenuKey },
#if !defined(_WIN32)
              { "Shift+F10", PressShiftF10 },
#endif
          };
    for (const bool covered : { true, false }) {
        if (!covered)
            Click(Form1->Button3);
        for (TWinControl* control : controls) {
            for (const auto& [name, press] : keys) {
                SCOPED_TRACE(testing::Message() << control->Widget()->metaObject()->className()
                                                << ", " << name << ", covered " << covered);
                Form1->PopupMenu1->SetPopupComponent(nullptr);
                control->Widget()->setFocus();
                press(control->Widget());
                QWidget* popup = QApplication::activePopupWidget();
                const bool formulaMenu = control != Form1->Edit1 && !covered;
                EXPECT_EQ(MenuOpen(), formulaMenu);
                if (formulaMenu) {
                    EXPECT_EQ(Form1->PopupMenu1->PopupComponent(), Form1->Image1);
                    EXPECT_EQ(Form1->PopupMenu1->Menu()->pos(),
                        Form1->ClientWidget()->mapToGlobal(
                            QPoint(kFormulaArea.left, kFormulaArea.top)));
                }
                if (control == Form1->Edit1) {
                    EXPECT_NE(popup, nullptr) << "the entry's own menu";
                    EXPECT_NE(popup, Form1->PopupMenu1->Menu());
                }
                if (popup)
                    popup->close();
                CloseMenu();
            }
        }
    }
}

// State: ch pressed with n = 20. Action: Ctrl+C with the focus on a button,
// on the scroll bar, then in the entry with its text selected. Expected: the
// formula's line from the button and the scroll bar; the entry's own text
// from the entry.
TEST_F(MainFormTest, CtrlCCopiesTheFormulaExceptInTheEntry)
{
    Show();
    Form1->Edit1->SetText("20");
    Click(Form1->Button1);
    const std::string line = "ch(20x) = ch²⁰x + 190·ch¹⁸x·sh²x";
    for (TWinControl* control :
        std::initializer_list<TWinControl*> { Form1->Button2, Form1->ScrollBar1 }) {
        QApplication::clipboard()->setText("as it was");
        control->Widget()->setFocus();
        QTest::keyClick(control->Widget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(ClipboardText().toStdString().substr(0, line.size()), line);
    }
    QWidget* entry = Form1->Edit1->Widget();
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "20");
}

// State: ch(20x), th(20x) and th(x) on show, at 1x, 1.5x and 2x. Action:
// the picture copied. Expected: the whole formula with its left side, on one
// line, as the enlarged view draws it at scale 1, its size in layout pixels
// the same at every scale and its resolution the screen's (96 dots an inch
// times the ratio); beside it the same drawing as SVG, as large on a page,
// in the bitmap's device pixels, the glyphs as outlines rather than text.
TEST_F(MainFormTest, ThePictureIsTheWholeFormulaWithItsLeftSideAtTheScreensResolution)
{
    struct Case {
        void (TForm1::*press)(TObject*);
        const char* n;
        engine::ShownFormula formula;
    };
    const Case cases[] = {
        { &TForm1::Button1Click, "20",
            engine::Expand(engine::Function::Ch, 20, engine::kRussianNaming) },
        { &TForm1::Button3Click, "20",
            engine::Expand(engine::Function::Th, 20, engine::kRussianNaming) },
        { &TForm1::Button3Click, "1",
            engine::Expand(engine::Function::Th, 1, engine::kRussianNaming) },
    };
    std::map<const Case*, QSize> sizes;
    for (double ratio : { 1.0, 1.5, 2.0 }) {
        Form1->PixelRatioSeen(ratio);  // the window unshown, so that no paint says otherwise
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.formula.line << " " << c.n << ", " << ratio);
            Form1->Edit1->SetText(c.n);
            (Form1->*c.press)(Form1->Button1);
            Form1->CopyPicture1->Click();
            const QMimeData* data = QApplication::clipboard()->mimeData();
            const QImage picture = QImage::fromData(data->data(PngFormat()), "PNG");
            ASSERT_FALSE(picture.isNull());
#if defined(_WIN32)
            EXPECT_EQ(qvariant_cast<QImage>(data->imageData()), picture) << "the bitmap";
#endif

            // The whole formula on one line, as the book typesetter sets it.
            const mathset::Layout oneLine = SetShownFormula(c.formula, kOneLine);
            int lines = 0;
            for (const mathset::LineBox& line : oneLine.lines)
                lines += line.side == 1;
            EXPECT_EQ(lines, c.formula.fraction ? 2 : 1);
            vcl::TBitmapCanvas drawn(int(oneLine.width), int(oneLine.height), ratio);
            DrawShownFormula(drawn, oneLine, 0, 0);
            EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), drawn.Image())
                << "not the view's drawing";
            const QSize layoutSize(int(oneLine.width), int(oneLine.height));
            EXPECT_EQ(picture.size(), drawn.Image().size());
            const auto [sized, first] = sizes.try_emplace(&c, layoutSize);
            EXPECT_EQ(layoutSize, sized->second) << "its size in layout pixels at 1x";
            EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, 96 * ratio, 0.05);
            EXPECT_NEAR(picture.dotsPerMeterY() * 0.0254, 96 * ratio, 0.05);

            const QString svg = QString::fromUtf8(data->data("image/svg+xml"));
            // As large as the bitmap on this screen, in the bitmap's device pixels.
            const QRegularExpressionMatch size = QRegularExpression(
                "width=\"([\\d.]+)\" height=\"([\\d.]+)\" viewBox=\"0 0 (\\d+) (\\d+)\"")
                                                     .match(svg);
            ASSERT_TRUE(size.hasMatch()) << svg.left(300).toStdString();
            EXPECT_NEAR(size.captured(1).toDouble(), picture.width() / ratio, 0.01);
            EXPECT_NEAR(size.captured(2).toDouble(), picture.height() / ratio, 0.01);
            EXPECT_EQ(size.captured(3).toInt(), picture.width());
            EXPECT_EQ(size.captured(4).toInt(), picture.height());
            EXPECT_FALSE(svg.contains("<text"));
            // An outline for each letter and digit of the formula at least,
            // each drawn from its one definition.
            EXPECT_GT(svg.count("<use"), 2 * int(c.formula.line.size() / 3));
            EXPECT_GT(svg.count("<path id="), 5);
        }
    }
    Form1->PixelRatioSeen(1.0);
}

}  // namespace
