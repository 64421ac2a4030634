#pragma once

// Typing into a widget key by key, as a user does.

#include <QString>
#include <QTest>

namespace platewise::testing {

// QTest::keyClicks knows printable ASCII only (it stops the test at a control character);
// other characters go in as key events that carry their text, as a keyboard layout or an
// input method sends them.
inline void type_text(QWidget* widget, const QString& text) {
    for (const char32_t code_point : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code_point, 1);
        if (code_point >= 0x20 && code_point < 0x7F) {
            QTest::keyClicks(widget, character);
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

} // namespace platewise::testing
