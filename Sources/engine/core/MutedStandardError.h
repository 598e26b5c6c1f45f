#pragma once

namespace engine {

/// Discards what is written to standard error for as long as it lives. The system's sound and display
/// libraries complain there about every device that they try, which would bury the engine's one line.
class MutedStandardError {
public:
    MutedStandardError();
    ~MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int saved = -1;
};

} // namespace engine
