/*
 * Sets up the detail-book list over two read-only data sets, the books and the dossier whose
 * settings decide on the sub-dossier column. The constructor fixes provider, columns and side and
 * installs the AfterOpen handler; InitDataModule then opens the dossier before the books, because
 * that handler reads it through DossierValue. ToDetailboekSelForm builds on this with its own
 * side, types and provider, and can add a filter or a further step after opening. Its subclasses
 * differ in the type codes they pass.
 */
#include "books/Frmodetailboek.h"

#include "Ficheoverzicht.h"
#include "Frmfdetailboek.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <QShowEvent>

namespace {

constexpr auto cBoekenProvider = "DSPDetailBoeken";
constexpr auto cSelProvider = "DSPDetailboekenSel";
constexpr auto cDossierProvider = "DSPSelDossier";

} // namespace

ToDetailboekForm::ToDetailboekForm(QWidget* parent)
    : ToDetailboekForm(parent, S(cBoekenProvider), {S("DB_CODE"), S("DB_DESCRIPTION"), S("DSA_CODE"), S("P_OMSCHRIJVING")})
{
}

ToDetailboekForm::ToDetailboekForm(QWidget* parent, const QString& provider, const QStringList& columns)
    : THoofdGroepOverzichtForm(parent)
    , FColumns(columns)
{
    SetCaption(S("Overzicht detailboeken verkopen"));
    SetTabCaption(S("Overzicht"));
    SetGroup(S("Detailboeken"));
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossierBoeken"));
    CDSDossier->SetReadOnly(true);
    CDSDetailboeken = CreateClientDataSet(provider, S("CDSDetailboeken"));
    CDSDetailboeken->SetIDField(S("DB_ID"));
    CDSDetailboeken->SetReadOnly(true);
    // The default side; ToDetailboekSelForm replaces it with its own when its constructor calls
    // KiesProvider.
    CDSDetailboeken->ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
    // Titles and visibility are set on the fields after each opening, not once in the constructor,
    // since the fields are looped over here as the opened data set supplies them.
    CDSDetailboeken->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DB_CODE", "Code"},
                                  {"DB_DESCRIPTION", "Omschrijving"},
                                  {"DSA_CODE", "Deeldossier"},
                                  {"P_OMSCHRIJVING", "Type"},
                                  {"DB_RESERVED1", "Referentie bestand"}});
        // Every field is visited, so one that is not in FColumns is actively hidden. DB_RESERVED1,
        // for example, has a title above but is in none of the column lists passed here, and shows
        // only if a later step makes it visible.
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            bool shown = false;
            for (const QString& column : std::as_const(FColumns))
                shown = shown || column.compare(field->FieldName(), Qt::CaseInsensitive) == 0;
            // The sub-dossier only where the dossier has them.
            if (shown && field->FieldName().compare(S("DSA_CODE"), Qt::CaseInsensitive) == 0)
                shown = DossierValue("DS_PARTACC") != QLatin1String("-");
            field->SetVisible(shown);
        }
    };
    SetHoofdGroepDataSet(CDSDetailboeken, S("DB_CODE;DB_DESCRIPTION"));
    GRDetailboeken = Ficheoverzicht::Lijst(*this, CDSDetailboeken, S("GRDetailboeken"));
}

QString ToDetailboekForm::DossierValue(const char* field)
{
    // Opens the dossier on demand, so the method also works before InitDataModule has run.
    if (!CDSDossier->Active())
        CDSDossier->Open();
    // Going to the first record makes Eof true only for an empty set. The result is then an empty
    // string, which callers that test for "-" treat as the setting being on.
    CDSDossier->First();
    return CDSDossier->Eof() ? QString() : CDSDossier->FieldByName(S(field))->AsString();
}

void ToDetailboekForm::InitDataModule()
{
    CDSDossier->Open();
    CDSDetailboeken->Open();
}

void ToDetailboekForm::showEvent(QShowEvent* event)
{
    THoofdGroepOverzichtForm::showEvent(event);
    // Applies the same rule as the AfterOpen handler again at each showing, for this column alone.
    // The null test covers both a closed list and one whose provider does not deliver the field.
    if (TField* deeldossier = CDSDetailboeken->Active() ? CDSDetailboeken->FindField(S("DSA_CODE")) : nullptr)
        deeldossier->SetVisible(DossierValue("DS_PARTACC") != QLatin1String("-")
                                && FColumns.contains(S("DSA_CODE"), Qt::CaseInsensitive));
}

void ToDetailboekForm::DoOnGetPrintParams(QStringList& params)
{
    THoofdGroepOverzichtForm::DoOnGetPrintParams(params);
    // Reports get -1 when there is no current book, so the parameter is never left without a
    // value.
    params << S("DB_ID=") + (CDSDetailboeken->Active() && !CDSDetailboeken->IsEmpty()
                                 ? CDSDetailboeken->FieldByName(S("DB_ID"))->AsString()
                                 : S("-1"));
}

ToDetailboekSCForm::ToDetailboekSCForm(QWidget* parent)
    : ToDetailboekForm(parent)
{
    SetCaption(S("Fact : Organisatie-Detailboeken : overzicht"));
    AddFormLink(S("Fiche"), S("&Fiche"), TfDetailboekSCForm::StaticClassName(), true);
}

ToDetailboekSelForm::ToDetailboekSelForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
}

ToDetailboekSelForm::ToDetailboekSelForm(QWidget* parent, const QString& side, const QString& type1,
                                         const QString& type2, const QString& type3)
    : ToDetailboekForm(parent, S(cSelProvider), {S("DB_CODE"), S("DB_DESCRIPTION"), S("DSA_CODE"), S("P_OMSCHRIJVING")})
    , FZijde(side)
    , FTypes{type1, type2, type3}
{
    // The base constructor already set this provider, but knows only side "C" and no type codes.
    // The call binds FZijde and FTypes, which are initialised before this body runs.
    KiesProvider(S(cSelProvider));
}

void ToDetailboekSelForm::Benoem(const QString& caption, const QString& group)
{
    SetCaption(caption);
    SetGroup(group);
    SetTabCaption(S("Detailboeken"));
}

void ToDetailboekSelForm::FilterBoeken(const QString& filter)
{
    CDSDetailboeken->AddNamedFilter(S("Detailboeken"), filter, false, 0, true);
}

void ToDetailboekSelForm::KiesProvider(const QString& provider)
{
    // The provider is changed first and all four parameters are set after it, so that they are
    // given for the new provider. FTypes must hold exactly the three codes its constructor stores,
    // as at() requires a valid index.
    CDSDetailboeken->SetProvName(provider);
    CDSDetailboeken->ParamByName(S("DB_SALESPURCH"))->SetValue(FZijde);
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK1"))->SetValue(FTypes.at(0));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK2"))->SetValue(FTypes.at(1));
    CDSDetailboeken->ParamByName(S("TYPEDETAILBOEK3"))->SetValue(FTypes.at(2));
}

void ToDetailboekSelForm::NaOpenen(std::function<void(TDataSet&)> extra)
{
    // The existing handler is copied before AfterOpen is overwritten; without it the titles and
    // the hiding of columns would be lost. It runs first, so `extra` can override what it did.
    // Calls stack up: after NaOpenen(a) and NaOpenen(b) an opening runs the base handler, a, then
    // b.
    const auto vorige = CDSDetailboeken->AfterOpen;
    CDSDetailboeken->AfterOpen = [vorige, extra = std::move(extra)](TDataSet& dataSet) {
        if (vorige)
            vorige(dataSet);
        // Called without a test, unlike the earlier handler, so `extra` must not be an empty
        // function.
        extra(dataSet);
    };
}

ToDetailboekSelLevForm::ToDetailboekSelLevForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
}

// Two types over three parameters: the 6 is repeated to fill the last one.
ToDetailboekSelFacForm::ToDetailboekSelFacForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
}
