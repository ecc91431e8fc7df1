#pragma once

namespace orvane {

// Runs the pending events of the event loop once (nothing without an
// application object). Callers must tolerate re-entry: timers, input and idle
// work can run inside.
void TraiterMessages();

// Returns after ms milliseconds (monotonic clock), serving events every 10 ms;
// at once for ms <= 0.
void Attendre(int ms);

// Sleeps by steps of at most 50 ms, serving events after each step; nothing
// for ms < 1.
void Patienter(int ms);

} // namespace orvane
