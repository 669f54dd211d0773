// SPDX-License-Identifier: MIT
// The enlarged view's window: the formula filling it, its menu, the events wired.
#include "ui/formula_menu.h"
#include "ui/interface_language.h"
#include "ui/view_form.h"

using namespace vcl;

namespace {

// Builds what the enlarged view shows and connects it to the form's handlers. The constructor
// first makes the zoom view and its popup menu, then hangs events on them. The menu is filled from
// the top down: the rows of the shared formula table that have a field here, the driving items,
// then scaling, full screen, print and save. Table rows and scale items carry pointers to members,
// so one loop can both store each new item in its own field of the form and attach its handler.
struct ScaleItem {
    const char* caption;
    std::vector<const char*> shortCuts;
    TMenuItem* TViewForm::*field;
    void (TViewForm::*onClick)(TObject* Sender);
};

}  // namespace

TViewForm::TViewForm()
{
    // Has to come first: WireEvents dereferences ZoomView1, FullScreen1, Print1 and SaveAs1, which
    // are set in here.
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

// The copy items and the derivation's are the formula area's rows that name
// an item of this view, in their order (the one that opens this view has
// none); the main window gives the derivation's its handler.
void TViewForm::CreateMenu()
{
    // popupMenu1_ owns the menu; PopupMenu1 is a plain pointer to the same object and must not
    // outlive it or be deleted.
    popupMenu1_ = std::make_unique<TPopupMenu>(this);
    PopupMenu1 = popupMenu1_.get();
    for (const FormulaMenuRow& row : FormulaMenu()) {
        if (!row.viewField)
            continue;
        TMenuItem* item = PopupMenu1->Add(CaptionOf(row), row.shortCuts);
        this->*row.viewField = item;
        // A row without a handler leaves OnClick as Add made it, so the item can be given one from
        // outside later.
        if (row.onViewClick)
            item->OnClick = Handler(this, row.onViewClick);
    }
    Driving = AddDrivingItems(*PopupMenu1, CurrentLanguage().naming);
    PopupMenu1->AddSeparator();
    const ScaleItem scaleItems[] = {
        { QT_TRANSLATE_NOOP("TViewForm", "Крупнее"), { "Ctrl++", "Ctrl+=", "Ctrl+Num++" },
            &TViewForm::ZoomIn1, &TViewForm::ZoomIn1Click },
        { QT_TRANSLATE_NOOP("TViewForm", "Мельче"), { "Ctrl+-", "Ctrl+Num+-" },
            &TViewForm::ZoomOut1, &TViewForm::ZoomOut1Click },
        { QT_TRANSLATE_NOOP("TViewForm", "По размеру окна"), { "Ctrl+0", "Ctrl+Num+0" },
            &TViewForm::ZoomFit1, &TViewForm::ZoomFit1Click },
    };
    for (const ScaleItem& item : scaleItems) {
        // The captions in the table are only marked for translation; tr looks them up here, when
        // the menu is built.
        this->*item.field = PopupMenu1->Add(tr(item.caption).toStdString(), item.shortCuts);
        (this->*item.field)->OnClick = Handler(this, item.onClick);
    }
    PopupMenu1->AddSeparator();
    FullScreen1 = PopupMenu1->Add(tr("Во весь экран").toStdString(), { "F11" });
    PopupMenu1->AddSeparator();
    Print1 = PopupMenu1->Add(tr("Печать…").toStdString(), { "Ctrl+P" });
    SaveAs1 = PopupMenu1->Add(tr("Сохранить как…").toStdString(), { "Ctrl+S" });
    ZoomView1->SetPopupMenu(PopupMenu1);
}

void TViewForm::WireEvents()
{
    OnKeyDown = Handler(this, &TViewForm::FormKeyDown);
    ZoomView1->OnResize = Handler(this, &TViewForm::ZoomView1Resize);
    ZoomView1->OnDraw = Handler(this, &TViewForm::ZoomView1Draw);
    ZoomView1->OnMouseWheel = Handler(this, &TViewForm::ZoomView1MouseWheel);
    FullScreen1->OnClick = Handler(this, &TViewForm::FullScreen1Click);
    Print1->OnClick = Handler(this, &TViewForm::Print1Click);
    SaveAs1->OnClick = Handler(this, &TViewForm::SaveAs1Click);
}
