#pragma once

#include "imaging/ByteSource.h"

#include <memory>

namespace tq::platform {
class ReadableFile;
}

namespace tq::imaging {

// The bytes of a file opened through the platform, read where a parser asks.
class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(std::unique_ptr<platform::ReadableFile> file);
    ~FileByteSource() override;
    int64_t size() const override;
    QByteArray read(int64_t offset, int64_t count) override;

private:
    std::unique_ptr<platform::ReadableFile> m_file;
};

} // namespace tq::imaging
