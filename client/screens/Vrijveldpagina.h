#pragma once
// The controls the free-field tabs build alike (a pupil's enrolment and
// career, a participant's enrolment in a school): the free texts
// "<prefix>VRIJVELDn" and free codes "<prefix>VRIJPARAMn_FKP" as rows of a
// form with their labels tagged for the caption table ("VELDn" tag n,
// "PARMn" tag -n), the ten flag boxes of a flag field, and the code tables
// read again for the institution of the record shown.

#include "basescreens_export.h"

#include <QList>
#include <QString>

class QFormLayout;
class QLabel;
class QWidget;
class TDataSet;
class TDataSource;
class TInstellingParamClientDataset;
class TQumoDBCheckFlags;

namespace Vrijveldpagina {

// A label with its text, tag (property "tag") and object name.
BASESCREENS_EXPORT QLabel* Label(QWidget* parent, const QString& tekst, int tag, const QString& naam);

// `aantal` free texts of `bron` as rows of `form`: edit "E<prefix>VRIJVELDn"
// of at most `lengte` characters, label "Vrij veld n" ("LVrijVeldn", tag n),
// each label added to `labels`.
BASESCREENS_EXPORT void VoegTekstenToe(QFormLayout& form, QWidget* parent, TDataSource* bron, const QString& prefix,
                                       int aantal, int lengte, QList<QLabel*>& labels);

// A free code per code table of `lijsten` (the first for code 1): look-up
// "E<prefix>VRIJPARAMn_FKP" on the table's P_ID with its description, the
// institution's code tables as its record screen, label
// "Vrije parameter n" ("LVrijParamn", tag -n).
BASESCREENS_EXPORT void VoegParametersToe(QFormLayout& form, QWidget* parent, TDataSource* bron,
                                          const QString& prefix, const QList<TInstellingParamClientDataset*>& lijsten,
                                          QList<QLabel*>& labels);

// The flag boxes "CBVlag1" to "CBVlag10" ("Vlag &1" ... "Vlag 1&0") on
// bits 1 to 10 of `veld`; the caller places them.
BASESCREENS_EXPORT QList<TQumoDBCheckFlags*> Vlaggen(QWidget* parent, TDataSource* bron, const QString& veld);

// The box of `vlaggen` on `bit`; nullptr when none is.
BASESCREENS_EXPORT TQumoDBCheckFlags* Vlag(const QList<TQumoDBCheckFlags*>& vlaggen, int bit);

// The institution (IS_ID) of the current row of `dataSet`; -1 without a
// row or with none filled in.
BASESCREENS_EXPORT int Instelling(TDataSet* dataSet);

// Each table closed, set to `instelling` and opened again.
BASESCREENS_EXPORT void Herlaad(const QList<TInstellingParamClientDataset*>& lijsten, int instelling);

} // namespace Vrijveldpagina
