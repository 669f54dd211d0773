<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
</context>
<context>
    <name>TDerivationForm</name>
    <message>
        <source>Kestrin2009 — вывод формулы</source>
        <translation>Kestrin2009 — derivation of the formula</translation>
    </message>
    <message>
        <source>Kestrin2009 — вывод %1</source>
        <translation>Kestrin2009 — derivation of %1</translation>
    </message>
    <message>
        <source>вывод формулы</source>
        <translation>derivation of the formula</translation>
    </message>
    <message>
        <source>x =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>Копировать вывод</source>
        <translation>Copy derivation</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Normal size</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>   разложение гиперболических функций    </source>
        <translation>   expansion of hyperbolic functions    </translation>
    </message>
    <message>
        <source>количество частей n</source>
        <translation>number of parts n</translation>
    </message>
    <message>
        <source>  (  теоремы сложения для кратных аргументов: %1(nx), %2(nx), %3(nx), %4(nx)  )</source>
        <translation>  (  addition theorems for multiple arguments: %1(nx), %2(nx), %3(nx), %4(nx)  )</translation>
    </message>
    <message>
        <source>формула</source>
        <translation>formula</translation>
    </message>
    <message>
        <source>графики %1 x, %2 x и %3 x</source>
        <translation>graphs of %1 x, %2 x and %3 x</translation>
    </message>
    <message>
        <source>© Kestrin, 2009</source>
        <translation>© Kestrin, 2009</translation>
    </message>
    <message>
        <source>прокрутка формулы</source>
        <translation>formula scrolling</translation>
    </message>
    <message>
        <source>Копировать формулу</source>
        <translation>Copy formula</translation>
    </message>
    <message>
        <source>Копировать как LaTeX</source>
        <translation>Copy as LaTeX</translation>
    </message>
    <message>
        <source>Копировать как MathML</source>
        <translation>Copy as MathML</translation>
    </message>
    <message>
        <source>Копировать изображение</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Показать крупно</source>
        <translation>Show large</translation>
    </message>
    <message>
        <source>Вывод формулы</source>
        <translation>Derivation of the formula</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>TViewForm</name>
    <message>
        <source>формула</source>
        <translation>formula</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>По размеру окна</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Full screen</translation>
    </message>
</context>
</TS>
