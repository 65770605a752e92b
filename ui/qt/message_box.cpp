/*
 * Builds a modal box on QMessageBox with plain buttons and a minimum width from its title, maps
 * the clicked button to an Answer, filters keys on the box and each of its buttons so only keys
 * pressed while it is open count, and answers the copy shortcut with a text copy of the box.
 */
#include "ui/qt/message_box.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QSpacerItem>

namespace ui {

MessageBox::MessageBox(const std::string& text, const std::string& title, Buttons buttons)
    : QMessageBox(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  buttons == Buttons::Ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No)),
      buttons_(buttons) {
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    setDefaultButton(buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    // Only an OK box has its Escape key mapped to a button here.
    if (buttons == Buttons::Ok) setEscapeButton(QMessageBox::Ok);
    // Plain buttons, as the game's boxes have.
    for (QAbstractButton* b : this->buttons()) {
        b->setIcon(QIcon());
        // The box's filter also sees each button's own key events, since a button clicks on a key
        // release it receives itself.
        b->installEventFilter(this);
    }
    installEventFilter(this);
    // Wide enough for its title (the desktop shows the program's name for an empty one), as
    // the classic boxes are.
    const QString shown = title.empty() ? QCoreApplication::applicationName() : windowTitle();
    // The title's width in the application font plus 120 pixels of margin; a title 200 pixels wide
    // asks for 320.
    const int wanted = QFontMetrics(QGuiApplication::font()).horizontalAdvance(shown) + 120;
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // A zero-height spacer in a new bottom row spanning every column widens the grid to the
        // wanted width.
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

Answer MessageBox::answer() const {
    if (buttons_ == Buttons::Ok) return Answer::Ok;
    // A box closed without Yes, by done(0) or with no button clicked, answers No.
    return clickedButton() == button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

bool MessageBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QMessageBox::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return true;
    if (event->type() == QEvent::KeyPress) {
        if (!pressedHere_.contains(key->key())) pressedHere_.append(key->key());
        return QMessageBox::eventFilter(watched, event);
    }
    // A release whose press came before the box opened is swallowed here.
    if (!pressedHere_.contains(key->key())) return true;
    // The release reaches the button first and then, unless taken, the box: forget the key once
    // it has passed the box.
    if (watched == this) pressedHere_.removeAll(key->key());
    return QMessageBox::eventFilter(watched, event);
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        const QString rule = QStringLiteral("---------------------------\n");
        // The copy is framed by dashed rules: title, text, then the button captions with their
        // ampersands removed, three spaces apart.
        QString copy =
            rule + windowTitle() + QLatin1Char('\n') + rule + text() + QLatin1Char('\n') + rule;
        const auto all = buttons();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (i) copy += QStringLiteral("   ");
            copy += all[i]->text().remove(QLatin1Char('&'));
        }
        copy += QLatin1Char('\n') + rule;
        QGuiApplication::clipboard()->setText(copy);
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

}  // namespace ui
