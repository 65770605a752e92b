#include "ui/qt/message_box.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace ui {

MessageBox::MessageBox(const std::string& text, const std::string& title, Buttons buttons)
    : QMessageBox(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  buttons == Buttons::Ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No)),
      buttons_(buttons) {
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    setDefaultButton(buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    if (buttons == Buttons::Ok) setEscapeButton(QMessageBox::Ok);
}

Answer MessageBox::answer() const {
    if (buttons_ == Buttons::Ok) return Answer::Ok;
    return clickedButton() == button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        const QString rule = QStringLiteral("---------------------------\n");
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
