// SPDX-License-Identifier: MIT
#pragma once

#include "derivation/derivation.h"
#include "ui/driving_items.h"
#include "vcl/controls/document_view.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/menus.h"
#include "vcl/forms/form.h"

#include <QCoreApplication>

#include <cstdint>
#include <memory>
#include <string>

// The derivation of the formula on show, as a page of a textbook: a heading,
// then each step's sentence, in a serif face with its formulas set in the
// line, and the step's formulas set by the book typesetter on lines of their
// own, broken for the window's width; at the bottom the check of the formula
// at an x the user types. Ctrl++ and Ctrl+− scale the page, text and
// formulas together. The window's own texts go through Qt's translations in
// the context "TDerivationForm".
class TDerivationForm : public vcl::TForm {
    Q_DECLARE_TR_FUNCTIONS(TDerivationForm)

public:
    TDerivationForm();

    vcl::TDocumentView* Document1;  // the steps, scrolling
    vcl::TLabel* Label1;  // "x ="
    vcl::TEdit* Edit1;  // x
    vcl::TLabel* Label2;  // the check's line
    vcl::TPopupMenu* PopupMenu1;
    vcl::TMenuItem* CopyDerivation1;  // the whole derivation as text; Ctrl+C
    vcl::TMenuItem* ZoomIn1;  // Ctrl++
    vcl::TMenuItem* ZoomOut1;  // Ctrl+-
    vcl::TMenuItem* ZoomReset1;  // Ctrl+0: back to the size it opens at
    // n ± 1 and the four functions, pressed in the main window, which gives
    // them their handlers.
    DrivingItems Driving;
    vcl::TMenuItem* StepByStep1;  // Ctrl+Shift+S: one step at a time, checked while on
    vcl::TMenuItem* NextStep1;  // Space, →, Page Down, while step by step
    vcl::TMenuItem* PreviousStep1;  // Backspace, ←, Page Up, while step by step
    vcl::TMenuItem* FullScreen1;  // F11
    vcl::TMenuItem* Print1;  // Ctrl+P: paginated, no formula split, the check with its x
    vcl::TMenuItem* SaveAs1;  // Ctrl+S: PDF, plain text

    // Shows the derivation of `function` of n·x (n = 0: nothing to derive).
    void ShowDerivation(engine::Function function, int n);
    // What Ctrl+C copies: the derivation's text and the check's line last.
    std::string DerivationText() const;
    // Step by step: the step on show, from 0, and how many there are.
    bool SteppingOn() const { return stepping_; }
    int ShownStep() const { return shownStep_; }
    int StepCount() const { return int(derivation_.steps.size()); }
    // Saves the derivation as PDF (type 0) or plain text (1) at `path`; the
    // reason when it could not (derivation_form_output.cpp).
    std::string SaveTo(const std::string& path, int type);

    void FormResize(vcl::TObject* Sender);
    void Document1Resize(vcl::TObject* Sender);
    void Edit1Change(vcl::TObject* Sender);
    void CopyDerivation1Click(vcl::TObject* Sender);
    void ZoomIn1Click(vcl::TObject* Sender);
    void ZoomOut1Click(vcl::TObject* Sender);
    void ZoomReset1Click(vcl::TObject* Sender);
    void FormKeyDown(vcl::TObject* Sender, std::uint16_t& Key, vcl::TShiftState Shift);
    void StepByStep1Click(vcl::TObject* Sender);
    void NextStep1Click(vcl::TObject* Sender);
    void PreviousStep1Click(vcl::TObject* Sender);
    void FullScreen1Click(vcl::TObject* Sender);
    void Print1Click(vcl::TObject* Sender);
    void SaveAs1Click(vcl::TObject* Sender);

    // The formulas' sizes, times the formula area's, as the enlarged view's;
    // it opens at twice the area's.
    static constexpr double kScales[] = { 1, 1.5, 2, 3, 4, 6, 8 };
    static constexpr int kOpeningStep = 2;
    double Scale() const { return kScales[step_]; }

private:
    void CreateControls();
    void WireEvents();
    // Sets the steps anew for the document's width and the scale.
    void Relayout();
    void SetStep(int step);
    // Step by step: shows step `step` (kept within the derivation's) with the
    // title saying which; the check only with the last.
    void ShowStep(int step);
    void SetCaptionForStep();
    bool CheckShown() const { return !stepping_ || shownStep_ == StepCount() - 1; }

    std::unique_ptr<vcl::TPopupMenu> popupMenu1_;  // PopupMenu1, which no control owns
    // The interface's language, as the window was made in it.
    const engine::Naming naming_;
    const derivation::Wording& wording_;
    engine::Function function_ = engine::Function::Ch;
    int n_ = 0;
    derivation::Derivation derivation_;
    int step_ = kOpeningStep;
    int laidOutWidth_ = -1;  // what the formulas were set for
    int laidOutStep_ = -1;
    bool stepping_ = false;
    int shownStep_ = 0;
    int laidOutShownStep_ = -1;  // the derivation's step the page was set for (-1: all)
};
