// SPDX-License-Identifier: MIT
// The yardstick for start-up and for a click's way to the screen: a plain Qt
// Widgets window with the same fifteen controls in the same places (five
// labels, two pictures, three line edits, four buttons, one scroll bar), in
// the same classic style. "ch" sets the text of the label where the program
// draws its formula, a different text at each click.
#include "ui/form1_areas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QWidget window;
    window.setWindowTitle("Kestrin2009");
    window.setGeometry(kFormBounds.left, kFormBounds.top, kFormBounds.width, kFormBounds.height);
    auto place = [&window](QWidget* w, const AreaBounds& b) {
        w->setParent(&window);
        w->setGeometry(b.left, b.top, b.width, b.height);
    };
    place(new QLabel(QString::fromUtf8("   разложение гиперболических функций    ")), kTitleBounds);
    place(new QLabel(QString::fromUtf8("количество частей n")), kEntryLabelBounds);
    place(new QLabel(QString::fromUtf8("  (  теоремы сложения для кратных аргументов  )")),
        kSubtitleBounds);
    auto* formula = new QLabel;
    place(formula, kFormulaArea);
    place(new QLabel, kCoverDesignBounds);
    place(new QLabel, kPictureArea);
    place(new QLabel("(c)"), kCreditBounds);
    place(new QLineEdit("1"), kEntryBounds);
    auto* ch = new QPushButton("ch");
    place(ch, kButtonBounds[0]);
    QObject::connect(ch, &QPushButton::clicked, formula, [formula, clicks = 0]() mutable {
        formula->setText(QStringLiteral("ch(nx), click %1").arg(++clicks));
    });
    place(new QPushButton("sh"), kButtonBounds[1]);
    place(new QPushButton("th"), kButtonBounds[2]);
    place(new QPushButton("cth"), kButtonBounds[3]);
    for (const AreaBounds& bounds : { kFirstTextBounds, kSecondTextBounds }) {
        auto* hidden = new QLineEdit;
        place(hidden, bounds);
        hidden->hide();
    }
    place(new QScrollBar(Qt::Horizontal), kScrollBarBounds);
    window.show();
    return app.exec();
}
