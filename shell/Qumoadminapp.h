#pragma once
// The identity of QUMO Administratie in the framework's application record.
// (It moves to the shared school core once that exists.)

namespace Qumoadminapp {

// Fills the application record; the program's first call.
void InitQumoAdmin();

} // namespace Qumoadminapp
