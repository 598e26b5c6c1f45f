#pragma once

#include "Game/framework/Records.h"
#include "LibSxkit/Panel.h"
#include "engine/scene/Label.h"
#include "support/EngineHarness.h"
#include "support/RecordingPeer.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

/// The engine harness with a recording peer, and with what a test of the game's scenes needs.
class GameHarness : public EngineHarness {
public:
    /// Nothing is loaded yet: either launch the real application, or call `loadGame`.
    explicit GameHarness(const EngineOptions& options = {});
    ~GameHarness();

    /// Leaves the process as the start-up scene does: the game clock runs, and settings, records, the
    /// locale's texts, every sheet and every font are loaded. Only the signal receiver is missing.
    void loadGame();

    RecordingPeer& peer() { return *recorder; }

    /// Returns when the file worker has done all that was queued. No frame runs.
    static void waitForFiles();
    /// What the records file holds once those jobs are done.
    Records savedRecords() const;

    /// The shown control under a `PopupKey` in the topmost panel that has one, or null.
    static InteractiveNode* findButton(int key);
    /// Taps its middle, or throws if there is none. No frame runs.
    void tapButton(int key);

private:
    std::shared_ptr<RecordingPeer> recorder = std::make_shared<RecordingPeer>();
};

/// What the shown nodes from `root` down hold, in drawing order: the names of the sprites' frames and
/// files, and the texts of the system-font labels.
std::vector<std::string> shownImages(const engine::Node& root);
std::vector<std::string> shownTexts(const engine::Node& root);
std::vector<const engine::Label*> shownLabels(const engine::Node& root);

} // namespace test
