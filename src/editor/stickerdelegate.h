#pragma once

class QUrl;

// The sticker tool hands the picked sticker's download URL to the editor through this.
class StickerDelegate
{
public:
    virtual ~StickerDelegate() = default;
    virtual void addSticker(const QUrl& url) = 0;
};
