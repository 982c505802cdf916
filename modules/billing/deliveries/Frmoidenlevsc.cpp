/*
 * Fills a list from the book that is current in the master browser and refills it when another
 * book becomes current. LaadIdentificaties does the work: it stores the book's id, type and target
 * group, picks the provider from these and the dossier, sets parameters and filter, then opens the
 * set, whose AfterOpen adapts the columns to the stored type. The book watch and a change of
 * master load only after the first show, because that show supplies the school year and date
 * filter.
 */
#include "deliveries/Frmoidenlevsc.h"
#include "Screenrights.h"
#include "deliveries/Frmidenlevsc.h"
#include "documents/Documentregels.h"

#include "Adminprefs.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cSchooljaarProvider = "DSPSchooljaarId";

const char* const cLabels[][2] = {{"ID_NAME", "Naam"},
                                  {"ID_FIRSTNAME", "Voornaam"},
                                  {"ID_CODE", "CompNr"},
                                  {"AD_STREET", "Straat"},
                                  {"AD_NR", "Nr"},
                                  {"AD_BOX", "Bus"},
                                  {"TW_POSTNR", "Postnr"},
                                  {"TW_MUNICIPALITY", "Gemeente"},
                                  {"IG_CODE", "Klasgroep"},
                                  {"LL_MOEDERNAAM", "Moeder"},
                                  {"LB_VAN", "Vanaf"},
                                  {"LB_TOT", "Tot"},
                                  {"IU_ID", "Id Inschrijving"}};

} // namespace

ToIdenLevSCForm::ToIdenLevSCForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Leveringen-Per identificatie : identificaties"));
    SetTabCaption(S("Identificaties"));
    SetGroup(S("Leveringen per leerling"));
    SetDefaultBrowserForm(S("ToIdenLevDbkSCForm"));
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaar"));
    CDSSchooljaar->SetReadOnly(true);
    // The provider named here is a start value; LaadIdentificaties replaces it before it opens the
    // set.
    CDSIdentificaties =
        CreateClientDataSet(Documentregels::IdentificatieProvider(S("L"), false, false), S("CDSIdentificaties"));
    CDSIdentificaties->SetReadOnly(true);
    // Runs after each open, since the provider, and with it the fields, can differ from the
    // previous time. The FindField checks skip columns that the current provider does not deliver.
    // FSavTypeIden must already belong to the book being opened, which LaadIdentificaties ensures
    // by storing it first.
    CDSIdentificaties->AfterOpen = [this](TDataSet& dataSet) {
        for (const auto& [veld, label] : cLabels)
            if (TField* f = dataSet.FindField(S(veld)))
                f->SetDisplayLabel(S(label));
        dataSet.HideFields({"ID_ID", "IU_ID"});
        const QString type = FSavTypeIden;
        for (const char* veld : {"AD_STREET", "AD_NR", "AD_BOX", "TW_POSTNR", "TW_MUNICIPALITY"})
            if (TField* f = dataSet.FindField(S(veld)))
                f->SetVisible(!FSnelingave);
        // Type P gets no class group. The mother's name is kept for L and D, the date span for L,
        // V and D.
        if (TField* f = dataSet.FindField(S("IG_CODE")))
            f->SetVisible(type != QLatin1String("P"));
        if (TField* f = dataSet.FindField(S("LL_MOEDERNAAM")))
            f->SetVisible(type == QLatin1String("L") || type == QLatin1String("D"));
        for (const char* veld : {"LB_VAN", "LB_TOT"})
            if (TField* f = dataSet.FindField(S(veld)))
                f->SetVisible(type == QLatin1String("L") || type == QLatin1String("V") || type == QLatin1String("D"));
    };
    auto* source = CreateDataSource(CDSIdentificaties);
    SetMainDataSource(source);
    SetStatusFields({S("ID_NAME"), S("ID_FIRSTNAME")});
    Screenrights::NoRecordChanges(*this);
    AddFormLink(S("Leveringen"), S("&Leveringen"), S("TIdenLevSCForm"), true);

    auto* kop = new QHBoxLayout;
    LBWerkdatum = new QLabel(S("Leerlingen op werkdatum"), this);
    CBWerkdatum = new QComboBox(this);
    CBWerkdatum->setObjectName(S("CBWerkdatum"));
    CBWerkdatum->addItems({S("Ja"), S("Nee")});
    CBWerkdatum->setToolTip(S("Indien nee  : leerlingen van schooljaar werkdatum"));
    LBWerkdatum->setBuddy(CBWerkdatum);
    kop->addWidget(LBWerkdatum);
    kop->addWidget(CBWerkdatum);
    kop->addStretch(1);
    GRIdentificaties = new TQumoDBgrid(this);
    GRIdentificaties->setObjectName(S("GRIdentificaties"));
    GRIdentificaties->SetDataSource(source);
    GRIdentificaties->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kop);
    layout->addWidget(GRIdentificaties, 1);
    connect(CBWerkdatum, &QComboBox::currentIndexChanged, this, Guarded([this] { ZetFilter(); }));

    // Another book (or none) reads the identifications again.
    FBoekWatch.OnEvent = [this](TDataEvent event, TField*) {
        // Scroll and change events can arrive while the book stays the same, so the id is compared
        // with the one last loaded. A closed or empty book set counts as -1; losing the book
        // therefore causes one reload, which leaves the list closed.
        if (event != TDataEvent::deDataSetScroll && event != TDataEvent::deDataSetChange)
            return;
        TDataSet* boek = FBoekWatch.DataSet();
        const qint64 id = boek && boek->Active() && !boek->IsEmpty() ? boek->FieldByName(S("DB_ID"))->AsLargeInt() : -1;
        if (FGetoond && id != FSavBoekId)
            LaadIdentificaties();
    };
}

// Takes the value from the first dossier row, opening the set when needed. No row or no such field
// gives an empty string, which callers comparing with "+" treat as switched off.
QString ToIdenLevSCForm::DossierVeld(const char* field)
{
    if (!CDSDossier->Active())
        CDSDossier->Open();
    CDSDossier->First();
    const TField* veld = CDSDossier->Eof() ? nullptr : CDSDossier->FindField(S(field));
    return veld ? veld->AsString().trimmed() : QString();
}

void ToIdenLevSCForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Later shows keep the list and the combo choice. The school year and the date in the filter
    // are therefore those of the first show.
    if (FGetoond)
        return;
    FGetoond = true;
    CBWerkdatum->setCurrentIndex(0);
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSSchooljaar->Close();
    CDSSchooljaar->ParamByName(S("DATUM"))->SetValue(werkdatum);
    CDSSchooljaar->Open();
    FSchooljaarId = CDSSchooljaar->IsEmpty() ? -1 : CDSSchooljaar->FieldByName(S("SJ_ID"))->AsLargeInt();
    const QString datum = werkdatum.toString(S("dd/MM/yyyy"));
    // For work date 15 March 2024 this reads LB_Van <= '15/03/2024' and LB_Tot >= '15/03/2024', so
    // enrolments starting or ending on that very day are kept.
    FFilter = S("LB_Van <= '") + datum + S("' and LB_Tot >= '") + datum + S("'");
    LaadIdentificaties();
}

void ToIdenLevSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master the watch gets no source, and the load below then finds no book and leaves
    // the list closed.
    FBoekWatch.SetSource(master ? FindDataSourceWithField(master, S("DB_TARGETGROUPI_FK")) : nullptr);
    if (FGetoond)
        LaadIdentificaties();
}

void ToIdenLevSCForm::LaadIdentificaties()
{
    TDataSet* boek = FBoekWatch.DataSet();
    const bool heeftBoek = boek && boek->Active() && !boek->IsEmpty();
    FSavBoekId = heeftBoek ? boek->FieldByName(S("DB_ID"))->AsLargeInt() : -1;
    FSavTypeIden = heeftBoek ? boek->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed() : QString();
    const TField* doelgroep = heeftBoek ? boek->FindField(S("DB_TARGETGROUPI_FK")) : nullptr;
    FSavTargetGroupI = doelgroep && !doelgroep->IsNull() ? doelgroep->AsLargeInt() : -1;
    // Reopened on each load so that the flags come from a fresh read, not from rows kept since an
    // earlier one.
    CDSDossier->Close();
    CDSDossier->Open();
    const bool doelgroepen = DossierVeld("DS_USETARGETGROUPIG") == QLatin1String("+");
    const Documentregels::IdentificatieParameters p = Documentregels::IdentificatieParametersVoor(
        FSavTypeIden, doelgroepen, int(FSavTargetGroupI), int(FSchooljaarId), Adminprefs::WerkDatum().date(),
        QDateTime::currentDateTime());
    // Provider and parameters are changed while the set is closed and count from the Open below.
    // Without a book that Open is skipped, so no rows of the previous book remain.
    CDSIdentificaties->Close();
    CDSIdentificaties->SetProvName(Documentregels::IdentificatieProvider(FSavTypeIden, doelgroepen, FSnelingave));
    CDSIdentificaties->ParamByName(S("DB_TARGETGROUPI_FK"))->SetValue(p.Doelgroep);
    CDSIdentificaties->ParamByName(S("KL_SCHOOLJAAR_FK"))->SetValue(p.Schooljaar);
    CDSIdentificaties->ParamByName(S("WERKDATUM1"))->SetValue(p.Werkdatum1.date());
    CDSIdentificaties->ParamByName(S("WERKDATUM2"))->SetValue(p.Werkdatum2.date());
    // Must follow the storing of FSavTypeIden, which decides whether the filter applies, and comes
    // before the open so that the rows are filtered from the start.
    ZetFilter();
    if (heeftBoek)
        CDSIdentificaties->Open();
    const bool leerlingen = FSavTypeIden == QLatin1String("L") || FSavTypeIden == QLatin1String("D");
    LBWerkdatum->setVisible(leerlingen);
    CBWerkdatum->setVisible(leerlingen);
    // The combo has just been hidden for this type, so the grid takes the focus, but only when the
    // form is on screen.
    if (!leerlingen && isVisible())
        GRIdentificaties->setFocus();
}

void ToIdenLevSCForm::ZetFilter()
{
    const bool leerlingen = FSavTypeIden == QLatin1String("L") || FSavTypeIden == QLatin1String("D");
    // Index 0 is "Ja". With "Nee", or for a type other than L and D, the filter text is cleared as
    // well as switched off, so a pupil filter cannot linger on a list of another type.
    const bool aan = leerlingen && CBWerkdatum->currentIndex() == 0 && !FFilter.isEmpty();
    CDSIdentificaties->SetFilter(aan ? FFilter : QString());
    CDSIdentificaties->SetFiltered(aan);
}

void ToIdenLevSCForm::DetailApplied(TQumoDBForm&)
{
}

void ToIdenLevSCForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // DossierVeld opens the dossier itself if it is closed, so this does not depend on an earlier
    // load.
    if (auto* leveringen = dynamic_cast<TIdenLevSCForm*>(&form))
        leveringen->ZetVariabelen(DossierVeld("DS_USETARGETGROUPAR") == QLatin1String("+"));
}
