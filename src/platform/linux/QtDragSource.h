#pragma once

#include "platform/DragSource.h"

namespace tq::platform {

class Drives;

// Drags through Qt's drag and drop: the file travels as a "text/uri-list" of its native path.
class QtDragSource : public DragSource {
public:
    explicit QtDragSource(Drives& drives) : m_drives(drives) {}
    void dragFile(QWidget* source, const QString& path) override;

private:
    Drives& m_drives;
};

} // namespace tq::platform
