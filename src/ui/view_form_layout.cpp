// SPDX-License-Identifier: MIT
// The enlarged view's window: the formula filling it, its menu, the events wired.
#include "ui/form1.h"
#include "ui/formula_menu.h"
#include "ui/view_form.h"

using namespace vcl;

namespace {

// One scale item of the menu. The pointers to members let a single loop in CreateMenu store the
// new item in the form's field and wire its handler.
struct ScaleItem {
    const char* caption;
    std::vector<const char*> shortCuts;
    TMenuItem* TViewForm::*field;
    void (TViewForm::*onClick)(TObject* Sender);
};

}  // namespace

TViewForm::TViewForm()
{
    // The controls come first: WireEvents assigns through ZoomView1 and the menu items, which are
    // set here.
    CreateControls();
    WireEvents();
}

void TViewForm::CreateControls()
{
    SetColor(clWhite);
    ZoomView1 = new TZoomView(this);
    ZoomView1->SetAlign(TAlign::alClient);
    ZoomView1->SetAccessibleName(tr("формула").toStdString());
    SetActiveControl(ZoomView1);
    CreateMenu();
}

// The copy items are the formula area's, by its rows, the one that opens
// this view left out.
void TViewForm::CreateMenu()
{
    // popupMenu1_ owns the menu and PopupMenu1 is the plain pointer to it that the other methods
    // use.
    popupMenu1_ = std::make_unique<TPopupMenu>(this);
    PopupMenu1 = popupMenu1_.get();
    // The order matters: the n-th row of FormulaMenu() that has formats goes to the n-th field.
    // CopyRow counts the rows in the same way from an item's index in the menu, so these items
    // must also stay the first ones added; an item put before them would make each copy command
    // take the wrong row.
    TMenuItem* TViewForm::*const copies[] = { &TViewForm::CopyFormula1, &TViewForm::CopyLatex1,
        &TViewForm::CopyMathML1, &TViewForm::CopyPicture1 };
    std::size_t copy = 0;
    for (const FormulaMenuRow& row : FormulaMenu()) {
        // The second test keeps the index inside the array when there are more rows with formats
        // than fields. WireEvents goes through all four fields, so there must be at least four
        // such rows.
        if (row.formats.empty() || copy == std::size(copies))
            continue;
        this->*copies[copy++] = PopupMenu1->Add(CaptionOf(row), row.shortCuts);
    }
    // The derivation's item as the formula area's row has it; the main window
    // gives it its handler.
    for (const FormulaMenuRow& row : FormulaMenu())
        if (row.field == &TForm1::ShowDerivation1)
            ShowDerivation1 = PopupMenu1->Add(CaptionOf(row), row.shortCuts);
    PopupMenu1->AddSeparator();
    // The captions are marked for translation here and looked up by tr() below, when the items are
    // made.
    const ScaleItem scaleItems[] = {
        { QT_TRANSLATE_NOOP("TViewForm", "Крупнее"), { "Ctrl++", "Ctrl+=", "Ctrl+Num++" },
            &TViewForm::ZoomIn1, &TViewForm::ZoomIn1Click },
        { QT_TRANSLATE_NOOP("TViewForm", "Мельче"), { "Ctrl+-", "Ctrl+Num+-" },
            &TViewForm::ZoomOut1, &TViewForm::ZoomOut1Click },
        { QT_TRANSLATE_NOOP("TViewForm", "По размеру окна"), { "Ctrl+0", "Ctrl+Num+0" },
            &TViewForm::ZoomFit1, &TViewForm::ZoomFit1Click },
    };
    for (const ScaleItem& item : scaleItems) {
        // The dot binds tighter than the pointer-to-member operator, so item.field is read first
        // and then applied to this form.
        this->*item.field = PopupMenu1->Add(tr(item.caption).toStdString(), item.shortCuts);
        (this->*item.field)->OnClick = Handler(this, item.onClick);
    }
    PopupMenu1->AddSeparator();
    FullScreen1 = PopupMenu1->Add(tr("Во весь экран").toStdString(), { "F11" });
    ZoomView1->SetPopupMenu(PopupMenu1);
}

// The three written formats share one handler, which tells them apart by the sender's place in the
// menu. The scale items got their handlers in CreateMenu.
void TViewForm::WireEvents()
{
    OnKeyDown = Handler(this, &TViewForm::FormKeyDown);
    ZoomView1->OnResize = Handler(this, &TViewForm::ZoomView1Resize);
    ZoomView1->OnDraw = Handler(this, &TViewForm::ZoomView1Draw);
    ZoomView1->OnMouseWheel = Handler(this, &TViewForm::ZoomView1MouseWheel);
    CopyFormula1->OnClick = Handler(this, &TViewForm::CopyWrittenClick);
    CopyLatex1->OnClick = Handler(this, &TViewForm::CopyWrittenClick);
    CopyMathML1->OnClick = Handler(this, &TViewForm::CopyWrittenClick);
    CopyPicture1->OnClick = Handler(this, &TViewForm::CopyPicture1Click);
    FullScreen1->OnClick = Handler(this, &TViewForm::FullScreen1Click);
}
