#pragma once

enum TriggerKind : int {
    TRIGGER_MAIN = 0,
    TRIGGER_TURN_ABOUT = 1, ///< the second action of the one enemy that has two
};

/// What `PlayBoard::onTriggeredEvent` reports of an action.
enum TriggerPhase : int { PHASE_BEGIN = 0, PHASE_STRIKE = 1 };

/// The state of one timed action of a character. What the action is follows from the character's type.
struct TriggerInfo {
    /// The `value` of a phantom that is wholly visible; it fades by one every millisecond.
    static constexpr int PHANTOM_OPAQUE = 500;

    int kind = TRIGGER_MAIN;
    /// The game time from which the wait for the next step is measured.
    long long time = 0;
    /// A phantom's visibility, whether a striker is armed, or how many visits to a bridge a bridge
    /// turner still lets pass.
    int value = 0;
    /// A bridge turner has dealt with its present visit to a bridge.
    bool flag = false;
};
