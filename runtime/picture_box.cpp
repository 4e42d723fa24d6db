#include "picture_box.h"

#include "qt_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace tervak {

namespace {

// Button and shift states as bit sets: 1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t buttonState(Qt::MouseButtons buttons)
{
    return static_cast<std::int16_t>((buttons.testFlag(Qt::LeftButton) ? 1 : 0)
        | (buttons.testFlag(Qt::RightButton) ? 2 : 0) | (buttons.testFlag(Qt::MiddleButton) ? 4 : 0));
}

std::int16_t shiftState(Qt::KeyboardModifiers modifiers)
{
    return static_cast<std::int16_t>((modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0)
        | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0));
}

} // namespace

PictureBox::PictureBox(QRectF userScale, QWidget* parent) : QFrame(parent), scale(userScale)
{
    // A sunken panel edge, two pixels wide on every side.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // paintEvent covers every pixel it is asked for, so Qt need not fill them first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(std::shared_ptr<const QtPicture> picture)
{
    if (picture == shown)
        return;
    shown = std::move(picture);
    update(contentsRect());
}

QPointF PictureBox::toUserScale(QPointF position) const
{
    const QRect inner = contentsRect();
    const double x = position.x() - inner.left();
    const double y = position.y() - inner.top();
    return {scale.left() + scale.width() * x / inner.width(), scale.top() + scale.height() * y / inner.height()};
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect inner = contentsRect();
    QRegion uncovered = event->region() & inner;
    if (shown) {
        const QPixmap& pixmap = shown->pixmap();
        // Unscaled in logical pixels; on a high-DPI screen Qt scales it without smoothing.
        const QRect covered = QRect(inner.topLeft(), pixmap.deviceIndependentSize().toSize()) & inner;
        for (const QRect& exposed : event->region() & covered)
            painter.drawPixmap(exposed, pixmap, exposed.translated(-inner.topLeft()));
        uncovered -= covered;
    }
    for (const QRect& exposed : uncovered)
        painter.fillRect(exposed, palette().window());
    drawFrame(&painter);
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty()) {
        QFrame::keyPressEvent(event);
        return;
    }
    for (const QChar unit : text)
        Q_EMIT characterTyped(static_cast<std::int16_t>(unit.unicode()));
    event->accept();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressedOver = isOver(event->position());
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressedOver && isOver(event->position());
    pressedOver = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressedOver = false;
    event->accept();
    if (isOver(event->position()))
        Q_EMIT doubleClicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    // Without a button held, the border is no part of the surface that reports moves; with
    // one pressed here, every move is reported wherever the pointer goes.
    const bool dragging = event->buttons() != Qt::NoButton;
    if (!dragging && !contentsRect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    const QPointF user = toUserScale(event->position());
    event->accept();
    Q_EMIT pointerMoved(buttonState(event->buttons()), shiftState(event->modifiers()),
        static_cast<float>(user.x()), static_cast<float>(user.y()));
}

bool PictureBox::isOver(QPointF position) const
{
    // Only the part of the inner area that the window shows can be pointed at: the border is
    // no more part of the surface for a click than for a move.
    return (visibleRegion() & contentsRect()).contains(position.toPoint());
}

} // namespace tervak
