/*
 * Shows and edits the medical data of one pupil: a single record, care items in four areas,
 * addresses, and free fields with flags. The frame builds the datasets first and then the pages
 * bound to them, while the form decides which dataset is the main one and which record actions it
 * allows. When the medical record opens, the form's AfterOpen handler passes pupil, school and
 * working date to ShowDataFor, which loads the other datasets and rebuilds the four in-memory type
 * lists. Posting a row of such a list writes it through to the pupil's care items, except while
 * FVullen marks a rebuild. Page numbers tie the tabs to HuidigeBron, so the tab order is part of
 * the logic.
 */
#include "Frmllomedisch.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "Fraselectgemeente.h"
#include "Llozorgregels.h"
#include "Vrijveldcaptions.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cFicheProvider = "DSPLLOMedischeFiche";
constexpr auto cOverzichtProvider = "DSPLLOBrowseZorg";
constexpr auto cZorgProvider = "DSPLLOZorg";
constexpr auto cAdressenProvider = "DSPLLOMedischeAdressen";

// Sets the pupil on the dataset, reading it again when it changed.
void ZetLeerling(TQumoClientDataSet& dataSet, int leerling)
{
    // A dataset already open on this pupil is left alone, while a closed one is read even if its
    // parameter matches. Open on pupil 12, a call for 12 does nothing and a call for 15 reads
    // again.
    if (dataSet.ParamByName(S("LL_ID"))->Value().toInt() != leerling || !dataSet.Active())
        dataSet.RefreshParam(S("LL_ID"), leerling);
}

} // namespace

// Datasets, data sources and event handlers come first, because the widgets further down bind to
// the data sources as they are built. Nothing is loaded for a pupil here; that waits for
// ShowDataFor.
TLLOMedischFrame::TLLOMedischFrame(TQumoDBForm* form, QWidget* parent) : TLLOBaseFrame(form, parent)
{
    FPLAA = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("PLAA")));
    FVlagCaptions = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LMFFC")));
    FVeldCaptions = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LMVVC")));

    // --- the medical record: one per pupil
    FFiche = form->CreateClientDataSet(S(cFicheProvider), S("CDSLLOMedischeFiche"));
    FFiche->SetIDField(S("MF_ID"));
    FFiche->SetChangedByField(S("MF_VERANDERDDOOR"));
    FFiche->SetChangedOnField(S("MF_VERANDERDOP"));
    // A new record takes its pupil from the parameter the dataset was opened with, so it belongs
    // to the pupil on screen. The flags start at 0, giving the ten check boxes that share this
    // field a defined value.
    FFiche->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("MF_LEERLING_FK"))->SetValue(FFiche->ParamByName(S("LL_ID"))->Value());
        dataSet.FieldByName(S("MF_FLAGS"))->SetAsInteger(0);
    };
    FFiche->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"MF_ZIEKENFONDSNUMMER", "Ziekenfonds n&r."}, {"MF_SISKAART", "SIS  k&aart"},
                                  {"MF_ANDERE", "&Andere"}, {"MF_VRIJPARAM1_FKP", "Vrije param 1"},
                                  {"MF_VRIJPARAM2_FKP", "Vrije param 2"}, {"MF_VRIJVELD1", "Vrij veld 1"},
                                  {"MF_VRIJVELD2", "Vrij veld 2"}, {"MF_VRIJVELD3", "Vrij veld 3"}});
    };
    FDSFiche = form->CreateDataSource(FFiche);

    // --- every care item of the pupil
    FOverzicht = form->CreateClientDataSet(S(cOverzichtProvider), S("CDSLLOBrowseZorg"));
    FOverzicht->SetIDField(S("LZ_ID"));
    FOverzicht->SetReadOnly(true);
    FOverzicht->SetIndexFieldNames(S("P_CODE"));
    FOverzicht->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}, {"LZ_DATUM", "Datum"},
                                {"LZ_OPMERKING", "Opmerking"}});
        dataSet.FieldByName(S("LZ_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FDSOverzicht = form->CreateDataSource(FOverzicht);

    // --- the care items and care types of the four areas
    for (int gebied = 1; gebied <= 4; ++gebied) {
        // The four item datasets use one provider and differ only in their filter. Area 3 gives
        // the name CDSLLOZorg3 and the filter "LZ_GEBIED = 3", and is kept at index 2, because
        // areas count from 1 and the arrays from 0.
        TQumoClientDataSet* items = form->CreateClientDataSet(S(cZorgProvider), S("CDSLLOZorg%1").arg(gebied));
        items->SetIDField(S("LZ_ID"));
        items->SetChangedByField(S("LZ_VERANDERDDOOR"));
        items->SetChangedOnField(S("LZ_VERANDERDOP"));
        // No widget of this frame is bound to the items themselves: the user works in the type
        // list, so a delete on this dataset asks no question of its own.
        items->SetConfirmDelete(false);
        items->SetFilter(S("LZ_GEBIED = %1").arg(gebied));
        items->SetFiltered(true);
        FItems[gebied - 1] = items;
        FCodes[gebied - 1] = form->AdoptClientDataSet(
            std::make_unique<TQumoParamClientDataset>(Llozorgregels::ZorgParmType(gebied)));
        // This list has no provider and lives in memory. The P_ fields are copied from the code
        // table of the area; ACTIEF, DATUM and OPMERKING are the columns the editors on the area
        // page bind to.
        TQumoClientDataSet* types = form->CreateClientDataSet(QString(), S("CDSZorgTypes%1").arg(gebied));
        types->FieldDefs().Add(S("P_ID"), TFieldType::ftInteger, 0);
        types->FieldDefs().Add(S("P_CODE"), TFieldType::ftString, 10);
        types->FieldDefs().Add(S("P_EXTRA"), TFieldType::ftString, 50);
        types->FieldDefs().Add(S("P_OMSCHRIJVING"), TFieldType::ftString, 1024);
        types->FieldDefs().Add(S("P_GELDIGVAN"), TFieldType::ftDate, 0);
        types->FieldDefs().Add(S("P_GELDIGTOT"), TFieldType::ftDate, 0);
        types->FieldDefs().Add(S("ACTIEF"), TFieldType::ftBoolean, 0);
        types->FieldDefs().Add(S("DATUM"), TFieldType::ftDate, 0);
        types->FieldDefs().Add(S("OPMERKING"), TFieldType::ftString, 1024);
        types->SetKeyFields(S("P_ID"));
        // Saving happens here: the row about to be posted is carried over to the pupil's items of
        // the same area. During a fill the handler must do nothing, or building the list would
        // itself write to those items.
        types->BeforePost = [this, gebied](TDataSet& type) {
            if (FVullen)
                return;
            Llozorgregels::BewaarZorgType(type, *FItems[gebied - 1], gebied, LeerlingID(),
                                          [this](TDataSet& rij, const QDate& datum) {
                                              CheckGeldigheidsPeriodeParameter(rij, datum);
                                          });
        };
        // The overview is a separate dataset over the care items and does not see changes made
        // through the type list, so it is read again. AfterPost is late enough, since BeforePost
        // has already handed the row to the items.
        types->AfterPost = [this](TDataSet&) {
            if (!FVullen && FOverzicht->Active())
                FOverzicht->Refresh();
        };
        FTypes[gebied - 1] = types;
        FDSTypes[gebied - 1] = form->CreateDataSource(types);
    }

    // --- the medical addresses
    FAdressen = form->CreateClientDataSet(S(cAdressenProvider), S("CDSLLOMedischeAdressen"));
    FAdressen->SetIDField(S("LA_ID"));
    FAdressen->SetChangedByField(S("LA_VERANDERDDOOR"));
    FAdressen->SetChangedOnField(S("LA_VERANDERDOP"));
    FAdressen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("LA_LEERLING_FK"))->SetValue(FAdressen->ParamByName(S("LL_ID"))->Value());
        // A negative ID means there is no default, and both fields then stay unset. Otherwise the
        // address and the telephone start with the same default.
        const qint64 standaard = FPLAA->GetDefaultID();
        if (standaard >= 0) {
            dataSet.FieldByName(S("LA_ADRESBIJ_FKP"))->SetValue(standaard);
            dataSet.FieldByName(S("LA_TELEFOONBIJ_FKP"))->SetValue(standaard);
        }
        dataSet.FieldByName(S("LA_MAILING"))->SetAsString(S("-"));
    };
    FAdressen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LA_NAAM", "&Naam"}, {"LA_STRAAT", "&Straat"}, {"LA_STRAATNR", "&Nr"},
                                {"LA_STRAATBUS", "B&us"}, {"GM_POSTNUMMER", "Postnr"}, {"GM_DEELGEMEENTE", "Gemeente"},
                                {"LA_TELEFOON", "&Tel."}, {"LA_FAX", "&Fax"}, {"LA_EMAIL", "Emai&l"}});
        dataSet.SetDisplayLabels({{"LA_TYPEADRES_FKP", "T&ype"}, {"LA_AANSPREKING_FKP", "&Aanspreking"}});
        // An empty address is accepted. For other input CheckEmail returns an error text, or an
        // empty string when there is nothing to report, and a text found here is raised as a
        // client error.
        dataSet.FieldByName(S("LA_EMAIL"))->OnValidate = [](TField& field) {
            const QString adres = field.AsString();
            if (adres.isEmpty())
                return;
            if (const QString fout = TQumoEmail::CheckEmail(adres); !fout.isEmpty())
                Qumoutils::RaiseClientError(fout);
        };
    };
    // Opens the code table before the addresses, so that OnNewRecord can ask it for the default
    // ID.
    FAdressen->BeforeOpen = [this](TDataSet&) {
        if (!FPLAA->Active())
            FPLAA->Open();
    };
    FDSAdressen = form->CreateDataSource(FAdressen);

    // --- the pages
    FPaginas = Named<QTabWidget>(S("PCMedisch"), this);

    auto* fiche = new QWidget(FPaginas);
    auto* ficheLayout = new QVBoxLayout(fiche);
    auto* boven = new QHBoxLayout();
    for (const auto& [veld, naam] : {std::pair{"MF_ZIEKENFONDSNUMMER", "EDZiekenfondsnummer"},
                                     std::pair{"MF_SISKAART", "EDSISKaart"}, std::pair{"MF_ANDERE", "EDAndere"}}) {
        // Edit and label bind to the same field. Being the label's buddy, the edit gets the focus
        // when the shortcut letter in the label text is pressed.
        auto* edit = Named<TQumoDBEdit>(S(naam), fiche);
        edit->Bind(FDSFiche, S(veld));
        auto* label = new TQumoFieldLabel(fiche);
        label->Bind(FDSFiche, S(veld));
        label->setBuddy(edit);
        boven->addWidget(label);
        boven->addWidget(edit, 1);
    }
    ficheLayout->addLayout(boven);
    FFichePaginas = Named<QTabWidget>(S("PCFiche"), fiche);
    auto* overzicht = Named<TQumoDBgrid>(S("GRAlgemeen"), FFichePaginas);
    overzicht->SetDataSource(FDSOverzicht);
    overzicht->SetReadOnly(true);
    // HuidigeBron relies on this order: the overview must stay at index 0 and the areas 1 to 4 at
    // the index equal to their number.
    FFichePaginas->addTab(overzicht, S("Algemeen"));
    for (int gebied = 1; gebied <= 4; ++gebied)
        FFichePaginas->addTab(MaakZorgPagina(gebied, FFichePaginas), Llozorgregels::ZorgGebiedNaam(gebied));
    ficheLayout->addWidget(FFichePaginas, 1);
    // The main pages are also recognised by index: this one is 0, the addresses are 1, and the
    // free fields fall under the remaining case in HuidigeBron.
    FPaginas->addTab(fiche, S("Fiche"));

    // Adressen
    auto* adressen = new QWidget(FPaginas);
    auto* adressenLayout = new QVBoxLayout(adressen);
    auto* adresTools = Named<QToolBar>(S("TBAdressen"), adressen);
    adressenLayout->addWidget(adresTools);
    auto* adresVelden = new QGridLayout();
    int rij = 0;
    QLineEdit* mail = nullptr;
    for (const auto& [veld, naam] : {std::pair{"LA_NAAM", "EDNaam"}, std::pair{"LA_STRAAT", "EDStraat"},
                                     std::pair{"LA_STRAATBUS", "EDBus"}, std::pair{"LA_STRAATNR", "EDNr"},
                                     std::pair{"LA_TELEFOON", "EDTel"}, std::pair{"LA_FAX", "EDFax"},
                                     std::pair{"LA_EMAIL", "EDEmail"}}) {
        auto* edit = Named<TQumoDBEdit>(S(naam), adressen);
        edit->Bind(FDSAdressen, S(veld));
        auto* label = new TQumoFieldLabel(adressen);
        label->Bind(FDSAdressen, S(veld));
        label->setBuddy(edit);
        adresVelden->addWidget(label, rij, 0);
        adresVelden->addWidget(edit, rij, 1);
        // Remembers the edit of the e-mail field for the mail action. Its entry has to be in the
        // list, since the connect below uses the pointer without a check.
        if (QLatin1String(veld) == QLatin1String("LA_EMAIL"))
            mail = edit;
        ++rij;
    }
    auto* mailActie = Named<QAction>(S("AMailAdres"), S("Mail"), adressen);
    mailActie->setToolTip(S("Bericht verzenden"));
    // The action starts disabled because the edit is still empty; each text change then enables or
    // disables it by the validity of the address.
    mailActie->setEnabled(false);
    connect(mail, &QLineEdit::textChanged, mailActie,
            [mailActie](const QString& tekst) { mailActie->setEnabled(TQumoEmail::ValidEmail(tekst)); });
    connect(mailActie, &QAction::triggered, this, TQumoForm::Guarded([mail] {
                // The address alone: nothing after it becomes a header.
                if (TQumoEmail::ValidEmail(mail->text()))
                    Desktop::OpenMail(mail->text());
            }));
    auto* mailKnop = new QToolButton(adressen);
    mailKnop->setDefaultAction(mailActie);
    // The e-mail field is the last of the seven, in row 6, and the counter now stands at 7, so rij
    // - 1 puts the button beside it. A field added after LA_EMAIL would shift the button to the
    // wrong row.
    adresVelden->addWidget(mailKnop, rij - 1, 2);
    for (const auto& [veld, type, naam] : {std::tuple{"LA_TYPEADRES_FKP", "TPAD", "LCTypeAdres"},
                                           std::tuple{"LA_AANSPREKING_FKP", "AANS", "LCAanspreking"}}) {
        auto* combo = Named<TQumoParamLookupCombo>(S(naam), adressen);
        combo->SetParamType(S(type));
        combo->Bind(FDSAdressen, S(veld));
        auto* label = new TQumoFieldLabel(adressen);
        label->Bind(FDSAdressen, S(veld));
        label->setBuddy(combo);
        adresVelden->addWidget(label, rij, 0);
        adresVelden->addWidget(combo, rij++, 1);
        if (QLatin1String(type) == QLatin1String("TPAD")) {
            // Only the medical kinds of address.
            TQumoParamClientDataset soorten(S("TPAD"), form->GetConnection());
            soorten.Open();
            QStringList andere;
            for (soorten.First(); !soorten.Eof(); soorten.Next())
                if (soorten.FieldByName(S("P_EXTRA"))->AsString() != QLatin1String("M"))
                    andere << soorten.FieldByName(S("P_CODE"))->AsString();
            combo->SetExcludedCodes(andere);
        }
    }
    // The municipality is stored as a key, chosen through its own small frame; the grid below
    // shows the postcode and name from the GM_ fields.
    auto* gemeente = Named<TSelectGemeenteFrame>(S("FRGemeente"), adressen);
    gemeente->Bind(FDSAdressen, S("LA_GEMEENTE_FK"));
    adresVelden->addWidget(new QLabel(S("Gemeente"), adressen), rij, 0);
    adresVelden->addWidget(gemeente, rij++, 1);
    adressenLayout->addLayout(adresVelden);
    auto* adresGrid = Named<TQumoDBgrid>(S("GRAdressen"), adressen);
    adresGrid->SetDataSource(FDSAdressen);
    adressenLayout->addWidget(adresGrid, 1);
    FPaginas->addTab(adressen, S("Adressen"));

    // Vrije velden
    auto* vrij = new QWidget(FPaginas);
    auto* vrijLayout = new QFormLayout(vrij);
    // The number drives all the names: for 2 the code table is LMVP2, the field MF_VRIJPARAM2_FKP
    // and the label LBVRIJPARAM2.
    for (int i = 1; i <= 2; ++i) {
        auto* combo = Named<TQumoParamLookupCombo>(S("LCVRIJPARAM%1").arg(i), vrij);
        combo->SetParamType(S("LMVP%1").arg(i));
        combo->Bind(FDSFiche, S("MF_VRIJPARAM%1_FKP").arg(i));
        // This text is only the starting caption. SetVVCaptions later passes the frame's labels on
        // for renaming, so keep the object names of these labels stable.
        auto* label = Named<QLabel>(S("LBVRIJPARAM%1").arg(i), S("Vrije param %1").arg(i), vrij);
        vrijLayout->addRow(label, combo);
    }
    for (int i = 1; i <= 3; ++i) {
        auto* edit = Named<TQumoDBEdit>(S("EDVRIJVELD%1").arg(i), vrij);
        edit->Bind(FDSFiche, S("MF_VRIJVELD%1").arg(i));
        auto* label = Named<QLabel>(S("LBVRIJVELD%1").arg(i), S("Vrij veld &%1").arg(i), vrij);
        label->setBuddy(edit);
        vrijLayout->addRow(label, edit);
    }
    // All ten boxes share the field MF_FLAGS and each is bound to its own number, counted from 1.
    for (int bit = 1; bit <= 10; ++bit) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(bit), vrij);
        // The shortcut mark precedes a single digit. For 10 it stands before the 0, because "&10"
        // would claim the 1 that already belongs to the first flag.
        box->setText(bit < 10 ? S("Vlag &%1").arg(bit) : S("Vlag 1&0"));
        box->Bind(FDSFiche, S("MF_FLAGS"), bit);
        vrijLayout->addRow(QString(), box);
        // The list keeps the order of the numbers, flag 1 at index 0; SetFlagCaptions hands it
        // over as a whole.
        FVlaggen << box;
    }
    auto* benamingen = Named<QToolButton>(S("SBBenamingen"), vrij);
    benamingen->setText(S("Benamingen vrije optievlaggen ophalen"));
    benamingen->setToolTip(S("Benamingen vrije optievlaggen ophalen"));
    // Both caches are renewed before the captions are applied; the other way round the labels
    // would be set from the old names.
    connect(benamingen, &QToolButton::clicked, this, TQumoForm::Guarded([this] {
                FVlagCaptions->RefreshCache();
                FVeldCaptions->RefreshCache();
                SetFlagCaptions();
                SetVVCaptions();
            }));
    vrijLayout->addRow(QString(), benamingen);
    FPaginas->addTab(vrij, S("Vrije velden"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPaginas);
}

// Needs the type source of the area to exist already, so the constructor calls it only after its
// loop over the areas. The editors under the grid bind to the same source as the grid and thus
// work on its current row.
QWidget* TLLOMedischFrame::MaakZorgPagina(int gebied, QWidget* parent)
{
    auto* pagina = new QWidget(parent);
    auto* layout = new QVBoxLayout(pagina);
    TDataSource* bron = FDSTypes[gebied - 1];
    auto* grid = Named<TQumoDBgrid>(S("GRZorg%1").arg(gebied), pagina);
    grid->SetDataSource(bron);
    // The types keep the order of their code table.
    grid->horizontalHeader()->setSectionsClickable(false);
    layout->addWidget(grid, 1);
    auto* editors = new QHBoxLayout();
    auto* actief = Named<TQumoDBCheckBox>(S("CBActief%1").arg(gebied), pagina);
    actief->setText(S("A&ctiveren"));
    actief->Bind(bron, S("ACTIEF"));
    editors->addWidget(actief);
    auto* datumLabel = new QLabel(S("&Datum"), pagina);
    auto* datum = Named<TQumoDBDateEdit>(S("EDDatum%1").arg(gebied), pagina);
    datum->Bind(bron, S("DATUM"));
    datumLabel->setBuddy(datum);
    editors->addWidget(datumLabel);
    editors->addWidget(datum);
    auto* opmerkingLabel = new QLabel(S("&Opmerking"), pagina);
    auto* opmerking = Named<TQumoDBEdit>(S("EDOpmerking%1").arg(gebied), pagina);
    opmerking->Bind(bron, S("OPMERKING"));
    opmerkingLabel->setBuddy(opmerking);
    editors->addWidget(opmerkingLabel);
    editors->addWidget(opmerking, 1);
    layout->addLayout(editors);
    return pagina;
}

// The type lists come last because they are built from the items loaded just before. When called
// from the form's AfterOpen handler, the medical record is already open on this pupil, so the
// first ZetLeerling does not open it again from within its own event.
void TLLOMedischFrame::ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum)
{
    TLLOBaseFrame::ShowDataFor(leerlingID, schoolID, datum);
    ZetLeerling(*FFiche, leerlingID);
    ZetLeerling(*FAdressen, leerlingID);
    ZetLeerling(*FOverzicht, leerlingID);
    for (TQumoClientDataSet* items : FItems)
        ZetLeerling(*items, leerlingID);
    VulZorgTypes();
}

// Rebuilds all four lists from scratch, also when the pupil stayed the same: first a row for every
// code, then the pupil's items on top.
void TLLOMedischFrame::VulZorgTypes()
{
    FVullen = true;
    // The guard clears the flag on every way out, exceptions included. If it stayed set, later
    // ticks by the user would post without reaching the care items.
    const auto klaar = qScopeGuard([this] { FVullen = false; });
    for (int i = 0; i < 4; ++i) {
        TQumoClientDataSet* types = FTypes[i];
        TQumoParamClientDataset* codes = FCodes[i];
        // Closing and creating anew drops the rows of the previous pupil. The code tables do not
        // depend on the pupil and stay open between calls.
        if (types->Active())
            types->Close();
        types->CreateDataSet();
        if (!codes->Active())
            codes->Open();
        for (codes->First(); !codes->Eof(); codes->Next()) {
            types->Append();
            for (const char* veld : {"P_ID", "P_CODE", "P_EXTRA", "P_OMSCHRIJVING", "P_GELDIGVAN", "P_GELDIGTOT"})
                types->FieldByName(S(veld))->SetValue(codes->FieldByName(S(veld))->Value());
            // Each type starts unticked, so a type without an item needs no further handling.
            types->FieldByName(S("ACTIEF"))->SetAsBoolean(false);
            types->Post();
        }
        // Labels, visibility and date format are set after CreateDataSet, on the fields of the new
        // dataset.
        types->SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}, {"ACTIEF", "Actief"},
                                 {"DATUM", "Datum"}, {"OPMERKING", "Opmerking"}});
        types->HideFields({"P_ID", "P_EXTRA", "P_GELDIGVAN", "P_GELDIGTOT"});
        types->FieldByName(S("DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Merges the pupil's items of this area into the list. It still runs under FVullen, so a
        // post made here is not written back to the items it came from.
        Llozorgregels::VulZorgTypes(*types, *FItems[i]);
    }
}

void TLLOMedischFrame::SetFlagCaptions()
{
    Vrijveldcaptions::PasVlagNummersToe(*FVlagCaptions, FVlaggen);
}

void TLLOMedischFrame::SetVVCaptions()
{
    // findChildren searches the whole frame, so labels on every page are offered for renaming, not
    // only those of the free fields.
    Vrijveldcaptions::PasLabelNamenToe(*FVeldCaptions, findChildren<QLabel*>(), Qt::CaseSensitive);
    FVeldCaptions->Close();
}

// On the first page the inner tab decides: inner tab 3 gives FDSTypes[2]. An index outside the
// known tabs, such as the -1 of an empty tab widget, falls through to the medical record.
TDataSource* TLLOMedischFrame::HuidigeBron() const
{
    if (FPaginas->currentIndex() == 1)
        return FDSAdressen;
    if (FPaginas->currentIndex() == 0) {
        const int sub = FFichePaginas->currentIndex();
        if (sub == 0)
            return FDSOverzicht;
        if (sub >= 1 && sub <= 4)
            return FDSTypes[sub - 1];
    }
    return FDSFiche;
}

// --- the screen ----------------------------------------------------------------------------------

TLLOMedischForm::TLLOMedischForm(QWidget* parent) : TLLOBaseForm(parent)
{
    SetCaption(S("LLvolg Medische gegevens"));
    SetTabCaption(S("Zorgfiche"));
    AddReportDef(S("Zorgfiche"), S("LLOMedFiche.arf"), true);
    FFrame = Named<TLLOMedischFrame>(S("LLOMedischFr"), this, this);
    layout()->addWidget(FFrame);
    SetMainDataSource(FFrame->DSLLOMedischeFiche());
    SetMasterKey(FFrame->CDSLLOMedischeFiche(), S("LL_ID"));
    SetMasterKey(FFrame->CDSLLOMedischeAdressen(), S("LL_ID"));
    // Editing is always allowed here, whereas inserting and deleting depend on the main data
    // source at the moment of asking.
    OnCanEdit = [](TQumoDBForm&) { return true; };
    OnCanInsert = [this](TQumoDBForm&) { return MagToevoegen(); };
    OnCanDelete = [this](TQumoDBForm&) { return MagVerwijderen(); };
    // The source is switched first, because MagToevoegen and MagVerwijderen look at it when the
    // actions are updated. Both tab widgets need this handler, as the inner tabs change the source
    // as well.
    const auto volg = [this](int) {
        SetMainDataSource(FFrame->HuidigeBron());
        UpdateRecordActions();
    };
    connect(FFrame->Paginas(), &QTabWidget::currentChanged, this, volg);
    if (auto* fiche = FFrame->findChild<QTabWidget*>(S("PCFiche")))
        connect(fiche, &QTabWidget::currentChanged, this, volg);
    // The handler set by the frame is copied into base before the assignment replaces it; without
    // that call the record's fields would lose their display labels.
    FFrame->CDSLLOMedischeFiche()->AfterOpen = [this, base = FFrame->CDSLLOMedischeFiche()->AfterOpen](TDataSet& dataSet) {
        base(dataSet);
        // The pupil comes from the parameter and not from a field, since a pupil without a medical
        // record gives an empty dataset while the rest must still be loaded.
        const int leerling = static_cast<TQumoClientDataSet&>(dataSet).ParamByName(S("LL_ID"))->Value().toInt();
        const int school = IDOf(FMasterSCID);
        ShowDataFor(leerling, school, Adminprefs::WerkDatum());
        FFrame->ShowDataFor(leerling, school, Adminprefs::WerkDatum());
    };
    // Places the form's own record actions on the address page, so they follow the same
    // permissions as elsewhere on the screen.
    if (QToolBar* tools = FFrame->findChild<QToolBar*>(S("TBAdressen")))
        tools->addActions(RecordActions());
}

bool TLLOMedischForm::MagVerwijderen() const
{
    // Only the addresses are deleted here.
    return MainDataSource() == FFrame->DSLLOMedischeAdressen();
}

// A pupil has at most one medical record, so inserting is possible only while that dataset is open
// and empty: with no record yet the answer is yes, after the first one it is no. Addresses can
// always be added; the overview and the type lists never take a new row this way.
bool TLLOMedischForm::MagToevoegen() const
{
    TDataSource* bron = MainDataSource();
    if (bron == FFrame->DSLLOMedischeFiche())
        return FFrame->CDSLLOMedischeFiche()->Active() && FFrame->CDSLLOMedischeFiche()->IsEmpty();
    return bron == FFrame->DSLLOMedischeAdressen();
}

// The school field is looked up before the base method takes over, because the AfterOpen handler
// of the medical record reads FMasterSCID. The cast yields null when the data module is of another
// type, and the frame then receives null.
void TLLOMedischForm::DoSetMasterBrowser(TDataSource* master)
{
    FFrame->SetDatamodule(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    FMasterSCID = FindMasterField(master, S("SC_ID"));
    FindMasterField(master, S("LL_ID"));
    TLLOBaseForm::DoSetMasterBrowser(master);
}

void TLLOMedischForm::DoOnGetPrintParams(QStringList& params)
{
    // The date goes out as text with day and month in two digits, so the fifth of March starts
    // with 05/03. The values of this screen are added ahead of those of the base.
    params << S("SC_ID=") + QString::number(IDOf(FMasterSCID))
           << S("WerkDatum=") + Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy"));
    TLLOBaseForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TLLOMedischForm::ExtraReportDataSets() const
{
    // Adds the overview and the addresses to the datasets of the base, so the report can draw on
    // them besides the main one.
    return TLLOBaseForm::ExtraReportDataSets() << FFrame->CDSLLOBrowseZorg() << FFrame->CDSLLOMedischeAdressen();
}

// The captions are applied whenever the screen is shown, not in the constructor, so building the
// form does not yet read the caption tables.
void TLLOMedischForm::showEvent(QShowEvent* event)
{
    TLLOBaseForm::showEvent(event);
    RunUserAction([this] {
        FFrame->SetFlagCaptions();
        FFrame->SetVVCaptions();
    });
}

// The card answers for LL_ID, in upper or lower case, but only while it is open; otherwise the
// base decides.
TDataSet* TLLOMedischForm::DocumentLinkDataSet(const QString& field) const
{
    TQumoClientDataSet* card = LLOleerlingFicheFr()->CDSLLOLeerlingData();
    if (field.compare(QLatin1String("LL_ID"), Qt::CaseInsensitive) == 0 && card->Active())
        return card;
    return TLLOBaseForm::DocumentLinkDataSet(field);
}
