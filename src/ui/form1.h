// SPDX-License-Identifier: MIT
#pragma once

#include "engine/function.h"
#include "vcl/controls/button.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/image.h"
#include "vcl/controls/label.h"
#include "vcl/controls/menus.h"
#include "vcl/controls/scroll_bar.h"
#include "vcl/forms/form.h"

#include <QCoreApplication>

#include <memory>
#include <string>

class TViewForm;
class TDerivationForm;
struct DrivingItems;
namespace engine {
struct ShownFormula;
}

// The program's one window: the entry for n, the four buttons, the formula
// area with its scroll bar, and the picture area. Its texts go through Qt's
// translations in the context "TForm1" (tr), in the language the program
// starts in (interface_language.h).
class TForm1 : public vcl::TForm {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    TForm1();
    ~TForm1() override;

    vcl::TLabel* Label1;  // title band
    vcl::TEdit* Edit1;  // the entry for n
    vcl::TLabel* Label2;
    vcl::TLabel* Label3;  // subtitle
    vcl::TButton* Button1;  // ch; its Tag keeps the display mode
    vcl::TButton* Button2;  // sh
    vcl::TButton* Button3;  // th
    vcl::TButton* Button4;  // cth
    vcl::TEdit* Edit2;  // hidden: the line, or the numerator, on show
    vcl::TEdit* Edit3;  // hidden: the denominator on show
    vcl::TScrollBar* ScrollBar1;
    vcl::TImage* Image1;  // the formula area
    vcl::TLabel* Label4;  // the cover over the formula area until the first command
    vcl::TImage* Image2;  // the picture area
    vcl::TLabel* Label5;  // the credit line
    // The formula area's, made from the rows of FormulaMenu() (formula_menu.h).
    vcl::TPopupMenu* PopupMenu1;
    vcl::TMenuItem* CopyFormula1;  // as one line of text; Ctrl+C
    vcl::TMenuItem* CopyLatex1;
    vcl::TMenuItem* CopyMathML1;
    vcl::TMenuItem* CopyPicture1;
    vcl::TMenuItem* ShowLarge1;  // opens the enlarged view; Ctrl++
    vcl::TMenuItem* ShowDerivation1;  // opens the derivation; Ctrl+Shift+D

    void Button1Click(vcl::TObject* Sender);
    void ScrollBar1Change(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button4Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void FormMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void FormCanResize(vcl::TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize);
    void Edit1Change(vcl::TObject* Sender);
    void FormAfterMonitorDpiChanged(vcl::TObject* Sender, int OldDPI, int NewDPI);
    // The formula on show, written by the writer of the item's row, in the row's formats.
    void CopyWrittenClick(vcl::TObject* Sender);
    void CopyPicture1Click(vcl::TObject* Sender);
    // Opens the enlarged view of the formula on show, or raises it if it is open.
    void ShowLarge1Click(vcl::TObject* Sender);

    // The enlarged view while it is open, for tests.
    TViewForm* View() const;
    // Opens the derivation of the formula on show, or raises it if it is open.
    void ShowDerivation1Click(vcl::TObject* Sender);
    // The derivation's window while it is open, for tests.
    TDerivationForm* Derivation() const;
    // A press not yet followed by the view and the derivation, and its
    // following done now, for tests and benchmarks.
    bool FollowPending() const { return followQueued_; }
    void FollowNow();
    // Gives a following window's n ± 1 and function items their handlers:
    // each a press here (form1_driven.cpp).
    void DriveFrom(const DrivingItems& items);

    // Paints the embedded picture into the picture area.
    void DrawPicture();

    // Display modes kept in Button1's Tag.
    static constexpr int kModeNone = 0;
    static constexpr int kModeLine = 1;
    static constexpr int kModeFraction = 2;

private:
    using Builder = std::string (*)(int, const engine::Naming&);

    void CreateControls();
    void CreateFormulaMenu();
    void WireEvents();
    // The first steps of every command: uncover the formula area, set the
    // display mode, keep the function, read n and offer the copies if the
    // entry held one.
    int StartCommand(int mode, engine::Function function);
    // Each also tells a screen reader the formula now on show.
    void ShowLine(engine::Function function, Builder build);
    void ShowFraction(engine::Function function, Builder buildNumerator, Builder buildDenominator);

    // The formula on show, from the texts the hidden entries keep and the
    // function and n of the last press: as the enlarged view shows it and as
    // the copies write it out.
    engine::ShownFormula ShownFormula();
    // Gives a window of its own `across` × `down` of the work area of the
    // screen this window is on, centred there.
    struct Share {
        int parts;
        int of;
    };
    void PlaceOnThisScreen(vcl::TForm& window, Share across, Share down) const;
    vcl::TButton* ButtonOf(engine::Function function) const;
    // Types n into the entry (kept within 1..20; nothing for n = 0) and
    // presses the function's button.
    void PressFor(engine::Function function, int n);
    // The view and the derivation follow the press once the main window's
    // paint of it is on the screen: a press waits for nothing but its own
    // drawing. Presses
    // that come faster than they can follow are followed once, at the last.
    void FollowLater();
    bool followQueued_ = false;
    // Shows the formula of this press in the enlarged view, if it is open.
    void FollowInView();
    // Shows the derivation for this press, if its window is open.
    void FollowInDerivation();

    std::unique_ptr<vcl::TPopupMenu> popupMenu1_;  // PopupMenu1, which no control owns
    std::unique_ptr<TViewForm> view_;  // made anew at each opening, hidden when closed
    std::unique_ptr<TDerivationForm> derivation_;  // the same
    const std::string blank_;  // what a blank part reads as, to a screen reader and in a copy
    const engine::Naming naming_;  // the names the interface's language writes
    engine::Function shownFunction_ = engine::Function::Ch;
    int shownN_ = 0;
};

extern TForm1* Form1;
