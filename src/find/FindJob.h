#pragma once

#include "find/FindResults.h"
#include "find/FindWalker.h"
#include "jobs/Job.h"

#include <functional>
#include <memory>

namespace tq::platform {
class Clock;
class DriveMap;
class Files;
} // namespace tq::platform

namespace tq::find {

// The Find walk as a job: the worker walks and tests names (and contents), and
// hands the rows to the window's thread in batches, in the order found, through
// `deliver`. Rows come without their type (looked up on the window's thread,
// where the type cache lives).
class FindJob : public jobs::Job {
public:
    using Deliver = std::function<void(std::vector<ResultRow>)>;

    FindJob(platform::Files& files, platform::TreeScan& scan, platform::Clock& clock,
            std::shared_ptr<const platform::DriveMap> map, QString currentDirectory,
            FindRequest request, Deliver deliver);

    void run(jobs::JobContext& context) override;

    int64_t foldersRead() const { return m_foldersRead; }

private:
    platform::Files& m_files;
    platform::TreeScan& m_scan;
    platform::Clock& m_clock;
    std::shared_ptr<const platform::DriveMap> m_map;
    QString m_currentDirectory;
    FindRequest m_request;
    std::shared_ptr<const Deliver> m_deliver;
    int64_t m_foldersRead = 0;
};

} // namespace tq::find
