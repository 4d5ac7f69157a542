#pragma once

#include <functional>

namespace tq::test {

// Runs the test named `name` ("Suite.Test") of this binary again as root in a private mount
// namespace, where `inside` runs and may mount file systems that nobody else sees; skips with
// the reason where it cannot (not root, no unshare, no namespace). Called from that test's body.
void inPrivateMounts(const char* name, const std::function<void()>& inside);

} // namespace tq::test
