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

// The derivation of the formula on show: each step's sentence and then its
// formulas, drawn by the formula area's typesetter at twice its size and
// broken for the window's width, and at the bottom the check of the formula
// at an x the user types. The window's own texts go through Qt's
// translations in the context "TDerivationForm".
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

    // Shows the derivation of `function` of n·x (n = 0: nothing to derive).
    void ShowDerivation(const std::string& function, int n);
    // What Ctrl+C copies: the derivation's text and the check's line last.
    std::string DerivationText() const;

    void FormResize(vcl::TObject* Sender);
    void Document1Resize(vcl::TObject* Sender);
    void Edit1Change(vcl::TObject* Sender);
    void CopyDerivation1Click(vcl::TObject* Sender);

    // The formulas' size: twice the formula area's, as the enlarged view's scale 2.
    static constexpr double kScale = 2;

private:
    void CreateControls();
    void WireEvents();
    // Draws the steps anew for the document's width and screen.
    void Relayout();

    std::unique_ptr<vcl::TPopupMenu> popupMenu1_;  // PopupMenu1, which no control owns
    std::string function_;
    int n_ = 0;
    derivation::Derivation derivation_;
    int laidOutWidth_ = -1;  // what the pictures were drawn for
    double laidOutRatio_ = 0;
};
