#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tq::controls {

// One read a dialog's list box makes on a volume: `work` away from the window's thread (it must
// not touch widgets), then `done` on the box's thread.
struct VolumeRead {
    QString path; // what is read ("C:\\Data"): its volume's calls share their workers
    std::function<void()> work;
    std::function<void()> done;
    bool facts = false; // the volume's label rather than its folders
};

// How the list boxes make reads that can block on a volume (a stalled share, a dying stick): the
// dialog that holds a box binds it to the program's executor, one object per box. `done` runs
// before read() returns when the volume answers within a moment, else later, as an event; never
// once its read was abandoned or this object is gone.
class VolumeReads {
public:
    virtual ~VolumeReads() = default;
    // Starts the reads together; how many were done before this returns.
    virtual int read(std::vector<VolumeRead> reads) = 0;
    bool readOne(VolumeRead read) {
        std::vector<VolumeRead> one;
        one.push_back(std::move(read));
        return this->read(std::move(one)) == 1;
    }
    // Drops the reads of the last read() still on their way.
    virtual void abandon() = 0;
    // Whether a read of the last read() is still on its way.
    virtual bool pending() const = 0;
};

} // namespace tq::controls
