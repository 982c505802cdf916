#pragma once
// The module's own empty parameter frame: the frames of the query kinds
// that need nothing of the pupil selection derive from it.

#include "Mgrdiscimusjobs.h"

namespace Fradiscimusjobparams {

// The parameter lines a frame wrote, read as case-insensitive keys: the
// value of the first line whose name is `name` in any case; `fallback`
// when there is none.
QString ParamValue(const QStringList& lines, const QString& name, const QString& fallback = QString());
bool HasParam(const QStringList& lines, const QString& name);

} // namespace Fradiscimusjobparams

class TPupilgovDiscimusJobParamsFrame : public TDiscimusJobParamsFrame
{
public:
    explicit TPupilgovDiscimusJobParamsFrame(QWidget* owner = nullptr);
};
