// SPDX-License-Identifier: MIT
#pragma once

#include "mathset/layout.h"
#include "render/shown_formula.h"
#include "ui/driving_items.h"
#include "vcl/controls/menus.h"
#include "vcl/controls/zoom_view.h"
#include "vcl/forms/form.h"

#include <QCoreApplication>

#include <cstdint>
#include <memory>

// The enlarged view: the formula the main window shows, whole and with its
// left side, at one of a few scales of the formula area's size, broken into
// lines where the window is too narrow for it. It opens at the largest scale
// at which the whole formula fits, and keeps fitting as the window changes
// until a scale is asked for; full screen for a projector. Its texts go
// through Qt's translations in the context "TViewForm"; the copy items are
// the main form's, in its context.
class TViewForm : public vcl::TForm {
    Q_DECLARE_TR_FUNCTIONS(TViewForm)

public:
    TViewForm();

    vcl::TZoomView* ZoomView1;  // the formula, filling the window
    // The formula area's four copy items, then the scale and full screen.
    vcl::TPopupMenu* PopupMenu1;
    vcl::TMenuItem* CopyFormula1;  // Ctrl+C
    vcl::TMenuItem* CopyLatex1;
    vcl::TMenuItem* CopyMathML1;
    vcl::TMenuItem* CopyPicture1;  // at the scale on show, broken as shown
    vcl::TMenuItem* ShowDerivation1;  // the main window's "Вывод формулы"; Ctrl+Shift+D
    // n ± 1 and the four functions, pressed in the main window, which gives
    // them their handlers.
    DrivingItems Driving;
    vcl::TMenuItem* ZoomIn1;  // Ctrl++
    vcl::TMenuItem* ZoomOut1;  // Ctrl+-
    vcl::TMenuItem* ZoomFit1;  // Ctrl+0: back to the scale that fits
    vcl::TMenuItem* FullScreen1;  // F11
    vcl::TMenuItem* Print1;  // Ctrl+P: the formula broken to the page's width
    vcl::TMenuItem* SaveAs1;  // Ctrl+S: PDF, SVG, PNG

    // Shows `formula`: at the scale on show, or at the one that fits it if
    // the scale on show was the fitting one. After a press with an empty
    // entry (n = 0) it says there is nothing to show, with nothing to copy,
    // print or save.
    void ShowFormula(const engine::ShownFormula& formula);
    bool HasFormula() const { return formula_.n > 0; }
    // What the view says when it has no formula.
    static std::string NothingToShow();

    void FormKeyDown(vcl::TObject* Sender, std::uint16_t& Key, vcl::TShiftState Shift);
    void ZoomView1Resize(vcl::TObject* Sender);
    void ZoomView1Draw(vcl::TObject* Sender, vcl::TBitmapCanvas& Canvas, int Left, int Top);
    void ZoomView1MouseWheel(
        vcl::TObject* Sender, vcl::TShiftState Shift, int WheelDelta, bool& Handled);
    // The formula written by the writer of the item's row of the formula
    // area's menu, in that row's formats.
    void CopyWrittenClick(vcl::TObject* Sender);
    void CopyPicture1Click(vcl::TObject* Sender);
    void ZoomIn1Click(vcl::TObject* Sender);
    void ZoomOut1Click(vcl::TObject* Sender);
    void ZoomFit1Click(vcl::TObject* Sender);
    void FullScreen1Click(vcl::TObject* Sender);
    void Print1Click(vcl::TObject* Sender);
    void SaveAs1Click(vcl::TObject* Sender);
    // Saves the formula on show as the file type (an index of FileTypes())
    // at `path`; the reason when it could not (view_form_output.cpp).
    std::string SaveTo(const std::string& path, int type);

    // Times the formula area's size (and the screen's own scale).
    static constexpr double kScales[] = { 1, 1.5, 2, 3, 4, 6, 8 };
    double Scale() const { return kScales[step_]; }
    bool FollowsFit() const { return fitted_; }
    // The formula as shown, set by the book typesetter: its lines, its extent
    // in the formula area's pixels.
    const mathset::Layout& Shown() const { return layout_; }

private:
    void CreateControls();
    void CreateMenu();
    void WireEvents();

    // The formula set for the view at a scale: for its width, or for the
    // width beside the vertical scroll bar when it is taller than the view.
    mathset::Layout BreakAt(int step, int* width = nullptr) const;
    int FittingStep() const;
    void SetStep(int step, bool fitted);
    // Sets the formula anew for the view's size and shows it.
    void Relayout();

    std::unique_ptr<vcl::TPopupMenu> popupMenu1_;  // PopupMenu1, which no control owns
    engine::ShownFormula formula_;
    mathset::Layout layout_;
    int breakWidth_ = 0;  // what layout_ was set for
    int step_ = 0;
    bool fitted_ = true;
    int wheel_ = 0;  // the wheel's turn not yet taken as a step
};
