#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace tq::platform {
class Files;
}

namespace tq::imaging {

// An extracted icon, told apart as the icon extractor's handle values are: 0 (no icon), 1 (the
// file is not a program, library or icon file), or a real icon holding its image.
class HIcon {
public:
    HIcon() = default;
    static HIcon notAnIconFile() { return HIcon(1); }
    explicit HIcon(QImage image) : m_value(2), m_image(std::move(image)) {}

    uintptr_t value() const { return m_value; }
    bool isIcon() const { return m_value > 1; }
    const QImage& image() const { return m_image; }

private:
    explicit HIcon(uintptr_t value) : m_value(value) {}
    uintptr_t m_value = 0;
    QImage m_image;
};

// Icon `index` of the file at `path` (an icon file, a Windows program or library), with the
// image best drawn at `size` pixels. A file that cannot be read gives 0 like one without icons.
HIcon ExtractIconA(platform::Files& files, const QString& path, int index, int size);
// Lets go of an icon (the handle becomes 0); a handle of 0 or 1 holds nothing.
void DestroyIcon(HIcon& icon);
// Draws a real icon with its top-left corner at (x, y), `size` pixels square, blended over
// what `target` holds; 0 and 1 draw nothing.
void DrawIcon(QImage& target, int x, int y, const HIcon& icon, int size);

} // namespace tq::imaging
