#include "ui/loader.h"

#include "platform/mainqueue.h"
#include "ui/customloader.h"

#include <QFont>

Loader& Loader::shared()
{
    static Loader* const instance = new Loader; // lives as long as the process
    return *instance;
}

CustomLoader* Loader::currentLoader() const
{
    return m_currentLoader.data();
}

void Loader::showLoader(const std::optional<QString>& message, IndicatorTypes type)
{
    MainQueue::async([message, type] {
        Loader& loader = Loader::shared();
        // One overlay at a time: an earlier one goes first.
        if (CustomLoader* earlier = loader.m_currentLoader.data())
            earlier->hide();
        QFont font;
        font.setPixelSize(13);
        font.setBold(true);
        auto* overlay = new CustomLoader(message, font, type, Qt::white, QSizeF(40, 40), 10);
        loader.m_currentLoader = overlay;
        overlay->show();
    });
}

void Loader::hideLoader()
{
    MainQueue::async([] {
        Loader& loader = Loader::shared();
        if (CustomLoader* overlay = loader.m_currentLoader.data()) {
            overlay->hide();
            loader.m_currentLoader = nullptr;
        }
    });
}
