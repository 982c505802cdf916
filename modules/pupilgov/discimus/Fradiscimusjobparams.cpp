/*
 * Looks up values in "name=value" lines and sets the name and size of the plain parameter frame.
 */
#include "discimus/Fradiscimusjobparams.h"

#include "rtl/Literal.h"

namespace Fradiscimusjobparams {

namespace {

// Compares the text before the first "=" and skips lines without one; gives -1 when nothing
// matches.
int FindParam(const QStringList& lines, const QString& name)
{
    for (int i = 0; i < lines.size(); ++i) {
        const int eq = lines.at(i).indexOf(QLatin1Char('='));
        if (eq >= 0 && lines.at(i).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

// Only the first "=" splits, so "A=b=c" gives "b=c". A line "A=" gives an empty text, not the
// fallback.
QString ParamValue(const QStringList& lines, const QString& name, const QString& fallback)
{
    const int i = FindParam(lines, name);
    if (i < 0)
        return fallback;
    return lines.at(i).mid(lines.at(i).indexOf(QLatin1Char('=')) + 1);
}

bool HasParam(const QStringList& lines, const QString& name)
{
    return FindParam(lines, name) >= 0;
}

} // namespace Fradiscimusjobparams

TPupilgovDiscimusJobParamsFrame::TPupilgovDiscimusJobParamsFrame(QWidget* owner)
    : TDiscimusJobParamsFrame(owner)
{
    setObjectName(S("DiscimusJobParamsFrame"));
    resize(414, 303);
}
