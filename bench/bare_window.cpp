// SPDX-License-Identifier: MIT
// The yardstick for start-up and for a click's way to the screen: a plain Qt
// Widgets window with the same fifteen controls in the same places (five
// labels, two pictures, three line edits, four buttons, one scroll bar), in
// the same classic style. "ch" sets the text of the label where the program
// draws its formula, a different text at each click.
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
    window.setGeometry(192, 161, 609, 383);
    auto place = [&window](QWidget* w, int x, int y, int width, int height) {
        w->setParent(&window);
        w->setGeometry(x, y, width, height);
    };
    place(new QLabel(QString::fromUtf8("   разложение гиперболических функций    ")), 101, 7, 388,
        24);
    place(new QLabel(QString::fromUtf8("количество частей n")), 20, 59, 104, 13);
    place(new QLabel(QString::fromUtf8("  (  теоремы сложения для кратных аргументов  )")), 94, 33,
        389, 13);
    auto* formula = new QLabel;
    place(formula, 202, 59, 367, 117);
    place(new QLabel, 504, 315, 3, 13);
    place(new QLabel, 104, 98, 85, 72);
    place(new QLabel("(c)"), 102, 176, 96, 13);
    place(new QLineEdit("1"), 137, 59, 33, 21);
    auto* ch = new QPushButton("ch");
    place(ch, 26, 98, 59, 13);
    QObject::connect(ch, &QPushButton::clicked, formula, [formula, clicks = 0]() mutable {
        formula->setText(QStringLiteral("ch(nx), click %1").arg(++clicks));
    });
    place(new QPushButton("sh"), 26, 124, 59, 13);
    place(new QPushButton("th"), 26, 150, 59, 13);
    place(new QPushButton("cth"), 26, 176, 59, 13);
    auto* hidden = new QLineEdit;
    place(hidden, 202, 59, 338, 21);
    hidden->hide();
    auto* bar = new QScrollBar(Qt::Horizontal);
    place(bar, 202, 176, 367, 20);
    window.show();
    return app.exec();
}
