/*
 * Turns a style word into a modal QMessageBox parented to the owner's window, then maps the
 * pressed button back to a MessageResult.
 */
#include "ui/qt/qt_message_service.h"

#include <QMessageBox>

#include "ui/qt/qt_text.h"

namespace vesk::ui {

int QtMessageService::show(Form* owner, const std::string& text, const std::string& caption, int style) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The high four bits pick the icon and the low four the buttons; an icon value not listed
    // shows none.
    switch (style & 0xF0) {
    case MessageStyle::IconStop: icon = QMessageBox::Critical; break;
    case MessageStyle::IconExclamation: icon = QMessageBox::Warning; break;
    case 0x20: icon = QMessageBox::Question; break;
    case 0x40: icon = QMessageBox::Information; break;
    default: break;
    }
    const bool yesNo = (style & 0x0F) == MessageStyle::YesNo;
    QMessageBox box(icon, toQString(caption), toQString(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, windowOf_(owner));
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageResult::Yes;
    case QMessageBox::No: return MessageResult::No;
    // A box closed without a button counts as No for yes/no boxes and Ok otherwise.
    default: return yesNo ? MessageResult::No : MessageResult::Ok;
    }
}

}  // namespace vesk::ui
