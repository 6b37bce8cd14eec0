// The control layer keeps 8-bit text (the game's files are 8-bit); Qt
// shows it as Latin-1 and what the user types comes back the same way.
#pragma once

#include <QColor>
#include <QString>

#include <string>

#include "ui/component.h"

namespace vesk::ui {

inline QString toQString(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string fromQString(const QString& q) {
    const QByteArray bytes = q.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

inline QColor toQColor(Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace vesk::ui
