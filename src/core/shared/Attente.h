#pragma once

namespace orvane {

// Runs the pending events of the event loop once (nothing without an
// application object). Callers must tolerate re-entry: timers and idle work
// can run inside. The user's keys and clicks wait for the end of the command
// that waits here, so that each lands on the editors as that command leaves
// them, not in the middle of it.
void TraiterMessages();

// Returns after ms milliseconds (monotonic clock), serving events every 10 ms;
// at once for ms <= 0.
void Attendre(int ms);

// Sleeps by steps of at most 50 ms, serving events after each step; nothing
// for ms < 1.
void Patienter(int ms);

} // namespace orvane
