/*
 * Sets up the pupil lists that follow a master row: each constructor hands the base a provider,
 * usually with a key field, then names the screen and its reports. When a list is printed, the id
 * is read from the master chain and passed with the dates of the chosen period, before the base
 * gets its turn. The lists that need a school look up SC_ID in that same chain, and refuse to open
 * without it. The former pupils follow no period; one date, the start of the work year, bounds
 * both their list and their report.
 */
#include "Frmdkoleerlingenperstructuur.h"

#include "Adminprefs.h"
#include "widgets/Qumodlg.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <QRadioButton>

namespace {

// 5 March 2024 becomes "05/03/2024"; an invalid date gives an empty text.
QString Datum(const QDate& datum)
{
    return datum.toString(QStringLiteral("dd/MM/yyyy"));
}

// The value of the field in the master's row; -1 when the chain has none.
QString MasterID(const TQumoDBForm& form, const char* field)
{
    // The search starts at the list's own master and looks for the source that has the field. A
    // missing, closed or empty master all end in "-1", so the field is only read when there is a
    // row.
    TDataSource* source = form.FindDataSourceWithField(form.MasterBrowserSource(), S(field));
    TDataSet* rij = source ? source->DataSet() : nullptr;
    return rij && rij->Active() && !rij->IsEmpty() ? rij->FieldByName(S(field))->AsString() : S("-1");
}

} // namespace

// --- per class and per subject ------------------------------------------------------------

TDKOLeerlingenPerKlasForm::TDKOLeerlingenPerKlasForm(QWidget* parent)
    : TDKOLeerlingenForm(parent, S("DSPDKOBrowseLeerlingenPerKlas"), S("KL_ID"))
{
    SetCaption(S("DKO leerlingen per klas"));
    SetTabCaption(S("Leerlingen per klas"));
    SetDefaultBrowserForm(S("TDKOBrowseKlassenForm"));
    AddIngeschrevenKeuze();
    AddReportDef(S("Overzicht van leerlingen in klas"), S("odkollperklas.arf"), true);
    AddReportDef(S("Adreslijst"), S("odkolladresklas.arf"));
    AddReportDef(S("Overzicht van leerlingen in klas gesorteerd per graad en leerjaar"), S("odkollperklgrlj.arf"));
    AddReportDef(S("Overzicht leerlingen toestemming publicatie beeldmateriaal"), S("dkotoestemmingbeeldmateriaal.arf"));
}

void TDKOLeerlingenPerKlasForm::DoOnGetPrintParams(QStringList& params)
{
    // The class of the list, not the base's "-1".
    params << S("KL_ID=%1").arg(MasterID(*this, "KL_ID")) << S("BeginDatum=%1").arg(Datum(Periode().Begin))
           << S("EindDatum=%1").arg(Datum(Periode().Eind));
    // The base comes last and receives a list that already holds the class and the period.
    TDKOLeerlingenForm::DoOnGetPrintParams(params);
}

TDKOBrowseLeerlingenPerVakForm::TDKOBrowseLeerlingenPerVakForm(QWidget* parent)
    : TDKOLeerlingenForm(parent, S("DSPDKOBrowseLeerlingPerVak"), S("IV_ID"))
{
    SetCaption(S("DKO Overzicht leerlingen per vak"));
    SetTabCaption(S("Leerlingen per vak"));
    SetDefaultBrowserForm(S("TDKOBrowseVakkenForm"));
    AddIngeschrevenKeuze();
    AddReportDef(S("Overzicht van leerlingen per vak"), S("odkollpervak.arf"), true);
}

void TDKOBrowseLeerlingenPerVakForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IV_ID=%1").arg(MasterID(*this, "IV_ID")) << S("BeginDatum=%1").arg(Datum(Periode().Begin))
           << S("EindDatum=%1").arg(Datum(Periode().Eind));
    TDKOLeerlingenForm::DoOnGetPrintParams(params);
}

// --- the lists of the school ---------------------------------------------------------------

TDKOLeerlingenVanSchoolForm::TDKOLeerlingenVanSchoolForm(QWidget* parent, const QString& providerName,
                                                         const QString& masterKey)
    : TDKOLeerlingenForm(parent, providerName, masterKey)
{
    // Lists derived from this one get the period choice here and do not add it themselves.
    AddIngeschrevenKeuze();
}

// An invalid QVariant stands for "no school", whether the source is missing, closed, empty or has
// a null SC_ID. The three methods below all test isValid(), so keep that one form for every
// failure.
QVariant TDKOLeerlingenVanSchoolForm::SchoolID() const
{
    TDataSource* source = FindDataSourceWithField(MasterBrowserSource(), S("SC_ID"));
    TDataSet* rij = source ? source->DataSet() : nullptr;
    if (!rij || !rij->Active() || rij->IsEmpty() || rij->FieldByName(S("SC_ID"))->IsNull())
        return QVariant();
    return rij->FieldByName(S("SC_ID"))->Value();
}

bool TDKOLeerlingenVanSchoolForm::KanOpenen() const
{
    // The school alone decides; the base's own test is not called.
    return SchoolID().isValid();
}

void TDKOLeerlingenVanSchoolForm::DoBeforeOpen()
{
    TDKOLeerlingenForm::DoBeforeOpen();
    // The school is looked up again at every opening, so the list follows the master's current
    // row. The -1 gives the parameter a value even without a school.
    CDSLeerlingen()->ParamByName(S("SC_ID"))->SetValue(SchoolID().isValid() ? SchoolID() : QVariant(-1));
}

void TDKOLeerlingenVanSchoolForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base goes first because SchoolID searches from MasterBrowserSource.
    TDKOLeerlingenForm::DoSetMasterBrowser(master);
    // Nothing loads without the school.
    if (!SchoolID().isValid()) {
        // Closed before the message, so no pupils of an earlier master stay behind it.
        CDSLeerlingen()->Close();
        Qumodlg::MessageDlg(S("Kon de school niet bepalen"), mtWarning, {mbOK});
    }
}

TDKOBrowseLeerlingPerLeerkrachtForm::TDKOBrowseLeerlingPerLeerkrachtForm(QWidget* parent)
    : TDKOLeerlingenVanSchoolForm(parent, S("DSPDKOBrowseLeerlingPerLeerkracht"), S("PS_ID"))
{
    SetCaption(S("DKO Overzicht leerling per leerkracht"));
    SetTabCaption(S("Leerlingen per leerkracht"));
    SetDefaultBrowserForm(S("TDKOBrowseLeerkrachtenInJaarForm"));
    AddReportDef(S("Overzicht leerlingen leerkracht"), S("odkollperlk.arf"), true);
    AddReportDef(S("Overzicht leerlingen leerkracht uitgebreid"), S("dkollneenlk.arf"));
    AddReportDef(S("Overzicht leerlingen leerkracht gegroepeerd op lesdag"), S("dkollneenlklesdag.arf"));
    AddReportDef(S("Overzicht leerlingen per leerkracht met vermelding lesmoment"), S("DKOLLnPerLKMetLesmoment.arf"));
    AddReportDef(S("Overzicht leerlingen leerkracht adresgegevens"), S("dkollneenlkadr.arf"));
}

void TDKOBrowseLeerlingPerLeerkrachtForm::DoOnGetPrintParams(QStringList& params)
{
    // This parameter is written in lower case, unlike KL_ID and IV_ID of the other lists; the
    // field sought in the chain is PS_ID.
    params << S("ps_id=%1").arg(MasterID(*this, "PS_ID")) << S("BeginDatum=%1").arg(Datum(Periode().Begin))
           << S("EindDatum=%1").arg(Datum(Periode().Eind));
    TDKOLeerlingenVanSchoolForm::DoOnGetPrintParams(params);
}

TDKOBrowseLeerlingenMetVrijstellingenForm::TDKOBrowseLeerlingenMetVrijstellingenForm(QWidget* parent)
    : TDKOLeerlingenVanSchoolForm(parent, S("DSPDKOBrowseLeerlingenMetVrijstellingen"), S("SC_ID"))
{
    SetCaption(S("DKO Leerlingen met vrijstellingen"));
    SetTabCaption(S("Leerlingen met vrijstellingen"));
    AddReportDef(S("Overzicht leerlingen met vrijstellingen"), S("dkollvrijstelling.arf"), true);
}

void TDKOBrowseLeerlingenMetVrijstellingenForm::DoOnGetPrintParams(QStringList& params)
{
    // Here the period goes out as DKB_VAN and DKB_TOT instead of BeginDatum and EindDatum, along
    // with which of the two period choices is checked.
    params << S("OpWerkDatum=%1").arg(Dkoleerlingenlijsten::BoolTekst(RBIngeschrevenOpWerkdatum()->isChecked()))
           << S("DKB_VAN=%1").arg(Datum(Periode().Begin)) << S("DKB_TOT=%1").arg(Datum(Periode().Eind));
    TDKOLeerlingenVanSchoolForm::DoOnGetPrintParams(params);
}

// --- former pupils --------------------------------------------------------------------------

TDKOOudLeerlingenForm::TDKOOudLeerlingenForm(QWidget* parent)
    : TDKOLeerlingenForm(parent, S("DSPDKOBrowseOudLeerlingen"))
{
    // This list has no master key and no period choice, since DoBeforeOpen gives it its only date.
    SetCaption(S("DKO Oud-leerlingen"));
    SetTabCaption(S("Oud leerlingen"));
    AddReportDef(S("Overzicht oud-leerlingen"), S("odkoOudLeerlingen.arf"), true);
}

void TDKOOudLeerlingenForm::DoBeforeOpen()
{
    TDKOLeerlingenForm::DoBeforeOpen();
    // The print parameters below carry the same date; change both together, or the report covers
    // other pupils than the list.
    CDSLeerlingen()->ParamByName(S("LaatsteDatum"))->SetValue(Adminprefs::StartOfWerkJaar());
}

void TDKOOudLeerlingenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("LaatsteDatum=%1").arg(Datum(Adminprefs::StartOfWerkJaar()));
    TDKOLeerlingenForm::DoOnGetPrintParams(params);
}
