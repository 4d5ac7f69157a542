#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tq::platform {
class Timer;
}

namespace tq::imaging {

// The viewer's slide show: the names of the chosen pictures, kept sorted without regard to
// case, shown one a tick from the slide index on. The index belongs to the caller (it lives as
// long as the program); it is reset only when a show runs past its last slide.
class SlideShow {
public:
    struct Outlets {
        std::function<void(const QString&)> setLabel;   // "beach.jpg (3/12)"
        std::function<void(const QString&)> showSlide;  // the slide's name
        std::function<void(bool running)> setRunning;   // buttons: running or idle
        std::function<bool()> loop;                     // the "Loop SlideShow" box, read each end
    };
    static constexpr int Interval = 1500; // ms between slides

    SlideShow(platform::Timer& timer, int& index, Outlets outlets);

    // Starts with these names (the file box's selected entries); the first slide shows at
    // the first tick.
    void start(const QStringList& names);
    void stop();
    // One tick: the next slide, or the end of the list (back to 0; loop on or stop).
    void tick();

    const QStringList& names() const { return m_names; }

private:
    platform::Timer& m_timer;
    int& m_index;
    Outlets m_out;
    QStringList m_names;
};

} // namespace tq::imaging
