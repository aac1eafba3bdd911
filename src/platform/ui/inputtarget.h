#pragma once

class QObject;
class QWidget;

// The widget an event is meant for: the receiver, or for a shortcut or an action the widget it
// belongs to; nullptr when no widget is involved.
[[nodiscard]] QWidget* inputTarget(QObject* receiver);
