// SPDX-License-Identifier: MIT
// The derivation's window: opened from the formula area's menu and by
// Ctrl+Shift+D, its title, the copied derivation read back as identities
// ending in the main window's copy, the check following the x typed, the
// window following the main window's presses, sentences and formulas set
// for its width, its page measured from the pixels (the text's capitals
// against a formula's digits, at every size the zoom keys give; a power in a
// sentence raised and smaller), and what a screen reader reads of it.
#include "form_fixture.h"

#include "derivation/formula_evaluator.h"
#include "ui/derivation_form.h"
#include "ui/view_form.h"
#include "vcl/controls/document_blocks.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vcl;

class DerivationFormTest : public MainFormTest {
protected:
    TDerivationForm* Open(TButton* button, const char* n)
    {
        Form1->Edit1->SetText(n);
        Click(button);
        Form1->ShowDerivation1->Click();
        TDerivationForm* form = Form1->Derivation();
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form->Window()));
        }
        return form;
    }

    static std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }

    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    static bool IsProse(const std::string& line)
    {
        return std::any_of(line.begin(), line.end(), [](char c) {
            return static_cast<unsigned char>(c) == 0xD0 || static_cast<unsigned char>(c) == 0xD1;
        });
    }

    // The page laid out anew: its blocks' sizes reach the scroll area a
    // round of events after they are made.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }

    static QWidget* Page(TDerivationForm* form)
    {
        return static_cast<QScrollArea*>(form->Document1->Widget())->widget();
    }

    // The page's blocks of a kind, top to bottom (they have no meta-object of
    // their own for findChildren to tell them apart by).
    template <typename Block> static std::vector<Block*> Blocks(TDerivationForm* form)
    {
        std::vector<Block*> blocks;
        for (QWidget* child : Page(form)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (auto* block = dynamic_cast<Block*>(child))
                blocks.push_back(block);
        return blocks;
    }

    // The formulas on lines of their own, top to bottom.
    static std::vector<DocumentFigure*> Figures(TDerivationForm* form)
    {
        return Blocks<DocumentFigure>(form);
    }

    // The heading and the sentences, top to bottom.
    static std::vector<DocumentParagraph*> Paragraphs(TDerivationForm* form)
    {
        return Blocks<DocumentParagraph>(form);
    }

    static DocumentParagraph* Sentence(TDerivationForm* form, const std::string& start)
    {
        for (DocumentParagraph* paragraph : Paragraphs(form))
            if (paragraph->Reading().rfind(start, 0) == 0)
                return paragraph;
        ADD_FAILURE() << "no sentence starting with " << start;
        return nullptr;
    }

    static bool Ink(QRgb pixel) { return qGray(pixel) < 128; }

    // What the block shows in its window, scrolled to (a block drawn well
    // alone may be drawn elsewhere in the window).
    static QImage Picture(QWidget* block)
    {
        for (QWidget* up = block->parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(block, 0, 0);
                break;
            }
        const QPoint at = block->mapTo(block->window(), QPoint(0, 0));
        return block->window()->grab().toImage().copy(QRect(at, block->size()));
    }

    // The box of the ink in `image` within the columns [from, to).
    static QRect InkBox(const QImage& image, int from = 0, int to = -1)
    {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = from; x < (to < 0 ? image.width() : to); ++x)
                if (Ink(image.pixel(x, y)))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    // The first glyph of a paragraph: the ink of its first line (down to the
    // first blank row) up to the first blank column.
    static QRect FirstGlyph(QWidget* paragraph)
    {
        QImage image = Picture(paragraph);
        int line = InkBox(image).top();
        while (line < image.height() && InkBox(image.copy(0, line, image.width(), 1)).isValid())
            ++line;
        image = image.copy(0, 0, image.width(), line);
        const QRect all = InkBox(image);
        int end = all.left();
        while (end < image.width() && InkBox(image, end, end + 1).isValid())
            ++end;
        return InkBox(image, all.left(), end);
    }

    // The digit alone under the bar of th(x) = th x / 1: the ink under the
    // longest run of ink across a row, within its columns.
    static QRect DenominatorOne(QWidget* figure)
    {
        const QImage image = Picture(figure);
        int bar = 0, left = 0, longest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0, run = 0; x < image.width(); ++x) {
                run = Ink(image.pixel(x, y)) ? run + 1 : 0;
                if (run > longest) {
                    longest = run;
                    bar = y;
                    left = x + 1 - run;
                }
            }
        const QImage under = image.copy(left, bar, longest, image.height() - bar);
        int below = 0;
        while (below < under.height() && InkBox(under.copy(0, below, longest, 1)).isValid())
            ++below;
        // Its first glyph, up to the first blank column after it.
        const QImage denominator = under.copy(0, below, longest, under.height() - below);
        const auto inked = [&](int x) {
            return InkBox(denominator.copy(x, 0, 1, denominator.height())).isValid();
        };
        int first = 0;
        while (first < denominator.width() && !inked(first))
            ++first;
        int end = first;
        while (end < denominator.width() && inked(end))
            ++end;
        return InkBox(denominator.copy(first, 0, end - first, denominator.height()));
    }
};

// State: nothing pressed, then th with n = 7. Action: the item chosen, then
// Ctrl+Shift+D from a button of the main window, then the enlarged view's
// item. Expected: disabled under the cover; one window titled with the
// formula, raised rather than made again; the view opens it too.
TEST_F(DerivationFormTest, OpensOnceByTheMenuOrCtrlShiftDTitledWithTheFormula)
{
    Show();
    EXPECT_FALSE(Form1->ShowDerivation1->Enabled());
    Form1->ShowDerivation1->Click();
    EXPECT_EQ(Form1->Derivation(), nullptr);

    TDerivationForm* form = Open(Form1->Button3, "7");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод th(7x)");
    form->Close();
    ASSERT_EQ(Form1->Derivation(), nullptr);

    Form1->Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    Form1->Button1->SetFocus();
    QTest::keyClick(Form1->Button1->Widget(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    form = Form1->Derivation();
    ASSERT_NE(form, nullptr);
    Form1->Button1->SetFocus();
    QTest::keyClick(Form1->Button1->Widget(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Form1->Derivation(), form);

    // The enlarged view's menu has the item too.
    form->Close();
    Form1->ShowLarge1->Click();
    ASSERT_NE(Form1->View(), nullptr);
    Form1->View()->ShowDerivation1->Click();
    ASSERT_NE(Form1->Derivation(), nullptr);
    EXPECT_EQ(Form1->Derivation()->Caption(), "Kestrin2009 — вывод th(7x)");
}

// State: the derivation of each function for n = 13 open. Action: Ctrl+C in
// the window. Expected: every formula line is an identity at several x, the
// last formula is what "Копировать формулу" copies, and the check's line ends
// the text.
TEST_F(DerivationFormTest, CopiesTheWholeDerivationAsIdentitiesEndingInTheMainWindowsCopy)
{
    Show();
    for (TButton* button : { Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4 }) {
        TDerivationForm* form = Open(button, "13");
        ASSERT_NE(form, nullptr);
        Form1->CopyFormula1->Click();
        const std::string copy = Clipboard();

        form->Document1->SetFocus();
        QTest::keyClick(form->Document1->Widget(), Qt::Key_C, Qt::ControlModifier);
        const std::vector<std::string> lines = Lines(Clipboard());
        ASSERT_GT(lines.size(), 10u);
        std::vector<std::string> formulas;
        for (const std::string& line : lines)
            if (!IsProse(line) && line.find(" = ") != std::string::npos)
                formulas.push_back(line);
        ASSERT_GT(formulas.size(), 6u);
        for (const std::string& formula : formulas)
            for (const long double x : { 0.3L, -0.9L }) {
                const auto sides = formula_evaluator::SidesAt(formula, x);
                for (const long double side : sides)
                    EXPECT_NEAR(double(side), double(sides[0]), 1e-9 * std::fabs(double(sides[0])))
                        << formula;
            }
        EXPECT_EQ(formulas.back(), copy);
        EXPECT_EQ(lines.back(), form->Label2->Caption());
        EXPECT_NE(lines.back().find("по разложению"), std::string::npos);
        form->Close();
    }
}

// State: th(7x) open. Action: x typed as "1.5", cleared, "abc".
// Expected: the check's line follows each change.
TEST_F(DerivationFormTest, TheCheckFollowsTheXTyped)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "7");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Label2->Caption().rfind(
                  "Проверка при x = 0,5: th(7x) = 0,998177897611199, по разложению", 0),
        0u);
    QWidget* edit = form->Edit1->Widget();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "0.1");
    EXPECT_EQ(
        form->Label2->Caption().rfind("Проверка при x = 0,1: th(7x) = 0,604367777117163, ", 0), 0u)
        << form->Label2->Caption();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(form->Label2->Caption().find("="), std::string::npos) << form->Label2->Caption();
    QTest::keyClicks(edit, "abc");
    EXPECT_NE(form->Label2->Caption().find("не распознано"), std::string::npos);
}

// State: th(7x) open. Action: ch pressed with n = 3, then with an empty
// entry. Expected: the open window shows ch(3x)'s derivation, then says that
// there is nothing to derive.
TEST_F(DerivationFormTest, FollowsThePressesOfTheMainWindow)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "7");
    ASSERT_NE(form, nullptr);
    Form1->Edit1->SetText("3");
    Click(Form1->Button1);
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод ch(3x)");
    EXPECT_NE(form->DerivationText().find("\nch(3x) = ch³x + 3·ch x·sh²x\n"), std::string::npos);
    EXPECT_EQ(form->Label2->Caption().rfind("Проверка при x = 0,5: ch(3x) = ", 0), 0u);
    Form1->Edit1->SetText("");
    Click(Form1->Button1);
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод формулы");
    EXPECT_NE(form->DerivationText().find("нечего"), std::string::npos);
    EXPECT_TRUE(Figures(form).empty());
}

// State: ch(20x) open. Action: the window made narrow, then wide. Expected:
// at each nothing runs past the window sideways, every formula broken anew
// to fit it, and the sentences wrapped at its width (on more lines when
// narrow).
TEST_F(DerivationFormTest, SetsTheSentencesAndFormulasForTheWindowsWidth)
{
    Show();
    TDerivationForm* form = Open(Form1->Button1, "20");
    ASSERT_NE(form, nullptr);
    std::vector<int> heights[2];
    for (const int i : { 0, 1 }) {
        form->Window()->resize(i == 0 ? 700 : 1300, 700);
        Settle();
        auto* area = static_cast<QScrollArea*>(form->Document1->Widget());
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        const std::vector<DocumentFigure*> figures = Figures(form);
        ASSERT_GT(figures.size(), 5u);
        for (DocumentFigure* figure : figures)
            EXPECT_LE(figure->Figure().width, form->Document1->FigureWidth()) << figure->Reading();
        for (DocumentParagraph* paragraph : Paragraphs(form)) {
            EXPECT_LE(paragraph->geometry().right(), area->viewport()->width());
            heights[i].push_back(paragraph->height());
        }
    }
    ASSERT_EQ(heights[0].size(), heights[1].size());
    int taller = 0;
    for (std::size_t p = 0; p < heights[0].size(); ++p) {
        EXPECT_GE(heights[0][p], heights[1][p]);
        taller += heights[0][p] > heights[1][p];
    }
    EXPECT_GE(taller, 3);
}

// State: th(2x) open, whose result's denominator starts with the digit 1.
// Action: Ctrl++, Ctrl+−, Ctrl+− and Ctrl+0 on the page. Expected: at every
// size the first sentence's capital "П" stands 0.6 to 1 times the digit's
// height, and both grow and shrink with the size; Ctrl+0 brings the size
// it opened at.
TEST_F(DerivationFormTest, TheZoomKeysScaleTextAndFormulasTogether)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "2");
    ASSERT_NE(form, nullptr);
    const auto measure = [&] {
        Settle();
        const QRect capital = FirstGlyph(Sentence(form, "По определению"));
        const QRect digit = DenominatorOne(Figures(form).back());
        EXPECT_GE(capital.height(), 0.6 * digit.height()) << form->Scale();
        EXPECT_LE(capital.height(), digit.height()) << form->Scale();
        return std::pair { capital.height(), digit.height() };
    };
    const auto [capital, digit] = measure();
    EXPECT_EQ(form->Scale(), 2);
    EXPECT_GE(digit, 20);  // twice the formula area's digits, 10 pixels high

    const struct {
        Qt::Key key;
        double scale;
    } steps[]
        = { { Qt::Key_Plus, 3 }, { Qt::Key_Minus, 2 }, { Qt::Key_Minus, 1.5 }, { Qt::Key_0, 2 } };
    for (const auto& step : steps) {
        form->Document1->SetFocus();
        QTest::keyClick(form->Document1->Widget(), step.key, Qt::ControlModifier);
        EXPECT_EQ(form->Scale(), step.scale);
        const auto [capitalNow, digitNow] = measure();
        const double ratio = step.scale / 2;
        EXPECT_NEAR(capitalNow, capital * ratio, 2) << step.scale;
        EXPECT_NEAR(digitNow, digit * ratio, 2) << step.scale;
    }
}

// State: ch(7x) open. Expected: the sentence that expands (ch x + sh x)⁷
// lays out no superscript character: its power is a formula whose "7" is
// drawn raised (its ink's bottom above the baseline by a third of a
// capital) and smaller (0.55 to 0.85 of the text's capitals).
TEST_F(DerivationFormTest, APowerInASentenceIsSetRaisedAndSmaller)
{
    Show();
    TDerivationForm* form = Open(Form1->Button1, "7");
    ASSERT_NE(form, nullptr);
    Settle();
    DocumentParagraph* sentence = Sentence(form, "Раскроем");
    ASSERT_NE(sentence, nullptr);
    const int capital = FirstGlyph(sentence).height();
    const TDocumentFigure* power = nullptr;
    for (const TDocumentRun& run : sentence->Runs()) {
        for (const char* raised : { "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹", "ˣ", "⁻" })
            EXPECT_EQ(run.words.find(raised), std::string::npos) << run.words;
        if (run.words.empty())
            power = &run.figure;
    }
    ASSERT_NE(power, nullptr);
    QImage image(int(std::ceil(power->width)), int(std::ceil(power->height)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        power->paint(painter);
    }
    // The exponent: the columns at the right whose ink all stands above the
    // baseline (those of the ")" before it reach below).
    const int lifted = int(power->baseline - capital / 3.0);
    int from = InkBox(image).right() + 1;
    while (from > 0) {
        const QRect column = InkBox(image, from - 1, from);
        if (column.isValid() && column.bottom() > lifted)
            break;
        --from;
    }
    const QRect exponent = InkBox(image, from, image.width());
    ASSERT_TRUE(exponent.isValid());
    EXPECT_GE(exponent.height(), 0.55 * capital);
    EXPECT_LE(exponent.height(), 0.85 * capital);
}

// State: th(2x) open. Action: a screen reader reads the window. Expected: a
// document named "вывод формулы" holding the sentences as text and each
// formula as a graphic named by its one-line reading.
TEST_F(DerivationFormTest, AScreenReaderReadsItAsADocument)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "2");
    ASSERT_NE(form, nullptr);
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(Page(form));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->role(), QAccessible::Document);
    std::vector<std::string> read;
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface* child = document->child(i);
        if (child->role() == QAccessible::Graphic)
            read.push_back("[" + child->text(QAccessible::Name).toStdString() + "]");
        else if (child->role() == QAccessible::StaticText)
            read.push_back(child->text(QAccessible::Name).toStdString());
    }
    ASSERT_GT(read.size(), 10u);
    EXPECT_EQ(read.front(), "Вывод формулы th(2x)");
    EXPECT_EQ(read.back(), "[th(2x) = (2·th x) / (1 + th²x)]");
    EXPECT_NE(std::find(read.begin(), read.end(), "1 2 1"), read.end());
    EXPECT_EQ(document->text(QAccessible::Name).toStdString(), "вывод формулы");
}

}  // namespace
