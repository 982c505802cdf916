#pragma once
// The callbacks through which the department imports (the official tables,
// the taxonomies) report to the screen that runs them: log lines as a
// format with its arguments (the screen formats them with Sysutils::Format),
// progress steps and the start of a new progress phase.

#include "rtl/Format.h"

#include <QString>

#include <functional>
#include <span>

// One log line: a Sysutils::Format pattern and its arguments.
using TLogFunction = std::function<void(const QString& Fmt, std::span<const Sysutils::FormatArg> Params)>;
// Progress: the position reached (the CSV importers pass the line number).
using TStepFunction = std::function<void(int aStep)>;
// A new progress phase with its caption and its maximum.
using TStepInitFunction = std::function<void(const QString& aText, int aCount)>;
