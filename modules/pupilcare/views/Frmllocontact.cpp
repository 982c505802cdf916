/*
 * Puts address rows with detail editors and one editable record of extra data in a frame, and
 * builds a screen around it that keys both datasets on LL_ID. The frame's constructor creates the
 * datasets and data sources first, then the widgets bound to them. When the addresses open, the
 * screen passes the pupil, the school and the working date to the pupil card and the frame. Edits
 * are made in FExtra: BewaarExtra and AnnuleerExtra end them from the toolbar, and the screen's
 * SaveChanges and DiscardChanges use the same two methods.
 */
#include "Frmllocontact.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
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
#include "widgets/Qumodlg.h"
#include "widgets/Sluitvraag.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cAdressenProvider = "DSPLLOContactData";
constexpr auto cExtraProvider = "DSPLLOLeerlingDataExtra";
constexpr int cVoorkeurLeerling = 24;
constexpr int cVoorkeurVader = 25;
constexpr int cVoorkeurMoeder = 26;

} // namespace

TLLOContactFrame::TLLOContactFrame(TQumoDBForm* form, QWidget* parent) : TLLOBaseFrame(form, parent)
{
    FAdressen = form->CreateClientDataSet(S(cAdressenProvider), S("CDSLLOContactData"));
    FAdressen->SetIDField(S("LA_ID"));
    FAdressen->SetReadOnly(true);
    // Has to be set before the screen's constructor goes on: that copies this handler and puts its
    // own around it. Assigned later, this one would replace the screen's.
    FAdressen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LA_TYPECODE", "Type"}, {"LA_NAAM", "Naam"}, {"LA_STRAAT", "Straat"},
                                {"LA_STRAATBUS", "Bus"}, {"LA_STRAATNR", "Nr"}, {"LA_TELEFOON", "Telefoon"},
                                {"LA_FAX", "Fax"}, {"LA_EMAIL", "Email"}, {"GM_POSTNUMMER", "Postnr"},
                                {"GM_DEELGEMEENTE", "Gemeente"}});
    };
    FDSAdressen = form->CreateDataSource(FAdressen);

    // Created before FExtra, because AddLookupField below takes the pointer:
    // LL_NOODTELEFOONBIJ_FKP is looked up in P_ID and shown as P_OMSCHRIJVING.
    FPLAA = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("PLAA")));
    FExtra = form->CreateClientDataSet(S(cExtraProvider), S("CDSLeerlingDataExtra"));
    FExtra->SetIDField(S("LL_ID"));
    FExtra->SetChangedByField(S("LL_VERANDERDDOOR"));
    FExtra->SetChangedOnField(S("LL_VERANDERDOP"));
    FExtra->SetAutoCommit(true);
    FExtra->AddLookupField(S("LL_NOODTELEFOONBIJ"), TFieldType::ftString, 1024, S("LL_NOODTELEFOONBIJ_FKP"), FPLAA,
                           S("P_ID"), S("P_OMSCHRIJVING"));
    // The lookup needs the rows of FPLAA, so they are opened first. Once open they stay open when
    // another pupil is chosen.
    FExtra->BeforeOpen = [this](TDataSet&) {
        if (!FPLAA->Active())
            FPLAA->Open();
    };
    FExtra->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_GSM", "GSM"}, {"LL_EMAIL", "Email"}, {"LL_NOODTELEFOON", "Nood telefoon"},
                                  {"LL_NOODTELEFOONBIJ", "Bij:"}, {"LL_VADEREMAIL", "Email vader"},
                                  {"LL_MOEDEREMAIL", "Email moeder"}});
        // Only the parents' addresses and the flags are changed here.
        for (const char* veld : {"LL_ID", "LL_EMAIL", "LL_GSM", "LL_NOODTELEFOON", "LL_NOODTELEFOONBIJ_FKP", "LL_NOODTELEFOONBIJ"})
            dataSet.FieldByName(S(veld))->SetReadOnly(true);
        // An empty text passes, so a parent's address can be cleared. For other texts CheckEmail
        // returns the error message, or an empty string when the address is good.
        for (const char* veld : {"LL_VADEREMAIL", "LL_MOEDEREMAIL"})
            dataSet.FieldByName(S(veld))->OnValidate = [](TField& field) {
                const QString adres = field.AsString();
                if (adres.isEmpty())
                    return;
                if (const QString fout = TQumoEmail::CheckEmail(adres); !fout.isEmpty())
                    Qumoutils::RaiseClientError(fout);
            };
    };
    FDSExtra = form->CreateDataSource(FExtra);

    // --- the addresses
    auto* grid = Named<TQumoDBgrid>(S("GRAdressen"), this);
    grid->SetDataSource(FDSAdressen);
    grid->SetReadOnly(true);
    auto* adres = new QWidget(this);
    auto* adresLayout = new QGridLayout(adres);
    // Two label and editor pairs fit on a row: kolom goes 0, 2, 0 and rij rises when it is back at
    // 0. The first eight fields fill rows 0 to 3 and the ninth, LA_EMAIL, lands on row 4, column
    // 0. The loop then leaves rij at 4 and kolom at 2, which puts the mail button in column 4.
    int rij = 0;
    int kolom = 0;
    // Filled by the LA_EMAIL entry of the list. MailKnop connects to this editor, so that entry
    // can't be dropped without the button.
    QLineEdit* adresMail = nullptr;
    for (const auto& [veld, naam] : {std::pair{"LA_NAAM", "EDNaam"}, std::pair{"LA_STRAAT", "EDStraat"},
                                     std::pair{"LA_STRAATBUS", "EDBus"}, std::pair{"LA_STRAATNR", "EDNr"},
                                     std::pair{"LA_TELEFOON", "EDTelefoon"}, std::pair{"LA_FAX", "EDFax"},
                                     std::pair{"GM_POSTNUMMER", "EDPostnummer"}, std::pair{"GM_DEELGEMEENTE", "EDGemeente"},
                                     std::pair{"LA_EMAIL", "EDEmail"}}) {
        auto* edit = Named<TQumoDBEdit>(S(naam), adres);
        edit->Bind(FDSAdressen, S(veld));
        edit->setReadOnly(true);
        auto* label = new TQumoFieldLabel(adres);
        label->Bind(FDSAdressen, S(veld));
        adresLayout->addWidget(label, rij, kolom);
        adresLayout->addWidget(edit, rij, kolom + 1);
        if (S(veld) == QLatin1String("LA_EMAIL"))
            adresMail = edit;
        kolom = kolom == 0 ? 2 : 0;
        rij += kolom == 0 ? 1 : 0;
    }
    auto* adresKnop = new QToolButton(adres);
    adresKnop->setDefaultAction(MailKnop(adres, adresMail, S("AMailAdres")));
    adresLayout->addWidget(adresKnop, rij, kolom + 2);

    // --- the pupil's own and the parents' numbers and addresses
    auto* extra = new QWidget(this);
    auto* extraLayout = new QGridLayout(extra);
    rij = 0;
    // Adds one row and moves rij on, which it captures by reference. A null mailNaam leaves out
    // the mail button; a voorkeurBit of -1 leaves out the check box, and voorkeurNaam is then not
    // read. Bit 0 would count as a real bit.
    const auto regel = [&](const char* veld, const char* naam, bool alleenLezen, const char* mailNaam,
                           int voorkeurBit, const char* voorkeurNaam) {
        auto* edit = Named<TQumoDBEdit>(S(naam), extra);
        edit->Bind(FDSExtra, S(veld));
        edit->setReadOnly(alleenLezen);
        auto* label = new TQumoFieldLabel(extra);
        label->Bind(FDSExtra, S(veld));
        label->setBuddy(edit);
        extraLayout->addWidget(label, rij, 0);
        extraLayout->addWidget(edit, rij, 1);
        if (mailNaam != nullptr) {
            auto* knop = new QToolButton(extra);
            knop->setDefaultAction(MailKnop(extra, edit, S(mailNaam)));
            extraLayout->addWidget(knop, rij, 2);
        }
        if (voorkeurBit >= 0) {
            auto* voorkeur = Named<TQumoDBCheckFlags>(S(voorkeurNaam), extra);
            voorkeur->setText(S("Voorkeur email"));
            voorkeur->Bind(FDSExtra, S("LL_FLAGS"), voorkeurBit);
            extraLayout->addWidget(voorkeur, rij, 3);
        }
        ++rij;
    };
    regel("LL_GSM", "EDGSM", true, nullptr, -1, nullptr);
    regel("LL_EMAIL", "EDLeerlingEmail", true, "AMailLeerling", cVoorkeurLeerling, "CBVoorkeurLeerling");
    regel("LL_NOODTELEFOON", "EDNoodTelefoon", true, nullptr, -1, nullptr);
    regel("LL_NOODTELEFOONBIJ", "EDNoodTelefoonBij", true, nullptr, -1, nullptr);
    regel("LL_VADEREMAIL", "EDVaderEmail", false, "AMailVader", cVoorkeurVader, "CBVoorkeurVader");
    regel("LL_MOEDEREMAIL", "EDMoederEmail", false, "AMailMoeder", cVoorkeurMoeder, "CBVoorkeurMoeder");
    auto* tools = Named<QToolBar>(S("TBExtra"), extra);
    QAction* bewaren = tools->addAction(S("Bewaren"));
    bewaren->setObjectName(S("ABewarenExtra"));
    connect(bewaren, &QAction::triggered, this, TQumoForm::Guarded([this] { BewaarExtra(); }));
    QAction* annuleren = tools->addAction(S("Annuleren"));
    annuleren->setObjectName(S("AAnnulerenExtra"));
    connect(annuleren, &QAction::triggered, this, TQumoForm::Guarded([this] { AnnuleerExtra(); }));
    // The six calls of regel used rows 0 to 5, so the toolbar comes on row 6, across the four
    // columns.
    extraLayout->addWidget(tools, rij, 0, 1, 4);
    FDSExtra->OnStateChange = [this, bewaren, annuleren](TDataSource&) {
        bewaren->setEnabled(ExtraGewijzigd());
        annuleren->setEnabled(ExtraGewijzigd());
    };
    // No state change has been reported yet at this point, so the starting state is set by hand.
    bewaren->setEnabled(false);
    annuleren->setEnabled(false);

    auto* onder = new QHBoxLayout();
    onder->addWidget(adres, 1);
    onder->addWidget(extra, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid, 1);
    layout->addLayout(onder);
}

// The action follows textChanged, so it is also updated when the dataset puts another record's
// address in the editor. It starts disabled, as the editor is still empty. The click handler keeps
// the editor's pointer; both callers give the editor and the action the same parent, so they live
// equally long.
QAction* TLLOContactFrame::MailKnop(QWidget* parent, QLineEdit* editor, const QString& naam)
{
    auto* actie = Named<QAction>(naam, S("Mail"), parent);
    actie->setToolTip(S("Bericht verzenden"));
    actie->setEnabled(false);
    connect(editor, &QLineEdit::textChanged, actie, [actie](const QString& tekst) { actie->setEnabled(TQumoEmail::ValidEmail(tekst)); });
    connect(actie, &QAction::triggered, this, TQumoForm::Guarded([editor] {
                if (TQumoEmail::ValidEmail(editor->text()))
                    Desktop::OpenMail(editor->text());
            }));
    return actie;
}

// Looks at the dataset's state, not at the values: an edit that was started counts as changed even
// when no value differs yet. Post or Cancel ends it.
bool TLLOContactFrame::ExtraGewijzigd() const
{
    return FExtra->Active() && (FExtra->State() == TDataSetState::dsEdit || FExtra->State() == TDataSetState::dsInsert);
}

void TLLOContactFrame::BewaarExtra()
{
    // SaveChanges calls this without looking first, so it must do nothing when no edit is open.
    if (ExtraGewijzigd())
        FExtra->Post();
}

void TLLOContactFrame::AnnuleerExtra()
{
    if (ExtraGewijzigd())
        FExtra->Cancel();
}

// --- the screen ----------------------------------------------------------------------------------

TLLOContactForm::TLLOContactForm(QWidget* parent) : TLLOBaseForm(parent)
{
    SetCaption(S("LLvolg Contactgegevens"));
    SetTabCaption(S("Contact"));
    AddReportDef(S("Contactgegevens"), S("LLOContact.arf"), true);
    FFrame = Named<TLLOContactFrame>(S("LLOContactFr"), this, this);
    layout()->addWidget(FFrame);
    SetMainDataSource(FFrame->DSLLOContactData());
    SetMasterKey(FFrame->CDSLLOContactData(), S("LL_ID"));
    SetMasterKey(FFrame->CDSLeerlingDataExtra(), S("LL_ID"));
    Screenrights::NoRecordChanges(*this);
    // The capture copies the frame's handler before the assignment replaces it. Without the call
    // to base the grid would lose its choice of columns and captions.
    FFrame->CDSLLOContactData()->AfterOpen = [this, base = FFrame->CDSLLOContactData()->AfterOpen](TDataSet& dataSet) {
        base(dataSet);
        // Read from the parameter and not from a row, so a pupil without addresses still gets a
        // filled card.
        const int leerling = static_cast<TQumoClientDataSet&>(dataSet).ParamByName(S("LL_ID"))->Value().toInt();
        const int school = IDOf(FMasterSCID);
        LLOleerlingFicheFr()->ShowDataFor(leerling, school, Adminprefs::WerkDatum());
        FFrame->ShowDataFor(leerling, school, Adminprefs::WerkDatum());
    };
}

void TLLOContactForm::DoSetMasterBrowser(TDataSource* master)
{
    FFrame->SetDatamodule(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    // Set before the base class runs, because the AfterOpen handler reads the school through this
    // field.
    FMasterSCID = FindMasterField(master, S("SC_ID"));
    FindMasterField(master, S("LL_ID"));
    TLLOBaseForm::DoSetMasterBrowser(master);
}

void TLLOContactForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("SC_ID=") + QString::number(IDOf(FMasterSCID))
           << S("WerkDatum=") + Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy"));
    TLLOBaseForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TLLOContactForm::ExtraReportDataSets() const
{
    return TLLOBaseForm::ExtraReportDataSets() << FFrame->CDSLeerlingDataExtra();
}

TCloseQueryResult TLLOContactForm::CloseQuery()
{
    // With an open edit the question below takes the place of the base class's own CloseQuery;
    // otherwise the base class decides.
    if (!FFrame->ExtraGewijzigd())
        return TLLOBaseForm::CloseQuery();
    return Sluitvraag::Antwoord(Qumodlg::MessageDlg(S("De gegevens werden gewijzigd. Wijzigingen bewaren?"),
                                                    mtConfirmation, mbYesNoCancel));
}

void TLLOContactForm::SaveChanges()
{
    FFrame->BewaarExtra();
    TLLOBaseForm::SaveChanges();
}

void TLLOContactForm::DiscardChanges()
{
    FFrame->AnnuleerExtra();
    TLLOBaseForm::DiscardChanges();
}
