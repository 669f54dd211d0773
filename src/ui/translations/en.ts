<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 — только вместе с функцией и n</source>
        <translation>%1 goes only with a function and n</translation>
    </message>
    <message>
        <source>функция — %1, %2, %3 или %4, а не %5</source>
        <translation>the function is %1, %2, %3 or %4, not %5</translation>
    </message>
    <message>
        <source>после функции нужно n, целое число от 1 до 20</source>
        <translation>the function needs n after it, a whole number from 1 to 20</translation>
    </message>
    <message>
        <source>n — целое число от 1 до 20, а не %1</source>
        <translation>n is a whole number from 1 to 20, not %1</translation>
    </message>
    <message>
        <source>лишний аргумент %1</source>
        <translation>one argument too many: %1</translation>
    </message>
    <message>
        <source>Использование: kestrin2009 [%1|%2|%3|%4 n [--large] [--full-screen] [--derivation]]</source>
        <translation>Usage: kestrin2009 [%1|%2|%3|%4 n [--large] [--full-screen] [--derivation]]</translation>
    </message>
    <message>
        <source>Показывает разложения %1(nx), %2(nx), %3(nx) и %4(nx), n от 1 до 20.
  %1|%2|%3|%4 n   начать с этой формулы (как после нажатия кнопки)
  --large          открыть её крупно, в отдельном окне
  --full-screen    открыть её крупно во весь экран
  --derivation     открыть вывод формулы
  --help           показать эту справку</source>
        <translation>Shows the expansions of %1(nx), %2(nx), %3(nx) and %4(nx), n from 1 to 20.
  %1|%2|%3|%4 n   start at this formula (as after a press of its button)
  --large                 open it large, in a window of its own
  --full-screen           open it large, full screen
  --derivation            open the derivation of the formula
  --help                  show this help</translation>
    </message>
</context>
<context>
    <name>DrivingItems</name>
    <message>
        <source>Следующее n</source>
        <translation>Next n</translation>
    </message>
    <message>
        <source>Предыдущее n</source>
        <translation>Previous n</translation>
    </message>
    <message>
        <source>Показать %1(nx)</source>
        <translation>Show %1(nx)</translation>
    </message>
</context>
<context>
    <name>MathFont</name>
    <message>
        <source>Шрифт формул %1 не найден: установите пакет Debian fonts-texgyre-math.</source>
        <translation>The formula font %1 was not found: install Debian&apos;s package fonts-texgyre-math.</translation>
    </message>
</context>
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
    <message>
        <source>%1, шаг %2 из %3</source>
        <translation>%1, step %2 of %3</translation>
    </message>
    <message>
        <source>По шагам</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Следующий шаг</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Предыдущий шаг</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Печать не началась: принтер недоступен.</source>
        <translation>Printing did not start: the printer cannot be reached.</translation>
    </message>
    <message>
        <source>Печать не удалась.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Сохранить вывод</source>
        <translation>Save the derivation</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>вывод</source>
        <translation>derivation</translation>
    </message>
    <message>
        <source>Файл «%1» не сохранён: %2.</source>
        <translation>The file “%1” was not saved: %2.</translation>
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
    <name>TSavedFile</name>
    <message>
        <source>на диске не хватило места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>папки «%1» нет</source>
        <translation>there is no folder “%1”</translation>
    </message>
    <message>
        <source>«%1» — папка</source>
        <translation>“%1” is a folder</translation>
    </message>
    <message>
        <source>в папку «%1» нельзя записывать</source>
        <translation>the folder “%1” cannot be written to</translation>
    </message>
    <message>
        <source>ошибка записи: %1</source>
        <translation>it could not be written: %1</translation>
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
    <message>
        <source>Показывать нечего: при нажатии кнопки поле n было пусто. Введите n от 1 до 20 и нажмите одну из четырёх кнопок.</source>
        <translation>Nothing to show: the entry for n was empty when the button was pressed. Type n from 1 to 20 and press one of the four buttons.</translation>
    </message>
    <message>
        <source>Kestrin2009 — формула</source>
        <translation>Kestrin2009 — formula</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Печать не началась: принтер недоступен.</source>
        <translation>Printing did not start: the printer cannot be reached.</translation>
    </message>
    <message>
        <source>Печать не удалась.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Сохранить формулу</source>
        <translation>Save the formula</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Рисунок SVG</source>
        <translation>SVG picture</translation>
    </message>
    <message>
        <source>Рисунок PNG</source>
        <translation>PNG picture</translation>
    </message>
    <message>
        <source>Файл «%1» не сохранён: %2.</source>
        <translation>The file “%1” was not saved: %2.</translation>
    </message>
</context>
</TS>
