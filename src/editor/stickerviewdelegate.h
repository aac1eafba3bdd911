#pragma once

#include <QRectF>
#include <QTransform>

class StickerView;

// What an element reports while it is touched. The element holds its delegate weakly (the
// editor screen); each callback names the element first, and the end callbacks carry the value
// from before the gesture so that the change can be undone.
class StickerViewDelegate
{
public:
    virtual ~StickerViewDelegate() = default;

    virtual void stickerViewDidRemove(StickerView& stickerView) = 0;
    virtual void stickerViewDidBeginScale(StickerView& stickerView) = 0;
    virtual void stickerViewDidChangeScale(StickerView& stickerView) = 0;
    virtual void stickerViewDidEndScale(StickerView& stickerView, const QRectF& oldFrame) = 0;
    virtual void stickerViewDidBeginRotating(StickerView& stickerView) = 0;
    virtual void stickerViewDidChangeRotating(StickerView& stickerView) = 0;
    virtual void stickerViewDidEndRotating(
        StickerView& stickerView, const QTransform& oldTransform) = 0;
    virtual void stickerViewDidBeginMoving(StickerView& stickerView) = 0;
    virtual void stickerViewDidChangeMoving(StickerView& stickerView) = 0;
    virtual void stickerViewDidEndMoving(StickerView& stickerView, const QRectF& oldFrame) = 0;
    virtual void stickerViewDidBeginFlip(StickerView& stickerView) = 0;
    virtual void stickerViewDidFlip(StickerView& stickerView, const QTransform& oldTransform) = 0;
    virtual void stickerViewSelect(StickerView& stickerView) = 0;
    virtual void stickerEdit(StickerView& stickerView) = 0;
};
