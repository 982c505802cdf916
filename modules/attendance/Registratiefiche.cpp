/*
 * Fills the datasets behind a pupil's prints and holds at most one server job for the registration
 * sheets. VoorAfdruk reloads the pupil's row, and for a sheet replaces the held job; Opruimen
 * releases it.
 */
#include "Registratiefiche.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Datetime.h"
#include "widgets/Qumodbform.h"

namespace {

constexpr auto cRegVoltijds = "Registratiefiche voltijds";
constexpr auto cRegDeeltijds = "Registratiefiche deeltijds";

} // namespace

TRegistratiefiche::TRegistratiefiche(TQumoDBForm& scherm) : FScherm(scherm)
{
    FLeerling = scherm.CreateClientDataSet(S("DSPAfwezigLeerling"), S("CDSLeerling"));
    FFiche = scherm.CreateClientDataSet(S("DSPRegistratiefiche"), S("CDSRegFiche"));
    FMaanden = scherm.CreateClientDataSet(S("DSPRegistratiefiche"), S("CDSRegFicheMaanden"));
}

QList<TDataSet*> TRegistratiefiche::DataSets() const
{
    return {FLeerling, FFiche, FMaanden};
}

void TRegistratiefiche::Opruimen()
{
    FFiche->Close();
    FMaanden->Close();
    // -1 means no job is held, so a repeated call only closes the datasets.
    if (FJobID == -1)
        return;
    FScherm.CleanJob(JobRegistratiefiche, FJobID, QVariantList());
    FJobID = -1;
}

void TRegistratiefiche::VoorAfdruk(const QString& naam, const QVariant& iuID, const QVariant& isID)
{
    FLeerling->Close();
    FLeerling->ParamByName(S("IU_ID"))->SetValue(iuID.isNull() ? QVariant(-1) : iuID);
    FLeerling->ParamByName(S("IS_ID"))->SetValue(isID.isNull() ? QVariant(-1) : isID);
    FLeerling->Open();
    // Other layouts need just the pupil's row; a job held from an earlier sheet is left in place.
    if (naam.compare(S(cRegVoltijds), Qt::CaseInsensitive) != 0
        && naam.compare(S(cRegDeeltijds), Qt::CaseInsensitive) != 0)
        return;
    if (iuID.isNull())
        Qumoutils::RaiseClientError(S("Er is geen inschrijving gekozen."));
    // Must come before the new number is stored, or the previous job could no longer be cleaned.
    // FJobID is then set before the job runs, so a failed run is still cleaned up later.
    Opruimen();
    FJobID = FScherm.GetJobID();
    FScherm.ExecuteJob(JobRegistratiefiche, FJobID,
                       QVariantList{iuID.toInt(), Sysutils::QDateToDateTime(Adminprefs::WerkDatum().date()), 0});
    // Both datasets read the same job: record type 1 is the sheet, 2 its months.
    for (auto [dataSet, soort] : {std::pair{FFiche, 1}, std::pair{FMaanden, 2}}) {
        dataSet->ParamByName(S("JOBID"))->SetValue(FJobID);
        dataSet->ParamByName(S("J_TYPERECORD"))->SetValue(soort);
        dataSet->Open();
    }
}
