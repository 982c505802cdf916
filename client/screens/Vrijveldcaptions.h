#pragma once
// How a school names the free fields of a record screen: the rows of a
// caption table (a code table with the code in "P_CODE" and the caption in
// "P_OMSCHRIJVING") rename the screen's labels and flag boxes.
//
//     Vrijveldcaptions::PasLabelNamenToe(*FVeldCaptions, findChildren<QLabel*>());
//     Vrijveldcaptions::PasVlagNummersToe(*FVlagCaptions, FVlaggen);
//     Vrijveldcaptions::PasLabelTagsToe(*FCaptions, FLabels);
//
// Three rules, each over every row of the table in its order:
//   - label names: the trimmed code names the first label whose object name
//     ends with it (case-insensitive unless the screen's rule says
//     otherwise); a code no label ends with shows
//     "Kon het label niet vinden voor parameter "<code>"" and the pass goes
//     on with the next row;
//   - flag numbers: the code without its first four characters is a bit
//     number (-1 when it is none); the last flag box bound to that bit gets
//     the caption, a code without a box is skipped;
//   - label tags: a code containing "VELD" names the label tagged with the
//     number after its first four characters, one containing "PARM" the
//     label tagged with minus that number (property "tag"); an unknown
//     code or a number without a label stops the pass with a client error;
//   - numbered codes: the caption of free field or flag n is the row whose
//     trimmed code is n written out ("1", "2", ...); a number without a row
//     stops the pass with "Interne fout: geen caption voor <n>".
// Each routine opens the table when it is closed.

#include "basescreens_export.h"

#include <QList>
#include <QMap>
#include <QString>

class QLabel;
class QWidget;
class TDataSet;
class TQumoDBCheckFlags;

namespace Vrijveldcaptions {

// The text of an unplaceable code under the label-name rule.
BASESCREENS_EXPORT QString LabelNietGevondenTekst(const QString& code);

// The number after the first four characters of a code; `fout` when they
// are no number.
BASESCREENS_EXPORT int NummerNaPrefix(const QString& code, int fout = -1);

BASESCREENS_EXPORT void PasLabelNamenToe(TDataSet& captions, const QList<QLabel*>& labels,
                                         Qt::CaseSensitivity hoofdletters = Qt::CaseInsensitive);
BASESCREENS_EXPORT void PasVlagNummersToe(TDataSet& captions, const QList<TQumoDBCheckFlags*>& vlaggen);
BASESCREENS_EXPORT void PasLabelTagsToe(TDataSet& captions, const QList<QLabel*>& labels);

// The numbered rule: the caption of number n; a client error when the
// table has no row for it.
BASESCREENS_EXPORT QString CaptionVoorNummer(TDataSet& captions, int nummer);
// Gives every widget (a label or a button: a flag box) the caption of its
// number, in the order of the numbers.
BASESCREENS_EXPORT void PasGenummerdeCaptionsToe(TDataSet& captions, const QMap<int, QWidget*>& widgets);

// The label of `labels` with the tag (the last one when several have it);
// nullptr when none has.
BASESCREENS_EXPORT QLabel* LabelVoorTag(const QList<QLabel*>& labels, int tag);

} // namespace Vrijveldcaptions
