/*
 * Builds the Tervak window from the stored layout constants and acts as the Platform that its
 * attached form calls into. The constructor sizes the window, creates the PictureBox with its user
 * scale, starts a PreciseTimer owned by that box, and wraps each supplied drawing in a shared
 * QtPicture. Every click, double-click, typed character, pointer move, timer tick and the first
 * activation reaches the form only through boundary.deliver. Closing the window and end() hand
 * control to the same boundary. open() centres the finished window on the screen and shows it.
 */
#include "form_window.h"

#include "errors.h"
#include "picture_box.h"
#include "precise_timer.h"
#include "qt_picture.h"
#include "stored_layout.h"
#ifdef TERVAK_X11_WINDOW_HINTS
#include "x11_window_hints.h"
#endif

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace tervak {

namespace {

// Integer division truncates, so a twip count that is not a whole multiple of
// layout::twipsPerPixel rounds down. Being constexpr, it also serves the static_asserts below.
constexpr int pixels(int twips)
{
    return twips / layout::twipsPerPixel;
}

// What this window builds, checked against the stored layout it is built from.
static_assert(pixels(layout::picture1::borderWidth) == 2, "Picture1's sunken panel edge is two pixels wide");
static_assert(layout::window::fixedSingleBorder && !layout::window::controlBox && !layout::window::minButton
        && !layout::window::maxButton,
    "the window has a fixed frame and a title bar with no buttons");
static_assert(layout::window::centredOnScreen && !layout::window::keyPreview, "centred, and keys go to the focus");
static_assert(!layout::picture1::autoSize && layout::picture1::tabIndex == 0, "Picture1 keeps its size and takes the focus");
static_assert(layout::timer1::enabled, "Timer1 ticks from its creation");
static_assert(!layout::image1::visible && !layout::image1::stretch, "the image holders only hold their drawings");

// Uses the view's length rather than a terminator, since a string_view need not end in a null
// byte.
QString fromLayout(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

FormWindow::FormWindow(QList<QImage> drawings)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , boundary(*this)
{
    // The count is checked before any child widget or timer exists, so a wrong count throws
    // without leaving a half-built window behind.
    if (drawings.size() != layout::image1::count)
        throw std::invalid_argument("the window's image holders need 21 drawings");

    setWindowTitle(fromLayout(layout::window::caption));
    // A fixed size keeps the client area at the stored dimensions and rules out resizing, as the
    // fixed single border requires.
    setFixedSize(pixels(layout::window::clientWidth), pixels(layout::window::clientHeight));

    const QRectF userScale(layout::picture1::scaleLeft, layout::picture1::scaleTop,
        layout::picture1::scaleWidth, layout::picture1::scaleHeight);
    // Parented to the window, so Qt deletes the box along with it. The user scale maps the box's
    // inner area for pointer coordinates.
    Picture1 = new PictureBox(userScale, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(pixels(layout::picture1::left), pixels(layout::picture1::top),
        pixels(layout::picture1::width), pixels(layout::picture1::height));
    // Picture1 has tab index 0 and is the only control, so it starts with the keyboard focus.
    Picture1->setFocus();

    connect(Picture1, &PictureBox::clicked, this, [this] { boundary.deliver([](FormEvents& form) { form.onClick(); }); });
    connect(Picture1, &PictureBox::doubleClicked, this,
        [this] { boundary.deliver([](FormEvents& form) { form.onDblClick(); }); });
    // The code is captured by value into the delivered callable, so the callable keeps its own
    // copy of the signal's argument.
    connect(Picture1, &PictureBox::characterTyped, this, [this](std::int16_t code) {
        boundary.deliver([code](FormEvents& form) { form.onKeyPress(code); });
    });
    connect(Picture1, &PictureBox::pointerMoved, this, [this](std::int16_t button, std::int16_t shift, float X, float Y) {
        boundary.deliver([=](FormEvents& form) { form.onMouseMove(button, shift, X, Y); });
    });

    // The timer starts counting inside its own constructor, which matches layout::timer1::enabled.
    // It is parented to Picture1 and is deleted with that widget.
    Timer1 = new PreciseTimer(std::chrono::milliseconds(layout::timer1::interval), Picture1);
    connect(Timer1, &PreciseTimer::tick, this, [this] { boundary.deliver([](FormEvents& form) { form.onTick(); }); });

    // Each drawing becomes a pixmap once, here. After that, image1Picture only hands out shared
    // pointers to these same objects.
    Image1.reserve(static_cast<std::size_t>(drawings.size()));
    for (QImage& drawing : drawings)
        Image1.push_back(std::make_shared<const QtPicture>(std::move(drawing)));
}

FormWindow::~FormWindow() = default;

// Events delivered before a form is attached are handled by the boundary, not here.
void FormWindow::attach(FormEvents& form)
{
    boundary.attach(form);
}

void FormWindow::open()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // alignedRect places the fixed size in the middle of the screen's available area, which leaves
    // out panels and docks.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
#ifdef TERVAK_X11_WINDOW_HINTS
    // winId() inside the call creates the native window, so the hints are written after Qt's own
    // and before show() maps the window.
    hintTitleAndBorderOnly(*this);
#endif
    show();
    activateWindow();
}

void FormWindow::setPicture1Picture(PictureRef picture)
{
    // A null picture gives a null result and clears the box. A non-null picture of any other
    // Picture type throws "Type mismatch".
    auto shown = std::dynamic_pointer_cast<const QtPicture>(picture);
    if (picture && !shown)
        throw RuntimeError("Type mismatch");
    Picture1->setPicture(std::move(shown));
}

void FormWindow::setPicture1Enabled(bool enabled)
{
    Picture1->setEnabled(enabled);
    // Disabling gave the focus away; the only control that takes it takes it back.
    if (enabled)
        Picture1->setFocus();
}

// Valid indexes run from 0 to Image1.size() - 1, that is 0 to 20 after the constructor's count
// check. For example, index 21 or -1 throws SubscriptOutOfRange.
PictureRef FormWindow::image1Picture(std::int16_t index)
{
    if (index < 0 || index >= static_cast<int>(Image1.size()))
        throw SubscriptOutOfRange();
    return Image1[static_cast<std::size_t>(index)];
}

void FormWindow::doEvents()
{
    // Runs pending events, including handlers delivered through the boundary, then lets the
    // boundary act through unwindIfEnding before control returns to the caller.
    QCoreApplication::processEvents();
    boundary.unwindIfEnding();
}

void FormWindow::setTimer1Interval(std::int32_t milliseconds)
{
    // PreciseTimer raises intervals below 1 ms to 1 ms, and an unchanged interval leaves its
    // countdown running.
    Timer1->setInterval(std::chrono::milliseconds(milliseconds));
}

void FormWindow::end()
{
    EventBoundary::endFromHandler();
}

bool FormWindow::event(QEvent* event)
{
    // The base class runs first, so the window is already active when onActivate is delivered, and
    // the event's handled result is returned unchanged.
    const bool handled = QWidget::event(event);
    // Only the first activation at start-up raises Activate, not a return from elsewhere.
    if (event->type() == QEvent::WindowActivate && !activated) {
        // The flag is set before delivery, so an activation raised while onActivate runs is not
        // delivered a second time.
        activated = true;
        boundary.deliver([](FormEvents& form) { form.onActivate(); });
    }
    return handled;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The close is accepted before the boundary ends the program with its success status.
    event->accept();
    boundary.end(EventBoundary::successStatus);
}

} // namespace tervak
