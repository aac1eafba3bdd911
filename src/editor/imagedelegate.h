#pragma once

class QImage;

// The image-source sheet hands a picked photo to the editor through this.
class ImageDelegate
{
public:
    virtual ~ImageDelegate() = default;
    virtual void addPickedImage(const QImage& image) = 0;
};
