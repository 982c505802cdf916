#pragma once
// The fields of an enrolment moment that the enrolments tab and the older
// module's moments screen both show, on fields of the same names under
// their own prefix ("VWI", "OI"): the date, "Door", "Wijze Inschrijving"
// and the correction of the ceiling amount; the flag boxes of <prefix>_FLAGS;
// and the column of free fields and flags a school names itself.
//
//     FDatum = Inschrijfmomentvelden::VoegMomentRijenToe(links, moment, FDS, S("VWI"), S("TPIW"));
//     Inschrijfmomentvelden::TVrijeVelden vrij = Inschrijfmomentvelden::MaakVrijeVelden(moment, FDS, S("VWI"));
//     FVeldLabels = vrij.Labels;

#include <QList>
#include <QString>

class QFormLayout;
class QLabel;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBForm;
class TQumoForm;

namespace Inschrijfmomentvelden {

// A caption table of the browsed institution (parameter P_Type `type`),
// owned by the screen and named "CDS<type>".
TInstellingParamClientDataset* CaptionLijst(TQumoForm& scherm, const char* type);

// A flag box titled `tekst`, bound to bit `bit` of <prefix>_FLAGS.
TQumoDBCheckFlags* Vlag(QWidget* parent, TDataSource* ds, const QString& prefix, const QString& tekst, int bit,
                        const QString& naam);

// Adds the rows of <prefix>_INSCHRIJVINGOP ("EDInschrijvingOp", with its
// field label), <prefix>_DOOR ("Door", read only), <prefix>_INSCHRIJFWIJZE_FKP
// ("Wijze Inschrijving", code list `wijzeType`) and
// <prefix>_CORRECTIEPLAFONDBEDRAG; returns the date's edit.
TQumoDBDateEdit* VoegMomentRijenToe(QFormLayout* links, QWidget* moment, TDataSource* ds, const QString& prefix,
                                    const QString& wijzeType);

// The column of the five free fields <prefix>_VRIJVELD<n> ("EDVrijVeld<n>",
// labels "LVrijVeld<n>"), the five flags "CBVlag<n>" and the button
// "BVernieuwCaptions" that fetches their names (disabled; the screen
// connects and enables it).
struct TVrijeVelden
{
    QFormLayout* Layout = nullptr;
    QList<QLabel*> Labels;
    QList<TQumoDBCheckFlags*> Vlaggen;
    QToolButton* CaptionKnop = nullptr;
};
TVrijeVelden MaakVrijeVelden(QWidget* moment, TDataSource* ds, const QString& prefix);

// The source of the participant's name among the screen's master browser
// `master` (nullptr without one); a client error when it holds no
// LL_NAAM and LL_VOORNAAM.
TDataSource* NaamMaster(const TQumoDBForm& scherm, TDataSource* master);

// The record description of a moment: "<name> <first name> : <date> - <training>",
// the name from `naamMaster` (empty without one).
QString Omschrijving(TDataSource* naamMaster, const TDataSet& moment, const QString& prefix);

// The texts of an enrolment row of "DSPVWOInschrijvingen" as the list and
// the enrolment proof show them: its school ("<number> <name>", empty
// without one) and its training ("<code> <description>, Davinci vestiging:
// <code> <place>", cut to 274 characters).
QString SchoolTekst(const TDataSet& inschrijving);
QString OpleidingTekst(const TDataSet& inschrijving);

// The enrolment and its career lines as the layouts of the enrolment proof
// and the leave form read them: "CDSInschrijvingen" (with SC_OMSCHRIJVING
// and VWI_OPLEIDING) and "CDSLoopbaan", owned by the screen, read for one
// enrolment at a time with OpenAfdrukGegevens.
struct TAfdrukGegevens
{
    TQumoClientDataSet* Inschrijving = nullptr;
    TQumoClientDataSet* Loopbaan = nullptr;
};
TAfdrukGegevens AfdrukGegevens(TQumoForm& scherm);
void OpenAfdrukGegevens(const TAfdrukGegevens& gegevens, int inschrijving);

// Item `nummer` (from 1) of the list; nullptr outside it.
template <class T>
T* Nummer(const QList<T*>& lijst, int nummer)
{
    return nummer >= 1 && nummer <= lijst.size() ? lijst.at(nummer - 1) : nullptr;
}

} // namespace Inschrijfmomentvelden
