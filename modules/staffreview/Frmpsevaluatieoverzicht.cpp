/*
 * Sets up two master lists, one of institutions and one of governing bodies, and the staff list
 * each of them leads to. The staff lists share a base class that builds the links and the period
 * choices; the derived constructors hand it the provider, the master key, the competence screen
 * and whether choices are offered, then add captions and columns. The period takes effect at
 * opening: DoBeforeOpen asks Periode() for the dates and puts them in the provider's parameters,
 * so an open list has to be opened again after a new choice, which SetFiltering sees to.
 */
#include "Frmpsevaluatieoverzicht.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cOverzichtPersoneel = "Overzicht personeel";
constexpr auto cPersoneelIS = "DSPPSEvalPersoneelIS";
constexpr auto cPersoneelIM = "DSPPSEvalPersoneelIM";
constexpr auto cIMOverzicht = "DSPIMOverzicht";
constexpr auto cGeenOnbekendeIM = "Geen onbekende inrichtende macht";

// A link that opens its screen without letting the user change it.
void AddReadOnlyLink(TQumoDBForm& form, const char* name, const char* formClass)
{
    form.AddFormLink(S(name), S(name), S(formClass));
    // The link is looked up under the name it was just added with, so AddFormLink has to come
    // first and both calls have to use the same name.
    form.FindFormLink(S(name))->ReadOnly = true;
}

// The link to the staff list: the list's default, but no button of its own.
void AddPersoneelLink(TQumoDBForm& form, const char* formClass)
{
    form.AddFormLink(S(cOverzichtPersoneel), S(cOverzichtPersoneel), S(formClass), true);
    form.FindFormLink(S(cOverzichtPersoneel))->Hidden = true;
}

} // namespace

// --- the institutions and the governing bodies

TPSEvaluatieOverzichtISForm::TPSEvaluatieOverzichtISForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("PS Permanente evaluatie Overzicht instellingen"));
    SetGroup(S("Personeel"));
    AddPersoneelLink(*this, "TPSEvaluatieOverzichtPSISForm");
}

TPSEvaluatieOverzichtIMForm::TPSEvaluatieOverzichtIMForm(QWidget* parent)
    : TBrowseBasisForm(parent, S(cIMOverzicht), S("IM_ID"))
{
    SetCaption(S("PS Permanente evaluatie Overzicht inrichtende macht"));
    SetTabCaption(S("Overzicht IM"));
    SetGroup(S("Personeel"));
    SetColumns({{S("IM_CODE"), S("Code ")},
                {S("IM_NAAMOFFICIEEL"), S("Officiële naam")},
                {S("IM_NAAMGEBRUIKER"), S("Naam gebruiker")},
                {S("IM_NUMMER"), S("Nummer ")},
                {S("IM_GEMEENTE"), S("Gemeente")},
                {S("IM_POSTNUMMER"), S("Postnummer")},
                {S("IM_STRAAT"), S("Straat")},
                {S("IM_STRAATNR"), S("Nr")},
                {S("IM_STRAATBUS"), S("Bus")}});
    SetSortField(S("IM_NAAMOFFICIEEL"));
    // Keeps the row with ID 0 out of the list; going by the filter's name, that row stands for the
    // unknown governing body.
    CDSBrowse()->AddNamedFilter(S(cGeenOnbekendeIM), S("IM_ID <> 0"), true, 0, true);
    SetFieldsToParams({S("IM_ID")});
    AddPersoneelLink(*this, "TPSEvaluatieOverzichtPSIMForm");
}

// --- the staff lists

TPSEvaluatieOverzichtPSForm::TPSEvaluatieOverzichtPSForm(QWidget* parent, const QString& provider,
                                                         const QString& masterKey, bool metKeuzes,
                                                         const QString& competenties)
    : TBrowseBasisForm(parent, provider, S("PS_ID")), FMetKeuzes(metKeuzes)
{
    SetTabCaption(S("Overzicht personeel"));
    SetGroup(S("Personeel"));
    SetMasterKey(CDSBrowse(), masterKey);
    SetFieldsToParams({S("PS_ID"), S("DV_ID"), S("IS_ID")});
    // Name columns sort on their sort names.
    DBGBrowse()->OnGetSortField = [](QString& field) {
        // The field name is rewritten in place through the reference: sorting on PS_NAAM becomes
        // sorting on PS_NAAMSORT. A column not named here sorts on its own field.
        if (field == QLatin1String("PS_NAAM"))
            field = S("PS_NAAMSORT");
        else if (field == QLatin1String("PS_VOORNAAM"))
            field = S("PS_VOORNAAMSORT");
    };

    AddFormLink(S("Opvolging"), S("Opvolging"), S("TPersoneelOpvolgingForm"));
    AddReadOnlyLink(*this, "Fiche", "TPersoneelFicheForm");
    AddFormLink(S("Dienstverband"), S("Dienstverband"), S("TDienstVerbandForm"));
    AddReadOnlyLink(*this, "Opdrachten", "TPersoneelOpdrachtenForm");
    AddReadOnlyLink(*this, "Dienstonderbrekingen", "TPersoneelDOForm");
    // The one link whose screen depends on the list: TCompetentiesFicheForm for an institution,
    // TPersoneelCompetentiesForm for a governing body.
    AddFormLink(S("Competenties"), S("Competenties"), competenties);
    AddFormLink(S("Personeel documenten"), S("Personeel documenten"), S("TPersoneelDocumentenForm"));
    ShowLinkBar();

    // The box and the button group are made on both lists, so the accessors work without choices
    // too; the group is then empty and finds no button for any period.
    FFilteringGroup = Named<QGroupBox>(S("RGFiltering"), S("Filtering"), this);
    auto* keuzes = new QHBoxLayout(FFilteringGroup);
    FKeuzes = new QButtonGroup(this);
    if (FMetKeuzes) {
        const QStringList teksten = Evaluatieregels::FilteringKeuzes();
        // The position of a text becomes the id of its button, and that id is later cast to
        // TFiltering. The texts therefore have to stand in the order of the enum's values; another
        // order would make a button choose the wrong period.
        for (int i = 0; i < teksten.size(); ++i) {
            auto* knop = Named<QRadioButton>(S("RBFiltering%1").arg(i), teksten.at(i), FFilteringGroup);
            knop->setChecked(i == int(FFiltering));
            FKeuzes->addButton(knop, i);
            keuzes->addWidget(knop);
        }
        keuzes->addStretch(1);
        // idClicked comes from a click by the user and not from setChecked, so SetFiltering can
        // tick a button without being called a second time.
        connect(FKeuzes, &QButtonGroup::idClicked, this, Guarded([this] {
                    SetFiltering(Evaluatieregels::TFiltering(FKeuzes->checkedId()));
                }));
    }
    MainLayout()->insertWidget(1, FFilteringGroup);
}

QRadioButton* TPSEvaluatieOverzichtPSForm::RBFiltering(Evaluatieregels::TFiltering filtering) const
{
    return qobject_cast<QRadioButton*>(FKeuzes->button(int(filtering)));
}

// The work date is read at each call and not kept, so every opening uses the date that holds at
// that moment. On a list without choices FFiltering plays no part, whatever its value.
Evaluatieregels::TPeriode TPSEvaluatieOverzichtPSForm::Periode() const
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    return FMetKeuzes ? Evaluatieregels::Periode(FFiltering, werkdatum)
                      : Evaluatieregels::SchooljaarPeriode(werkdatum);
}

void TPSEvaluatieOverzichtPSForm::SetFiltering(Evaluatieregels::TFiltering filtering)
{
    // Stored before the list opens again, because that opening reads it through DoBeforeOpen and
    // Periode().
    FFiltering = filtering;
    // A call from code arrives with another button still ticked, so the right one is ticked here.
    // Without choices there is no button and this step is skipped.
    if (QAbstractButton* knop = FKeuzes->button(int(filtering)); knop && !knop->isChecked())
        knop->setChecked(true);
    // A closed list stays closed; the new period then counts from its next opening.
    if (CDSBrowse()->Active()) {
        CDSBrowse()->Close();
        CDSBrowse()->Open();
    }
}

void TPSEvaluatieOverzichtPSForm::DoBeforeOpen()
{
    const Evaluatieregels::TPeriode periode = Periode();
    CDSBrowse()->ParamByName(S("BeginDatum"))->SetValue(periode.Begin);
    CDSBrowse()->ParamByName(S("EindDatum"))->SetValue(periode.Eind);
}

TPSEvaluatieOverzichtPSISForm::TPSEvaluatieOverzichtPSISForm(QWidget* parent)
    : TPSEvaluatieOverzichtPSForm(parent, S(cPersoneelIS), S("SC_ID"), true, S("TCompetentiesFicheForm"))
{
    SetCaption(S("PS Permanente evaluatie Overzicht personeelsleden instelling"));
    SetDefaultBrowserForm(TPSEvaluatieOverzichtISForm::StaticClassName());
    SetColumns({{S("PS_NAAM"), S("Naam")},
                {S("PS_VOORNAAM"), S("Voornaam")},
                {S("PS_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("PS_GEBOORTEDATUM"), S("Geboortedatum")}});
}

TPSEvaluatieOverzichtPSIMForm::TPSEvaluatieOverzichtPSIMForm(QWidget* parent)
    : TPSEvaluatieOverzichtPSForm(parent, S(cPersoneelIM), S("IM_ID"), false, S("TPersoneelCompetentiesForm"))
{
    SetCaption(S("PS Permanente evaluatie Overzicht personeelsleden inrichtende macht"));
    SetDefaultBrowserForm(TPSEvaluatieOverzichtIMForm::StaticClassName());
    // Staff of a governing body can belong to different institutions, so this list also shows the
    // institution number, and the start and end of the service relation.
    SetColumns({{S("SC_INSTELLINGSNUMMER"), S("Instellingsnummer")},
                {S("PS_NAAM"), S("Naam")},
                {S("PS_VOORNAAM"), S("Voornaam")},
                {S("PS_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("PS_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("DV_VAN"), S("Van")},
                {S("DV_TOT"), S("Tot")}});
}
