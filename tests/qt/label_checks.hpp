#pragma once

// What the labels of the About and data plate windows have in common: plain text at the
// top left, no frame, no focus, the regular stand-in face, and the button-face colours.

#include <QApplication>
#include <QLabel>
#include <QTest>

inline void check_window_label(const QLabel* shown, const QWidget* window, const QRect& geometry,
                               const QString& text, bool word_wrap, int pixel_size) {
    QCOMPARE(shown->parentWidget(), window);
    QCOMPARE(shown->geometry(), geometry);
    QCOMPARE(shown->text(), text);
    QCOMPARE(shown->textFormat(), Qt::PlainText);
    QCOMPARE(shown->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(shown->wordWrap(), word_wrap);
    QCOMPARE(shown->frameShape(), QFrame::NoFrame);
    QCOMPARE(shown->focusPolicy(), Qt::NoFocus);

    QCOMPARE(shown->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(shown->font().pixelSize(), pixel_size);
    QVERIFY(!shown->font().bold());
    QVERIFY(!shown->font().italic());
    QVERIFY(!shown->font().underline());
    QVERIFY(!shown->font().strikeOut());

    // Opaque button-face background and button-text colour.
    const QPalette system = QApplication::palette();
    QVERIFY(shown->autoFillBackground());
    QCOMPARE(shown->palette().color(QPalette::Window), system.color(QPalette::Button));
    QCOMPARE(shown->palette().color(QPalette::WindowText), system.color(QPalette::ButtonText));
}
