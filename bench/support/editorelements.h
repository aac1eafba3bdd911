#pragma once

// The realistic canvas as the editor holds it: every layer in the editor's own element view.
// Those views belong with widgets, so programs that use them make a QApplication first.

#include "editor/configuration.h"
#include "editor/stickerview.h"
#include "support/realisticcanvas.h"

#include <QApplication>

#include <memory>

namespace bench {

// A QApplication for the whole run, made before anything else.
inline void ensureWidgetApplication()
{
    ensureApplicationOf<QApplication>();
}

// A layer's content in an element view that carries its turn, with the handles hidden.
inline std::shared_ptr<View> stickerWrap(const std::shared_ptr<View>& content)
{
    const QTransform turn = content->transform();
    content->setTransform(QTransform());
    auto element = StickerView::create(content, std::make_shared<Configuration>());
    element->setTransform(turn);
    element->setShowEditingHandlers(false);
    return element;
}

} // namespace bench
