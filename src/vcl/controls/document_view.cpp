// SPDX-License-Identifier: MIT
#include "vcl/controls/document_view.h"

#include "vcl/controls/document_blocks.h"
#include "vcl/controls/menus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace vcl {
namespace {

// Stacks block widgets in a page's vertical layout and scrolls that page: the control's Add
// methods append to the layout, and Clear takes the blocks out again. The scroll area widget holds
// the current face and wrap width. A block takes the face set at the moment it is added, so
// SetTextFace comes before the blocks it is meant for, while the wrap width follows the control's
// bounds. A change of bounds or screen ends in OnResize.
constexpr int kMargin = 12;
// A line of text's height, about: an arrow key's scroll.
constexpr int kLineStep = 20;

// The page the blocks stand on; a screen reader's document.
class DocumentPage final : public QWidget {
public:
    DocumentPage()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        // The stretch takes up spare height, so a short document stays at the top. It must remain
        // the last item: blocks and breaks are inserted at count() - 1, just before it.
        layout->addStretch();
        setAutoFillBackground(true);
    }
    QVBoxLayout* Blocks() const { return static_cast<QVBoxLayout*>(layout()); }
};

// The document is called by the control's name.
class DocumentPageAccessible final : public QAccessibleWidget {
public:
    explicit DocumentPageAccessible(DocumentPage* page)
        : QAccessibleWidget(page, QAccessible::Document)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            if (const QScrollArea* area = ScrollArea())
                return area->accessibleName();
        return QAccessibleWidget::text(t);
    }

private:
    const QScrollArea* ScrollArea() const
    {
        // Climbs more than one step, because the page's direct parent is the scroll area's
        // viewport, not the scroll area itself.
        for (const QWidget* w = widget()->parentWidget(); w; w = w->parentWidget())
            if (const auto* area = qobject_cast<const QScrollArea*>(w))
                return area;
        return nullptr;
    }
};

QAccessibleInterface* DocumentPageAccessibleFactory(const QString&, QObject* object)
{
    // The page has no Q_OBJECT macro, so Qt knows it by its base's class name; a dynamic_cast
    // tells it apart where the key cannot.
    if (auto* page = dynamic_cast<DocumentPage*>(object))
        return new DocumentPageAccessible(page);
    return DocumentBlockAccessible(object);
}

}  // namespace

class DocumentViewWidget final : public QScrollArea {
public:
    TDocumentView* owner = nullptr;
    DocumentPage* page = new DocumentPage;
    QFont face;

    // Paragraphs wrap at the width on show, whatever a figure wider than it
    // makes the page's: only that figure is scrolled to.
    int textWidth = QWIDGETSIZE_MAX;

    void Add(QWidget* block, Qt::Alignment alignment = {})
    {
        QVBoxLayout* blocks = page->Blocks();
        // A paragraph added after the last change of width takes the current limit here, since
        // SetTextWidth reaches only blocks already on the page.
        if (dynamic_cast<DocumentParagraph*>(block))
            block->setMaximumWidth(textWidth);
        // With two blocks on the page count() is 3, so the new one goes in at index 2, between the
        // second block and the stretch.
        blocks->insertWidget(blocks->count() - 1, block, 0, alignment);
    }

    void SetTextWidth(int width)
    {
        if (width == textWidth)
            return;
        textWidth = width;
        for (DocumentParagraph* paragraph :
            page->findChildren<DocumentParagraph*>(Qt::FindDirectChildrenOnly))
            paragraph->setMaximumWidth(width);
    }

    DocumentViewWidget()
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::StrongFocus);
        // Lets the page follow the viewport's size, growing beyond it only when its blocks need
        // more room.
        setWidgetResizable(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::WindowText, Qt::black);
        setPalette(white);
        page->setPalette(white);
        // From here the scroll area owns the page and deletes it.
        setWidget(page);
        verticalScrollBar()->setSingleStep(kLineStep);
        horizontalScrollBar()->setSingleStep(kLineStep);
    }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // The owner is null before the control's constructor body has run and after its destructor
        // has begun, so a request at such a time opens nothing.
        if (TPopupMenu* menu = owner ? owner->PopupMenu() : nullptr) {
            menu->PopupFor(owner, event->globalPos().x(), event->globalPos().y());
        }
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        QScrollBar* bar = verticalScrollBar();
        if (event->key() == Qt::Key_Home)
            bar->setValue(bar->minimum());
        else if (event->key() == Qt::Key_End)
            bar->setValue(bar->maximum());
        else
            QScrollArea::keyPressEvent(event);
    }
    void changeEvent(QEvent* event) override
    {
        QScrollArea::changeEvent(event);
        // Moving to a screen of another scale can leave the size in layout pixels as it was, so
        // BoundsChanged alone would not tell the handler.
        if (event->type() == QEvent::ScreenChangeInternal && owner)
            owner->Resized();
    }
};

TDocumentView::TDocumentView(ControlParent* parent) : TWinControl(parent, new DocumentViewWidget)
{
    // The static's initialiser runs once in the process, at the first view; later views share the
    // installed factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(DocumentPageAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    View().owner = this;
}

// The widget still exists at this point, and its event handlers test owner, so clearing it keeps
// later events from calling into a control being destroyed.
TDocumentView::~TDocumentView() { View().owner = nullptr; }

DocumentViewWidget& TDocumentView::View() const
{
    return *static_cast<DocumentViewWidget*>(Widget());
}

void TDocumentView::Clear()
{
    QVBoxLayout* blocks = View().page->Blocks();
    // The stretch at the end stays.
    while (blocks->count() > 1) {
        QLayoutItem* item = blocks->takeAt(0);  // a block, or a break's space
        // Deleting a layout item does not delete its widget, so the block goes first. For a
        // break's space widget() is null and the delete does nothing.
        delete item->widget();
        delete item;
    }
}

void TDocumentView::SetTextFace(const std::vector<std::string>& families, double pixels)
{
    QFont& face = View().face;
    QStringList names;
    for (const std::string& family : families)
        names << QString::fromStdString(family);
    face.setFamilies(names);
    face.setStyleHint(QFont::Serif);
    // Qt wants a whole pixel size above zero. For 18.4 the face gets 18, while the spacing below
    // comes from the unrounded value: 0.3 * 18.4 = 5.52, so 6.
    face.setPixelSize(std::max(1, int(std::lround(pixels))));
    View().page->Blocks()->setSpacing(int(std::lround(kBlockSpacing * pixels)));
}

double TDocumentView::TextSize() const { return View().face.pixelSize(); }

void TDocumentView::AddHeading(const std::string& text)
{
    QFont bold = View().face;
    bold.setBold(true);
    // Scales the rounded text size: an 18 pixel face gives 23.4, so a heading of 23.
    bold.setPixelSize(int(std::lround(kHeadingSize * bold.pixelSize())));
    View().Add(new DocumentParagraph({ TDocumentRun { text, {} } }, bold, text));
}

void TDocumentView::AddParagraph(const std::string& text)
{
    AddParagraph({ TDocumentRun { text, {} } }, text);
}

void TDocumentView::AddParagraph(const std::vector<TDocumentRun>& runs, const std::string& reading)
{
    View().Add(new DocumentParagraph(runs, View().face, reading));
}

void TDocumentView::AddFigure(const TDocumentFigure& figure, const std::string& reading)
{
    // The alignment keeps the figure at its size hint; without it the layout would stretch the
    // widget across the page.
    View().Add(new DocumentFigure(figure, FigureIndent(), reading), Qt::AlignLeft);
}

void TDocumentView::AddBreak()
{
    QVBoxLayout* blocks = View().page->Blocks();
    blocks->insertSpacing(blocks->count() - 1, int(std::lround(kBreakSpacing * TextSize())));
}

int TDocumentView::FigureWidth() const
{
    const int bar = View().style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &View());
    // The scroll bar's extent is taken off whether or not the bar shows, so its appearance does
    // not change the result. A control 600 wide with a bar of 16 and an 18 pixel face leaves 600 -
    // 16 - 24 - 18 = 542.
    return std::max(Width() - bar - 2 * kMargin - FigureIndent(), 0);
}

int TDocumentView::FigureIndent() const { return int(std::lround(kFigureIndent * TextSize())); }

double TDocumentView::ScreenRatio() const { return View().devicePixelRatioF(); }

int TDocumentView::VerticalPosition() const { return View().verticalScrollBar()->value(); }

void TDocumentView::BoundsChanged()
{
    TWinControl::BoundsChanged();
    const int bar = View().style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &View());
    // The sum of FigureWidth without the indent, at least 1. It is set before Resized, so the
    // handler finds the paragraphs already limited to the new width.
    View().SetTextWidth(std::max(Width() - bar - 2 * kMargin, 1));
    Resized();
}

void TDocumentView::Resized()
{
    if (OnResize)
        RunHandler([this] { OnResize(this); });
}

}  // namespace vcl
