// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QWidget;

namespace vcl {

class TGraphicControl;

// What a screen reader sees of a control its parent paints (a label, an
// image): a label named by its caption, pointing at the control it labels,
// or an image with a name and a description. The interface is made when a
// screen reader first asks for the control and lives until the control does.
QAccessibleInterface* AccessibleFor(TGraphicControl* control, QWidget* client);

// Tells a screen reader, if one has looked, that the control's description changed.
void AccessibleDescriptionChanged(TGraphicControl* control);

// Tells a screen reader, if one has looked, that the control was shown or hidden.
void AccessibleShownChanged(TGraphicControl* control);

// The control is going: so does its interface.
void ForgetAccessible(TGraphicControl* control);

}  // namespace vcl
