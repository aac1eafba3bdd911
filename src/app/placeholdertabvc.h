#pragma once

#include "model/appenums.h"
#include "platform/ui/viewcontroller.h"

// Stands in for a tab's screen whose class is not part of this build: the tab's title and
// icon on an empty page, so the shell keeps its shape. The templates tab keeps its menu
// button ("menuBtn"), so the settings side bar stays reachable.
class PlaceholderTabVC final : public ViewController
{
    Q_OBJECT
public:
    PlaceholderTabVC(Tabbar item, QString screenName, QObject* parent = nullptr);

    [[nodiscard]] Tabbar item() const { return m_item; }
    // The class name of the screen it stands in for.
    [[nodiscard]] QString screenName() const { return m_screenName; }

protected:
    std::unique_ptr<QWidget> loadView() override;

private:
    Tabbar m_item;
    QString m_screenName;
};
