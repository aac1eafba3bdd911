#include "editor/sheetslide.h"

#include "platform/ui/animator.h"
#include "platform/ui/viewcontroller.h"

SheetSlide::SheetSlide(ViewController* sheet, std::function<void()> relayout)
    : m_sheet(sheet)
    , m_relayout(std::move(relayout))
{ }

void SheetSlide::hide(int unsized)
{
    const int height = m_sheet->view()->height();
    m_offset = height > 0 ? height : unsized;
}

void SheetSlide::slideIn()
{
    const qreal from = m_offset;
    Animator::animate(m_sheet,
        { kSeconds, 0.0, AnimationCurve::EaseOut },
        [this, from](qreal progress) { setOffset(from * (1 - progress)); });
}

void SheetSlide::slideOut(std::function<void()> then)
{
    const qreal from = m_offset;
    const qreal to = m_sheet->view()->height();
    Animator::animate(
        m_sheet,
        { kSeconds, 0.0, AnimationCurve::EaseIn },
        [this, from, to](qreal progress) { setOffset(from + (to - from) * progress); },
        [then = std::move(then)](bool) {
            if (then)
                then();
        });
}

void SheetSlide::setOffset(qreal offset)
{
    m_offset = offset;
    m_relayout();
}
