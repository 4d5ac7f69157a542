#pragma once

#include <memory>
#include <string>

namespace tq::test {

// A tiny network share of our own, run by this process through FUSE: announced to the system as
// an sshfs share (type "fuse.sshfs"), holding the folder "docs" with "pack.zip" (one entry,
// "inside.txt") and "report.txt" in it, and the file "notes.txt". It answers an entry's
// attributes at once, but its space (statfs), every folder read (opendir), and the attributes
// and opening of "pack.zip" wait until release() or until `stallSeconds` have passed, as a
// share whose server stopped answering. Mounting needs root and /dev/fuse; the caller puts the
// process in a mount namespace of its own first.
class StallFs {
public:
    // Mounts on `mountPoint` (an empty folder); mounted() tells whether it worked.
    StallFs(const std::string& mountPoint, int stallSeconds);
    // Releases every waiting call, waits (a while) for the kernel to give back every folder
    // opened, then unmounts.
    ~StallFs();

    bool mounted() const;
    // Whether the share still stalls (not released, not timed out).
    bool stalled() const;
    // Calls that reached a stalled statfs or opendir so far.
    int stalledCalls() const;
    void release();
    // Stalls again for `seconds` (or until release()).
    void stallAgain(int seconds);

    struct State; // shared with the file system's handlers

private:
    std::unique_ptr<State> m_state;
};

} // namespace tq::test
