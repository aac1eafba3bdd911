#include "app/placeholdertabvc.h"

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "ui/vcroutes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>

#include <utility>

namespace {
constexpr int kMenuSide = 44;
constexpr int kMenuGap = 10; // between the menu button and the title

// The round menu button of the templates screen's header.
QPushButton* makeMenuButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("menuBtn"));
    button->setFixedSize(kMenuSide, kMenuSide);
    button->setIcon(
        QIcon(QPixmap::fromImage(Assets::image(QStringLiteral("menu"), QSize(24, 24)))));
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { background: #F4F2FA; border: none; "
                                         "border-radius: 22px; }"
                                         "QPushButton:pressed { background: #E6E3EF; }"));
    return button;
}

// The empty page: the tab's title as the screen's heading and its icon on a soft disc; the
// templates tab also has the menu button that leads to the settings side bar.
class PlaceholderPage final : public QWidget
{
public:
    PlaceholderPage(QString title, Tabbar item)
        : m_title(std::move(title))
        , m_item(item)
    {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
        if (item == Tabbar::templates) {
            m_menuBtn = makeMenuButton(this);
            connect(
                m_menuBtn, &QPushButton::clicked, this, [] { VCRoutes::shared().openSideBar(); });
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Q_UNUSED(event);
        const bool pad = Device::isPad();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintTitle(painter, pad);
        paintIcon(painter, pad);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (!m_menuBtn)
            return;
        const bool pad = Device::isPad();
        const QRect frame(inset(pad) - 4,
            titleTop(pad) + (titleHeight(pad) - kMenuSide) / 2,
            kMenuSide,
            kMenuSide);
        m_menuBtn->setGeometry(QStyle::visualRect(layoutDirection(), rect(), frame));
    }

private:
    [[nodiscard]] static int inset(bool pad) { return pad ? 32 : 20; }
    [[nodiscard]] static int titleTop(bool pad) { return pad ? 36 : 24; }
    [[nodiscard]] static int titleHeight(bool pad) { return pad ? 44 : 36; }

    void paintTitle(QPainter& painter, bool pad) const
    {
        QFont font;
        font.setPixelSize(pad ? 34 : 28);
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(QColor(0x1F, 0x1F, 0x29));
        // After the menu button, where there is one.
        const int start = m_menuBtn ? inset(pad) - 4 + kMenuSide + kMenuGap : inset(pad);
        const QRect titleRect(start, titleTop(pad), width() - start - inset(pad), titleHeight(pad));
        painter.drawText(QStyle::visualRect(layoutDirection(), rect(), titleRect),
            Qt::AlignLeading | Qt::AlignVCenter,
            m_title);
    }

    void paintIcon(QPainter& painter, bool pad) const
    {
        const int disc = pad ? 132 : 108;
        const int iconSide = pad ? 60 : 48;
        const QPointF centre(width() / 2.0, height() / 2.0 - disc / 4.0);
        QColor tint = Assets::color(QStringLiteral("AccentColor"));
        tint.setAlphaF(0.10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawEllipse(centre, disc / 2.0, disc / 2.0);
        const QString name = selectedIconName(m_item).isEmpty() ? QStringLiteral("addproject")
                                                                : selectedIconName(m_item);
        const QImage icon = Assets::image(name, QSize(iconSide, iconSide));
        painter.drawImage(
            QRectF(centre.x() - iconSide / 2.0, centre.y() - iconSide / 2.0, iconSide, iconSide),
            icon);
    }

    QString m_title;
    Tabbar m_item;
    QPushButton* m_menuBtn = nullptr;
};
} // namespace

PlaceholderTabVC::PlaceholderTabVC(Tabbar item, QString screenName, QObject* parent)
    : ViewController(parent)
    , m_item(item)
    , m_screenName(std::move(screenName))
{
    setTitle(localized(rawValue(item)));
}

std::unique_ptr<QWidget> PlaceholderTabVC::loadView()
{
    auto page = std::make_unique<PlaceholderPage>(title(), m_item);
    page->setObjectName(QStringLiteral("placeholderTab"));
    return page;
}
