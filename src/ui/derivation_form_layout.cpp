// SPDX-License-Identifier: MIT
// The derivation's window: the steps filling it, the check's entry and line
// under them, the copy menu, the events wired.
#include "ui/derivation_form.h"
#include "ui/interface_language.h"

using namespace vcl;

// Builds the derivation's window: first the controls and their menu, then the links from their
// events to the form's methods. CreateControls must run before WireEvents, which goes through the
// pointers it fills. The naming and the wording are taken from the current language once, so later
// derivations and checks keep to them even if the current language changes. No derivation is made
// here; ShowDerivation brings one, and FormResize puts the controls in their places.
TDerivationForm::TDerivationForm()
    : naming_(CurrentLanguage().naming), wording_(*CurrentLanguage().derivation)
{
    CreateControls();
    WireEvents();
}

void TDerivationForm::CreateControls()
{
    SetCaption(tr("Kestrin2009 — вывод формулы").toStdString());
    Font()->SetName("MS Sans Serif");
    Font()->SetHeight(-15);
    SetColor(clBtnFace);

    Document1 = new TDocumentView(this);
    Document1->SetAccessibleName(tr("вывод формулы").toStdString());

    Label1 = new TLabel(this);
    Label1->SetCaption(tr("x =").toStdString());
    Edit1 = new TEdit(this);
    // Written in the number style of the same wording that CheckAt gets, so the opening x suits
    // the check. No OnChange is set yet, so this does not run the check before there is a formula.
    Edit1->SetText(derivation::WriteDecimal(0.5, 1, wording_.numbers));
    Label1->SetFocusControl(Edit1);
    Label2 = new TLabel(this);
    Label2->SetWordWrap(true);
    // The label must not size itself, since FormResize gives it the window's width and a fixed
    // height to wrap in.
    Label2->SetAutoSize(false);

    popupMenu1_ = std::make_unique<TPopupMenu>(this);
    PopupMenu1 = popupMenu1_.get();
    CopyDerivation1 = new TMenuItem;
    CopyDerivation1->SetCaption(tr("Копировать вывод").toStdString());
    CopyDerivation1->SetShortCut(TextToShortCut("Ctrl+C"));
    PopupMenu1->Add(CopyDerivation1);
    PopupMenu1->AddSeparator();
    // Ctrl+= is there for keyboards where plus is typed with Shift on the equals key.
    ZoomIn1 = PopupMenu1->Add(tr("Крупнее").toStdString(), { "Ctrl++", "Ctrl+=", "Ctrl+Num++" });
    ZoomOut1 = PopupMenu1->Add(tr("Мельче").toStdString(), { "Ctrl+-", "Ctrl+Num+-" });
    ZoomReset1 = PopupMenu1->Add(tr("Обычный размер").toStdString(), { "Ctrl+0", "Ctrl+Num+0" });
    Driving = AddDrivingItems(*PopupMenu1, naming_);
    PopupMenu1->AddSeparator();
    StepByStep1 = PopupMenu1->Add(tr("По шагам").toStdString(), { "Ctrl+Shift+S" });
    StepByStep1->SetChecked(false);
    // Keys of their own only while step by step (disabled, they leave the
    // page its scrolling); the entry for x keeps the ones it edits with.
    NextStep1 = PopupMenu1->Add(tr("Следующий шаг").toStdString(), { "Space", "Right", "PgDown" });
    PreviousStep1
        = PopupMenu1->Add(tr("Предыдущий шаг").toStdString(), { "Backspace", "Left", "PgUp" });
    // Both start disabled to match stepping_, which starts false; StepByStep1Click changes the
    // three together.
    NextStep1->SetEnabled(false);
    PreviousStep1->SetEnabled(false);
    FullScreen1 = PopupMenu1->Add(tr("Во весь экран").toStdString(), { "F11" });
    PopupMenu1->AddSeparator();
    Print1 = PopupMenu1->Add(tr("Печать…").toStdString(), { "Ctrl+P" });
    SaveAs1 = PopupMenu1->Add(tr("Сохранить как…").toStdString(), { "Ctrl+S" });
    Document1->SetPopupMenu(PopupMenu1);
    // The focus starts on the page, not in the entry, so the scrolling keys work at once.
    SetActiveControl(Document1);
}

void TDerivationForm::WireEvents()
{
    OnResize = Handler(this, &TDerivationForm::FormResize);
    // Moving the document in FormResize can lead here as well; Relayout returns early when the
    // width, scale and step are those already set.
    Document1->OnResize = Handler(this, &TDerivationForm::Document1Resize);
    Edit1->OnChange = Handler(this, &TDerivationForm::Edit1Change);
    CopyDerivation1->OnClick = Handler(this, &TDerivationForm::CopyDerivation1Click);
    ZoomIn1->OnClick = Handler(this, &TDerivationForm::ZoomIn1Click);
    ZoomOut1->OnClick = Handler(this, &TDerivationForm::ZoomOut1Click);
    ZoomReset1->OnClick = Handler(this, &TDerivationForm::ZoomReset1Click);
    OnKeyDown = Handler(this, &TDerivationForm::FormKeyDown);
    StepByStep1->OnClick = Handler(this, &TDerivationForm::StepByStep1Click);
    NextStep1->OnClick = Handler(this, &TDerivationForm::NextStep1Click);
    PreviousStep1->OnClick = Handler(this, &TDerivationForm::PreviousStep1Click);
    FullScreen1->OnClick = Handler(this, &TDerivationForm::FullScreen1Click);
    Print1->OnClick = Handler(this, &TDerivationForm::Print1Click);
    SaveAs1->OnClick = Handler(this, &TDerivationForm::SaveAs1Click);
}
