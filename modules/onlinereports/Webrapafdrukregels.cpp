/*
 * Turns the choices of the print screens into job values, file names and template parameters, and
 * makes the passes over the prepared rows. The text builders keep no state. The passes move the
 * dataset's current record and do not put it back, so a caller that cares about the position has
 * to save it. SpreidAfdrukmodel and Selecteer post each row they change, and KlasZonderAfdrukmodel
 * can then tell whether a selected row still lacks a print model.
 */
#include "Webrapafdrukregels.h"

#include "types/Dbchecks.h"
#include "Dmafdrukken.h"
#include "printing/Rapportafdrukhulp.h"
#include "rtl/Literal.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"

#include <QDateTime>
#include <QDir>

namespace Webrapafdrukregels {

QString SorteerNaam(int index)
{
    // The cast accepts an index outside the enum, so -1 from a combo without a choice ends up at
    // LL_NAAMSORT.
    return TWebRapAfdrukSorting(index) == TWebRapAfdrukSorting::LB_KLASNUMMER ? S("LB_KLASNUMMER") : S("LL_NAAMSORT");
}

QVariantList JobData(const TJobGegevens& g)
{
    // The values are read by position, so their order is fixed. An invalid QTime with a valid date
    // makes midnight. The class group counts at the per-pupil level only: level 2 with Klasgroep
    // 15 sends 0.
    return {g.Bron,
            g.Niveau,
            QDateTime(g.Klasdatum, QTime()),
            g.Website,
            SorteerNaam(g.Sortering),
            g.Entiteit ? 1 : 0,
            g.Niveau == AfdrukPerLeerling ? g.Klasgroep : 0};
}

void ControleerDatum(const QDate& datum, int schooljaar, const QString& naam)
{
    // Validity is tested first, so an empty date gives the same error without its school year
    // being worked out.
    if (!datum.isValid() || Dbchecks::GetSchooljaarFrom(datum) != schooljaar)
        Qumoutils::RaiseClientError(S(SErrDatum), {naam});
}

QString Omschrijving(const QString& bronCode, const QString& klasCode, const QString& modelCode, const QDate& klasdatum)
{
    return S("Rapport-") + bronCode + S("-") + klasCode + S("-") + modelCode + S("-") +
           QString::number(Dbchecks::GetSchooljaarFrom(klasdatum)) + S(".pdf");
}

QString ExportBestand(const QString& map, const QString& klasCode, const QString& klasgroepCode,
                      const QString& modelCode)
{
    QString folder = map;
    // Both separators are accepted as an ending, because a path may be written with "/" where the
    // native one differs. An empty folder stays empty, which leaves a bare file name instead of
    // one at the root.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder + S("Rapport-") + klasCode + S("-") + klasgroepCode + S("-") + modelCode + S(".pdf");
}

QString IDLijst(const QList<int>& ids)
{
    QStringList delen;
    for (int id : ids)
        delen << QString::number(id);
    return delen.join(QLatin1Char(','));
}

QString RapportFilter(const QString& llids, int niveau)
{
    const QList<int> ids = Rapportafdrukhulp::Getallen(llids);
    if (ids.isEmpty())
        return QString();
    if (niveau == AfdrukPerLeerling)
        return S("AND (LL_ID in ( %1))").arg(IDLijst(ids));
    // Outside the per-pupil level only the first id counts: "12,15" at level 2 gives "AND (LL_ID =
    // 12)".
    return S("AND (LL_ID = %1)").arg(ids.first());
}

QStringList PrintParams(const TReportPrintJob& job, const TAfdrukInstellingen& instellingen)
{
    QStringList params;
    params << S("KL_ID=%1").arg(job.Klas());
    params << S("werkdatum=") + Rapportafdrukhulp::KorteDatum(instellingen.Klasdatum);
    params << S("RapportFilter=") + RapportFilter(job.LLIDS(), instellingen.Niveau);
    params << S("RapportOrderBy=") + job.SortField();
    params << S("RA_ID=%1").arg(job.ModelID());
    params << Rapportafdrukhulp::OpmerkingParams(job);
    Rapportafdrukhulp::TAfwezigheden afwezig;
    afwezig.Afdrukken = instellingen.Afwezigheden;
    afwezig.Van = instellingen.AfwezigVan;
    afwezig.Tot = instellingen.AfwezigTot;
    params << Rapportafdrukhulp::AfwezigheidParams(afwezig);
    return params;
}

bool Geselecteerd(TDataSet& rij)
{
    return rij.FieldByName(S("SELECTED"))->AsString() == S("+");
}

namespace {

void Bewerk(TDataSet& rij)
{
    // A row already being edited or inserted is left in that state, so its pending values stay as
    // they are.
    if (rij.State() == TDataSetState::dsBrowse)
        rij.Edit();
}

} // namespace

int SpreidAfdrukmodel(TDataSet& rijen, TDataSet& modellen, const QString& code)
{
    int gewijzigd = 0;
    // Each row narrows the models to its own subject model, so the filter found here is kept and
    // put back after the loop.
    const QString oudFilter = modellen.Filter();
    const bool oudGefilterd = modellen.Filtered();
    TField* raCode = rijen.FieldByName(S("RA_CODE"));
    TField* raID = rijen.FieldByName(S("RA_ID"));
    TField* rvm = rijen.FieldByName(S("RVM_ID"));
    for (rijen.First(); !rijen.Eof(); rijen.Next()) {
        if (raCode->AsString().compare(code, Qt::CaseInsensitive) == 0)
            continue;
        // Without a subject model there is no key to filter on, and the row keeps the print model
        // it has.
        if (rvm->IsNull())
            continue;
        modellen.SetFilter(S("RA_RAPPORTVAKKENMODEL_FK=%1").arg(rvm->AsInteger()));
        modellen.SetFiltered(true);
        bool gevonden = false;
        for (modellen.First(); !modellen.Eof(); modellen.Next())
            if (modellen.FieldByName(S("RA_CODE"))->AsString().compare(code, Qt::CaseInsensitive) == 0) {
                // Stopping here leaves the models on the matching record, from which RA_ID and
                // RA_CODE are read below.
                gevonden = true;
                break;
            }
        if (!gevonden)
            continue;
        Bewerk(rijen);
        raID->SetValue(modellen.FieldByName(S("RA_ID"))->Value());
        // The model's own spelling is stored, not the parameter's: code "a4" matching a model "A4"
        // writes "A4".
        raCode->SetValue(modellen.FieldByName(S("RA_CODE"))->Value());
        rijen.Post();
        ++gewijzigd;
    }
    modellen.SetFilter(oudFilter);
    modellen.SetFiltered(oudGefilterd);
    return gewijzigd;
}

int Selecteer(TDataSet& rijen, bool alles)
{
    int gewijzigd = 0;
    TField* selected = rijen.FieldByName(S("SELECTED"));
    TField* raCode = rijen.FieldByName(S("RA_CODE"));
    const QString waarde = alles ? S("+") : S("-");
    for (rijen.First(); !rijen.Eof(); rijen.Next()) {
        // Applies to selecting only; deselecting also reaches rows without a print model. With
        // rows "+", "-" and one "-" lacking a code, select all changes one row.
        if (alles && raCode->AsString().isEmpty())
            continue;
        if (selected->AsString() == waarde)
            continue;
        Bewerk(rijen);
        selected->SetAsString(waarde);
        rijen.Post();
        ++gewijzigd;
    }
    return gewijzigd;
}

QString KlasZonderAfdrukmodel(TDataSet& rijen)
{
    TField* raID = rijen.FieldByName(S("RA_ID"));
    // A null id and an id of zero or less both count as no print model. The search stops on the
    // first such row, so that one stays current.
    for (rijen.First(); !rijen.Eof(); rijen.Next())
        if (Geselecteerd(rijen) && (raID->IsNull() || raID->AsInteger() <= 0))
            return rijen.FieldByName(S("KL_CODE"))->AsString();
    return QString();
}

} // namespace Webrapafdrukregels
