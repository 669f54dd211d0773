// SPDX-License-Identifier: MIT
// The layout of the window: every control with its bounds, caption, font,
// colour and tab order, made in this order, and the events wired after it.
#include "ui/form1.h"

#include "ui/derivation_form.h"
#include "ui/form1_areas.h"
#include "ui/formula_menu.h"
#include "ui/interface_language.h"
#include "ui/view_form.h"

using namespace vcl;

// Builds the main window in two passes: first the controls and the formula menu, then the
// handlers. Because the handlers come last, the starting values given to the entry and the scroll
// bar run none of the form's own code. Captions draw on the function names stored by the
// constructor, and the menu is made from the rows of FormulaMenu(), whose order ties each item to
// its handler.
TForm1* Form1 = nullptr;

namespace {

// Sets all the attributes, so nothing of the font's earlier state remains. By the Windows
// convention a negative height, such as -19 for the title, measures the characters without their
// internal leading.
void SetFont(TFont* font, int height, TColor color)
{
    font->SetName("MS Sans Serif");
    font->SetHeight(height);
    font->SetColor(color);
    font->SetCharset(DEFAULT_CHARSET);
    font->SetStyle(0);
}

QString NameText(engine::Function function, const engine::Naming& naming)
{
    return QString::fromLatin1(engine::NameOf(function, naming));
}

// The control gets the form in its constructor and is returned as a raw pointer for one of the
// form's public fields; nothing here deletes it.
template <typename Control> Control* Make(TForm* form, const AreaBounds& bounds)
{
    auto* control = new Control(form);
    control->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    return control;
}

}  // namespace

// Both members are const, so they are fixed here for the window's life: the interface language has
// to be chosen before the form is made. CreateControls already reads naming_, and WireEvents needs
// the controls and menu items to exist.
TForm1::TForm1() : blank_(BlankPartWord()), naming_(CurrentLanguage().naming)
{
    CreateControls();
    WireEvents();
}

void TForm1::CreateControls()
{
    SetBounds(kFormBounds.left, kFormBounds.top, kFormBounds.width, kFormBounds.height);
    SetCaption("Kestrin2009");
    SetFont(Font(), -10, clWindowText);
    SetColor(clBtnFace);

    Label1 = Make<TLabel>(this, kTitleBounds);
    Label1->SetCaption(tr("   разложение гиперболических функций    ").toStdString());
    SetFont(Label1->Font(), -19, clWindowText);
    Label1->SetColor(clAqua);

    Label2 = Make<TLabel>(this, kEntryLabelBounds);
    Label2->SetCaption(tr("количество частей n").toStdString());

    Label3 = Make<TLabel>(this, kSubtitleBounds);
    using engine::Function;
    // The names go in through one arg() call, which replaces %1 to %4 in a single pass, so a
    // translation may put them in another order.
    Label3->SetCaption(
        tr("  (  теоремы сложения для кратных аргументов: %1(nx), %2(nx), %3(nx), %4(nx)  )")
            .arg(NameText(Function::Ch, naming_), NameText(Function::Sh, naming_),
                NameText(Function::Th, naming_), NameText(Function::Cth, naming_))
            .toStdString());
    SetFont(Label3->Font(), -11, clGradientActiveCaption);

    Image1 = Make<TImage>(this, kFormulaArea);
    Image1->SetAccessibleName(tr("формула").toStdString());

    Label4 = Make<TLabel>(this, kCoverDesignBounds);
    Label4->SetColor(clBtnHighlight);

    Image2 = Make<TImage>(this, kPictureArea);
    Image2->SetAccessibleName(
        tr("графики %1 x, %2 x и %3 x")
            .arg(NameText(Function::Ch, naming_), NameText(Function::Sh, naming_),
                NameText(Function::Th, naming_))
            .toStdString());

    Label5 = Make<TLabel>(this, kCreditBounds);
    Label5->SetCaption(tr("© Kestrin, 2009").toStdString());

    Edit1 = Make<TEdit>(this, kEntryBounds);
    // Gives a first press with nothing typed a valid n of 1. Edit1Change is not wired yet and does
    // not run for this.
    Edit1->SetText("1");
    Edit1->SetTabOrder(0);
    Label2->SetFocusControl(Edit1);

    Button1 = Make<TButton>(this, kButtonBounds[0]);
    // The buttons are named as the formulas name the functions.
    Button1->SetCaption(NameText(Function::Ch, naming_).toStdString());
    Button1->SetTabOrder(1);
    Button2 = Make<TButton>(this, kButtonBounds[1]);
    Button2->SetCaption(NameText(Function::Sh, naming_).toStdString());
    Button2->SetTabOrder(2);
    Button3 = Make<TButton>(this, kButtonBounds[2]);
    Button3->SetCaption(NameText(Function::Th, naming_).toStdString());
    Button3->SetTabOrder(3);
    Button4 = Make<TButton>(this, kButtonBounds[3]);
    Button4->SetCaption(NameText(Function::Cth, naming_).toStdString());
    Button4->SetTabOrder(4);

    // Though never seen, these two edits hold working state: a press writes the formula's texts
    // into them, and ScrollBar1Change reads them back to redraw without expanding the formula
    // again.
    Edit2 = Make<TEdit>(this, kFirstTextBounds);
    Edit2->SetVisible(false);
    Edit2->SetTabOrder(5);
    Edit3 = Make<TEdit>(this, kSecondTextBounds);
    Edit3->SetVisible(false);
    Edit3->SetTabOrder(6);

    ScrollBar1 = Make<TScrollBar>(this, kScrollBarBounds);
    ScrollBar1->SetKind(TScrollBarKind::sbHorizontal);
    // The position is passed unscaled to the drawing functions as the pan position, and
    // PrepareFirstPress walks the same 0 to 100, so a change of range has to be made there too.
    ScrollBar1->SetMin(0);
    ScrollBar1->SetMax(100);
    ScrollBar1->SetPosition(0);
    ScrollBar1->SetSmallChange(1);
    ScrollBar1->SetLargeChange(1);
    ScrollBar1->SetPageSize(0);
    ScrollBar1->SetTabOrder(7);
    ScrollBar1->SetAccessibleName(tr("прокрутка формулы").toStdString());

    // The focus starts on the last button, although the entry comes first in the tab order.
    SetActiveControl(Button4);
    CreateFormulaMenu();
}

// An item that needs the formula is enabled by the first command.
void TForm1::CreateFormulaMenu()
{
    // The unique_ptr owns the menu; PopupMenu1 is a plain alias to it for the rest of the code.
    popupMenu1_ = std::make_unique<TPopupMenu>(this);
    PopupMenu1 = popupMenu1_.get();
    for (const FormulaMenuRow& row : FormulaMenu()) {
        if (row.separatorBefore)
            PopupMenu1->AddSeparator();
        TMenuItem* item = PopupMenu1->Add(CaptionOf(row), row.shortCuts);
        item->SetEnabled(!row.needsFormula);
        // The row names the form's field by a pointer to member, so a row with a null one still
        // gets an item, reachable only through the menu.
        if (row.field)
            this->*row.field = item;
    }
    Image1->SetPopupMenu(PopupMenu1);
    // From the buttons and the scroll bar too, for those who use the keyboard.
    SetKeyboardMenuControl(Image1);
}

void TForm1::WireEvents()
{
    OnCanResize = Handler(this, &TForm1::FormCanResize);
    OnMouseMove = Handler(this, &TForm1::FormMouseMove);
    Edit1->OnChange = Handler(this, &TForm1::Edit1Change);
    Button1->OnClick = Handler(this, &TForm1::Button1Click);
    Button2->OnClick = Handler(this, &TForm1::Button2Click);
    Button3->OnClick = Handler(this, &TForm1::Button3Click);
    Button4->OnClick = Handler(this, &TForm1::Button4Click);
    ScrollBar1->OnChange = Handler(this, &TForm1::ScrollBar1Change);
    OnAfterMonitorDpiChanged = Handler(this, &TForm1::FormAfterMonitorDpiChanged);
    // Item i is taken to be the one made from row i. StartCommand and CopyWrittenClick count on
    // the same match, so items must be added in row order and none from elsewhere put between
    // them.
    const auto rows = FormulaMenu();
    for (std::size_t i = 0; i < rows.size(); ++i)
        PopupMenu1->Items(int(i))->OnClick = Handler(this, rows[i].onClick);
}
