/*
 * Builds a comma-separated line of text by walking the certificate-detail rows and looking up the
 * record each row's foreign key points to. Both public methods hand their own set of column names
 * to one shared routine, which checks the datasets, walks them with their controls off and
 * restores the detail cursor at the end. The datasets must be open beforehand, and the look-up
 * dataset stays on whatever record the last search reached.
 */
#include "pupils/StudiebewijsHelper.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"

#include <QStringList>

namespace {

struct TSpecificatieVelden
{
    const char* Referentie;
    const char* LookupNaam;
    const char* LookupID;
    const char* Omschrijving;
};

QString MaakTekst(TDataSet* specificaties, TDataSet* lookup, const TSpecificatieVelden& velden)
{
    // An absent or closed dataset stops the work before a cursor moves or controls go off, so a
    // refused call leaves the screens as they were.
    if (specificaties == nullptr || !specificaties->Active())
        Qumoutils::RaiseQumoError(QStringLiteral("Need active specificatiesdataset"));
    TField* referentie = specificaties->FieldByName(QLatin1String(velden.Referentie));

    if (lookup == nullptr || !lookup->Active())
        Qumoutils::RaiseQumoError(QStringLiteral("Need active ") + QLatin1String(velden.LookupNaam));
    TField* omschrijving = lookup->FindField(QLatin1String(velden.Omschrijving));
    if (omschrijving == nullptr)
        Qumoutils::RaiseQumoError(QStringLiteral("Need ") + QLatin1String(velden.Omschrijving));
    TField* cluster = lookup->FindField(QStringLiteral("BO_ADMGRCLUSTER"));
    if (cluster == nullptr)
        Qumoutils::RaiseQumoError(QStringLiteral("Need BO_ADMGRCLUSTER"));

    // Both datasets may be shown in grids; the certificate-detail rows go back to
    // the record the screen had, also when a look-up fails.
    struct TRestore
    {
        TDataSet* Specificaties;
        TDataSet* Lookup;
        bool HadRecord;
        TBookmark Bookmark;
        ~TRestore()
        {
            try {
                if (HadRecord && Specificaties->BookmarkValid(Bookmark))
                    Specificaties->GotoBookmark(Bookmark);
            } catch (...) {
            }
            Lookup->EnableControls();
            Specificaties->EnableControls();
        }
    };
    const bool hadRecord = !specificaties->IsEmpty();
    const TBookmark bookmark = hadRecord ? specificaties->GetBookmark() : TBookmark(0);
    specificaties->DisableControls();
    lookup->DisableControls();
    // Declared after both DisableControls calls, so its destructor pairs them with EnableControls
    // on every way out, once the cursor is back in place.
    TRestore restore{specificaties, lookup, hadRecord, bookmark};

    QStringList items;
    for (specificaties->First(); !specificaties->Eof(); specificaties->Next()) {
        // Rows without a reference are skipped, and so are ids the look-up does not find. Records
        // X in cluster 1 and Y in cluster 2 give "X (1),Y (2)".
        if (referentie->IsNull())
            continue;
        if (lookup->Locate(QLatin1String(velden.LookupID), referentie->Value()))
            items << omschrijving->AsString() + QStringLiteral(" (") + cluster->AsString() + QLatin1Char(')');
    }
    return items.join(QLatin1Char(','));
}

} // namespace

QString TGetuigschriftHelper::GetBasisOptiesTekst(TDataSet* aGetuigschriftSpecificatieDataSet,
                                                  TDataSet* aBasisOptieDataSet)
{
    return MaakTekst(aGetuigschriftSpecificatieDataSet, aBasisOptieDataSet,
                     {"GTS_BASISOPTIE_FK", "aBasisOptieDataSet", "BO_ID", "BO_OMSCHRIJVING"});
}

QString TGetuigschriftHelper::GetPakketBijBasisOptiesTekst(TDataSet* aGetuigschriftSpecificatieDataSet,
                                                           TDataSet* aPakketBijBasisOptieDataSet)
{
    return MaakTekst(aGetuigschriftSpecificatieDataSet, aPakketBijBasisOptieDataSet,
                     {"GTS_PAKKETBIJBASISOPTIE_FK", "aPakketBijBasisOptieDataSet", "PBO_ID", "PBO_OMSCHRIJVING"});
}
