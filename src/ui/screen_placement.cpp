#include "ui/screen_placement.h"

#include <algorithm>

WindowPlace PlaceOnScreen(QSize content, QMargins frame, QRect available, int scrollBar)
{
    const QSize room(std::max(1, available.width() - frame.left() - frame.right()),
                     std::max(1, available.height() - frame.top() - frame.bottom()));
    QSize client = content;
    // A scroll bar on one side takes room from the other, which may then need one too.
    const bool tall = content.height() > room.height();
    const bool wide = content.width() + (tall ? scrollBar : 0) > room.width();
    if (tall)
        client.rwidth() += scrollBar;
    if (wide)
        client.rheight() += scrollBar;
    client = client.boundedTo(room);

    // Centred; on a screen smaller than even the frame, its top left corner stays in sight.
    const QSize outer = client.grownBy(frame);
    const QPoint topLeft(
        std::max(available.left(), available.left() + (available.width() - outer.width()) / 2),
        std::max(available.top(), available.top() + (available.height() - outer.height()) / 2));
    return {client, topLeft, tall || wide};
}
