#pragma once
// The run of a pupil screen's job on the rows it gathered (placing in a
// class, enrolling or withdrawing in a group, the year transfers): the
// rows' grid waits while the server works, then shows the rows with the
// server's remarks.

#include <QString>

#include <functional>

class TDataSet;
class TDataSource;
class TQumoClientDataSet;

namespace Jobrijen {

// Runs `run` with the rows' source `bron` off; afterwards, also after an
// error, `rijen` are read again, `bron` is back on and `klaar` runs.
void VoerUit(TDataSource& bron, TQumoClientDataSet& rijen, const std::function<void()>& run,
             const std::function<void()>& klaar);

// Whether the remark (J_LONGTEXT4) of any row counts as an error by
// `isFout` (default: any remark); the rows end past the last one, or,
// without errors, on the first.
bool HeeftFouten(TDataSet& rijen, const std::function<bool(const QString&)>& isFout = {});

// VoerUit, then, when a row counts as an error (HeeftFouten with `isFout`),
// the error message `melding`.
void VoerUitEnMeld(TDataSource& bron, TQumoClientDataSet& rijen, const std::function<void()>& run,
                   const std::function<void()>& klaar, const QString& melding,
                   const std::function<bool(const QString&)>& isFout = {});

} // namespace Jobrijen
