#pragma once

// What the labels of the About and data plate windows have in common: plain text at the
// top left, no frame, no focus (but for the link, which Tab reaches), the regular stand-in
// face, and the button-face colours.

#include "qt/link_label.hpp"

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
    QCOMPARE(shown->focusPolicy(),
             qobject_cast<const platewise::LinkLabel*>(shown) ? Qt::TabFocus : Qt::NoFocus);

    QCOMPARE(shown->font().family(), QStringLiteral("Platewise Sans"));
    QCOMPARE(shown->font().pixelSize(), pixel_size);
    QVERIFY(!shown->font().bold());
    QVERIFY(!shown->font().italic());
    QVERIFY(!shown->font().underline());
    QVERIFY(!shown->font().strikeOut());

    // Opaque button-face background and button-text colour, as roles, so that they follow
    // the desktop's colours; the window stands on the button face too.
    const QPalette system = QApplication::palette();
    QVERIFY(shown->autoFillBackground());
    QCOMPARE(shown->backgroundRole(), QPalette::Button);
    QCOMPARE(shown->foregroundRole(), QPalette::ButtonText);
    QCOMPARE(shown->palette().color(shown->backgroundRole()), system.color(QPalette::Button));
    QCOMPARE(shown->palette().color(shown->foregroundRole()), system.color(QPalette::ButtonText));
    QCOMPARE(window->backgroundRole(), QPalette::Button);
}
