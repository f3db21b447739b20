#pragma once
// Windows laid out at fixed places, each control named as the tests and the
// layouts of older installations name it.
#include <QFont>
#include <QGroupBox>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace frx::ui {

template <class Widget>
Widget* Place(QWidget* parent, const char* name, const QRect& geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

inline QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    auto* button = Place<QPushButton>(parent, name, geometry);
    button->setText(caption);
    return button;
}

inline QGroupBox* PlaceGroupBox(QWidget* parent, const char* name, const QString& title, const QRect& geometry) {
    auto* group = Place<QGroupBox>(parent, name, geometry);
    group->setTitle(title);
    return group;
}

// The windows' font: small, and from the system's fonts when "Tahoma" is missing.
inline QFont WindowFont(int pixelSize = 12) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace frx::ui
