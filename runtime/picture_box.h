#ifndef TERVAK_RUNTIME_PICTURE_BOX_H
#define TERVAK_RUNTIME_PICTURE_BOX_H

#include <QFrame>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <memory>

namespace tervak {

class QtPicture;

// A picture surface behind a sunken border: shows one picture unscaled at its inner
// top-left corner and reports clicks, typed characters and pointer moves, the pointer in a
// user scale spread over the inner area.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    PictureBox(QRectF userScale, QWidget* parent);

    // Shows this picture (none when empty) until the next call.
    void setPicture(std::shared_ptr<const QtPicture> picture);

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void characterTyped(std::int16_t code);
    void pointerMoved(std::int16_t button, std::int16_t shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The pointer at this widget position, in the user scale, unclamped.
    QPointF toUserScale(QPointF position) const;
    bool isOver(QPointF position) const;

    QRectF scale;
    std::shared_ptr<const QtPicture> shown;
    // Set by a press over the surface; a double-click clears it, so that the release that
    // ends the double-click is no click of its own.
    bool pressedOver = false;
};

} // namespace tervak

#endif
