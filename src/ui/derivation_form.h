// SPDX-License-Identifier: MIT
#pragma once

#include "derivation/derivation.h"
#include "vcl/controls/document_view.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/menus.h"
#include "vcl/forms/form.h"

#include <QCoreApplication>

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

    // Shows the derivation of `function` of n·x (n = 0: nothing to derive).
    void ShowDerivation(engine::Function function, int n);
    // What Ctrl+C copies: the derivation's text and the check's line last.
    std::string DerivationText() const;

    void FormResize(vcl::TObject* Sender);
    void Document1Resize(vcl::TObject* Sender);
    void Edit1Change(vcl::TObject* Sender);
    void CopyDerivation1Click(vcl::TObject* Sender);
    void ZoomIn1Click(vcl::TObject* Sender);
    void ZoomOut1Click(vcl::TObject* Sender);
    void ZoomReset1Click(vcl::TObject* Sender);

    // The formulas' sizes, times the formula area's, as the enlarged view's;
    // it opens at twice the area's.
    static constexpr double kScales[] = { 1, 1.5, 2, 3, 4, 6, 8 };
    static constexpr int kOpeningStep = 2;
    double Scale() const { return kScales[step_]; }
    // The sentences' em to the formulas': their capitals stand about 0.7 of
    // a formula's digits high; the formulas in a sentence are set at its em.
    static constexpr double kTextToFormula = 0.7;
    // Liberation Serif (Debian's fonts-liberation2), or on Windows Times New
    // Roman, of the same metrics.
    static constexpr const char* kTextFaces[] = { "Liberation Serif", "Times New Roman" };

private:
    void CreateControls();
    void WireEvents();
    // Sets the steps anew for the document's width and the scale.
    void Relayout();
    void SetStep(int step);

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
};
