#include "Fravwosamenvatting.h"

#include "db/Datasetplaats.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <iterator>

namespace {

constexpr int cFactuurVlag = 0x4000;
constexpr int cGeenEducatiefVerlof = 4;
constexpr int cMateriaal = 1;
constexpr int cOfficieel = 0;

QString M(Currency c) { return Sysutils::Format(S("%m"), {c}); }

QString Tekst(TDataSet* d, const char* veld)
{
    TField* f = d->FindField(S(veld));
    return f ? f->AsString() : QString();
}

bool Open(TDataSet* d) { return d && d->Active(); }

} // namespace

// --- the owned module list

TEDUCIMVList::TEDUCIMVList()
{
    SetSorted(true);
    SetDuplicates(dupIgnore);
}

TEDUCIMVList::~TEDUCIMVList() { TEDUCIMVList::Clear(); }

void TEDUCIMVList::Clear()
{
    for (int i = 0; i < Count(); ++i)
        delete Obj(i);
    TIDList::Clear();
}

// --- the page

QString TVWOBevestigingsFrame::Titel() { return S("Cursist inschrijven stap 4  -  Bevestiging en afdrukken"); }

TVWOBevestigingsFrame::TVWOBevestigingsFrame(QWidget* parent)
    : TVWOInschrijvingFrame(parent), FEducModuleList(std::make_unique<TEDUCIMVList>())
{
    setObjectName(S("TVWOBevestigingsFrame"));
    auto* layout = new QVBoxLayout(this);
    LTitel = new QLabel(Titel(), this);
    LTitel->setObjectName(S("LTitel"));
    LTitel->setAutoFillBackground(true);
    LTitel->setStyleSheet(S("background-color: navy; color: white; font-weight: bold; padding: 4px;"));
    layout->addWidget(LTitel);

    TVSamenvatting = new QTreeWidget(this);
    TVSamenvatting->setObjectName(S("TVSamenvatting"));
    TVSamenvatting->setColumnCount(2);
    // Not a dataset: the summary's nodes are built by the page.
    TVSamenvatting->setHeaderLabels({S("Item"), S("Details")});
    TVSamenvatting->setColumnWidth(0, 150);
    TVSamenvatting->setColumnWidth(1, 500);
    TVSamenvatting->header()->setSectionResizeMode(QHeaderView::Interactive);
    TVSamenvatting->setRootIsDecorated(true);
    layout->addWidget(TVSamenvatting, 1);

    auto* opties = new QGridLayout;
    const auto aantal = [this](const char* naam) {
        auto* s = Named<QSpinBox>(S(naam), this);
        s->setRange(1, 5);
        return s;
    };
    CBInschrijvingsbewijs = NewCheckBox("CBInschrijvingsbewijs", "Inschrijvingsbewijs afdrukken");
    CBInschrijvingsbewijs->setChecked(true);
    SENRIB = aantal("SENRIB");
    CBMateriaalLijst = NewCheckBox("CBMateriaalLijst", "MateriaalLijst");
    CBFactuur = NewCheckBox("CBFactuur", "Factuur aanmaken");
    CBMedisch = NewCheckBox("CBMedisch", "Medisch attest afdrukken");
    CBExtra = NewCheckBox("CBExtra", "E&xtra formulieren afdrukken");
    BExtraFormulieren = new QPushButton(S("Extra formulieren"), this);
    BExtraFormulieren->setObjectName(S("BExtraFormulieren"));
    CBEID = NewCheckBox("CBEID", "eID afdrukken");
    CBKinderbijslag = NewCheckBox("CBKinderbijslag", "Formulier kinderbijslag afdrukken");
    CBVerlofAanvraag =
        NewCheckBox("CBVerlofAanvraag", "Aanvraag educatief verlof afdrukken voor geselecteerde modules");
    SENREV = aantal("SENREV");
    CBVormingsVerlof = NewCheckBox("CBVormingsVerlof", "Ambtenaar (vormingsverlof)");
    int rij = 0;
    opties->addWidget(CBInschrijvingsbewijs, rij, 0);
    opties->addWidget(SENRIB, rij++, 1);
    opties->addWidget(CBMateriaalLijst, rij++, 0);
    opties->addWidget(CBFactuur, rij++, 0);
    opties->addWidget(CBMedisch, rij++, 0);
    opties->addWidget(CBExtra, rij, 0);
    opties->addWidget(BExtraFormulieren, rij++, 1);
    opties->addWidget(CBEID, rij++, 0);
    opties->addWidget(CBKinderbijslag, rij++, 0);
    opties->addWidget(CBVerlofAanvraag, rij, 0);
    opties->addWidget(SENREV, rij++, 1);
    opties->addWidget(CBVormingsVerlof, rij++, 0);
    auto* onder = new QHBoxLayout;
    onder->addLayout(opties);
    CLBModules = new QListWidget(this);
    CLBModules->setObjectName(S("CLBModules"));
    CLBModules->setToolTip(
        S("Indien bepaalde modules niet worden getoond is er, in de ingerichte modules \r\nop het tabblad extra info, "
          "aangegeven dat er voor deze module geen educatief verlof mogelijk is."));
    CLBModules->setMinimumWidth(250);
    onder->addWidget(CLBModules, 2);
    auto* eerder = new QVBoxLayout;
    eerder->addWidget(new QLabel(S("Eerder aangevraagd educatief verlof voor geslaagde modules"), this));
    MEerderAangevraagd = new QPlainTextEdit(this);
    MEerderAangevraagd->setObjectName(S("MEerderAangevraagd"));
    MEerderAangevraagd->setReadOnly(true);
    eerder->addWidget(MEerderAangevraagd, 1);
    onder->addLayout(eerder, 1);
    layout->addLayout(onder);

    CDSTypeEducatiefVerlof = FData.CreateClientDataSet(S("DSPSelectVWOParamsForCDS"), S("CDSTypeEducatiefVerlof"));
    CDSTypeEducatiefVerlof->ParamByName(S("P_TYPE"))->SetAsString(S("VERL"));

    connect(CBExtra, &QCheckBox::toggled, BExtraFormulieren, &QPushButton::setEnabled);
    connect(BExtraFormulieren, &QPushButton::clicked, this, TQumoDlg::Guarded([this] {
        if (OnExtraFormulieren)
            OnExtraFormulieren();
    }));
    // A click (not a load) ticks or clears every module at once.
    connect(CBVerlofAanvraag, &QCheckBox::clicked, this, [this](bool aan) { TQumoDlg::RunUserAction([&] { VinkAlleModules(aan); }); });
    BExtraFormulieren->setEnabled(false);
}

void TVWOBevestigingsFrame::SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    FData.SetConnection(connection);
}

// --- loading

void TVWOBevestigingsFrame::LoadData()
{
    TVWOInschrijvingFrame::LoadData();
    // 1. From an HVN registration the courses page put the leave on the row.
    if (CallFromHVN && Open(Inschrijvingen) && !Inschrijvingen->IsEmpty())
        CBVerlofAanvraag->setChecked(Inschrijvingen->FieldByName(S("J_INTEGER8"))->AsInteger() > 0);
    else
        CBVerlofAanvraag->setChecked(DefPrintVerlofAanvraag);
    CBVormingsVerlof->setChecked(DefVormingsVerlof);
    SENRIB->setValue(NRIB);
    SENREV->setValue(NREV);
    // 2.
    TVSamenvatting->clear();
    // 3.
    CBExtra->setChecked(PrintExtra);
    BExtraFormulieren->setEnabled(PrintExtra);
    // 4.
    CBFactuur->setChecked((ISFlags & cFactuurVlag) != 0);
    // 5.
    CBMedisch->setChecked(false);
    CBEID->setChecked(false);
    CBKinderbijslag->setChecked(false);
    // 6. - 8.
    BerekenTotalen();
    BouwSamenvatting();
    BouwModuleLijst();
}

void TVWOBevestigingsFrame::BerekenTotalen()
{
    FTeBetalen = Currency();
    FBetaald = Currency();
    if (Open(TeBetalen)) {
        const TDataSetPlaats p(TeBetalen);
        for (TeBetalen->First(); !TeBetalen->Eof(); TeBetalen->Next())
            if (TeBetalen->FieldByName(S("J_BOOLEAN1"))->AsString() == S("-"))
                FTeBetalen += TeBetalen->FieldByName(S("J_CURRENCY1"))->AsCurrency();
    }
    if (Open(Betalingen)) {
        const TDataSetPlaats p(Betalingen);
        for (Betalingen->First(); !Betalingen->Eof(); Betalingen->Next())
            FBetaald += Betalingen->FieldByName(S("J_CURRENCY1"))->AsCurrency();
    }
}

QTreeWidgetItem* TVWOBevestigingsFrame::Knoop(QTreeWidgetItem* ouder, const QString& tekst)
{
    const qsizetype streep = tekst.indexOf(QLatin1Char('|'));
    const QStringList kolommen = streep < 0 ? QStringList{tekst} : QStringList{tekst.left(streep), tekst.mid(streep + 1)};
    auto* item = ouder ? new QTreeWidgetItem(ouder, kolommen) : new QTreeWidgetItem(TVSamenvatting, kolommen);
    return item;
}

Currency TVWOBevestigingsFrame::EigenTeBetalen(int cursusRij, bool& aangepast) const
{
    Currency eigen;
    aangepast = false;
    if (!Open(TeBetalen))
        return eigen;
    const TDataSetPlaats p(TeBetalen);
    const auto f = [this](const char* n) { return TeBetalen->FieldByName(S(n)); };
    for (TeBetalen->First(); !TeBetalen->Eof(); TeBetalen->Next()) {
        if (f("J_INTEGER6")->AsInteger() != cursusRij)
            continue;
        if (f("J_BOOLEAN1")->AsString() == S("-"))
            eigen += f("J_CURRENCY1")->AsCurrency();
        if (f("J_INTEGER4")->AsInteger() == cOfficieel && f("J_BOOLEAN3")->AsString() == S("+"))
            aangepast = true;
    }
    return eigen;
}

void TVWOBevestigingsFrame::BouwSamenvatting()
{
    TVSamenvatting->setUpdatesEnabled(false);
    const auto klaar = qScopeGuard([this] { TVSamenvatting->setUpdatesEnabled(true); });
    // 1.
    QTreeWidgetItem* wortel = nullptr;
    if (Open(Cursist))
        wortel = Knoop(nullptr, S("Cursist |%1 %2").arg(Tekst(Cursist, "J_TEXT1"), Tekst(Cursist, "J_TEXT2")));
    else
        wortel = Knoop(nullptr, S("Cursist | "));
    // 2. What the server holds of the participant.
    QTreeWidgetItem* personalia = Knoop(wortel, S("Personalia"));
    if (Cursist) {
        if (Cursist->Active())
            Cursist->ApplyUpdates(0);
        Cursist->Close();
        Cursist->Open();
        const auto t = [this](const char* n) { return Tekst(Cursist, n); };
        Knoop(personalia, S("Naam|") + t("J_TEXT2"));
        Knoop(personalia, S("Voornaam|") + t("J_TEXT1"));
        if (t("J_SHORTTEXT2") != S("+")) {
            const QDate geboorte = Cursist->FieldByName(S("J_DATE1"))->AsDate();
            Knoop(personalia,
                  S("Geboortedatum|")
                      + (geboorte.isValid()
                             ? Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(geboorte))
                             : QString()));
        }
        Knoop(personalia, S("Geslacht|") + t("J_SHORTTEXT1"));
        Knoop(personalia, S("Rijksregister|") + t("J_TEXT4"));
        Knoop(personalia, S("Geboortegemeente|%1 %2").arg(t("POSTNRGEBGEMEENTE"), t("GEBGEMEENTE")));
        Knoop(personalia, S("Email|") + t("J_LONGTEXT1"));
        Knoop(personalia, S("GSM|") + t("J_TEXT5"));
        Knoop(personalia, S("Nationaliteit|(%1) %2").arg(t("CODENATIONALITEIT"), t("NATIONALITEIT")));
        Knoop(personalia, S("Hoogst behaald diploma|(%1) %2").arg(t("CODEOPLHOOGSTE"), t("HOOGSTEDIPLOMA")));
        Knoop(personalia, S("Land diploma|") + t("DIPLOMALAND"));
        Knoop(personalia, S("Werksituatie|(%1) %2").arg(t("CODEWERKSITUATIE"), t("WERKSITUATIE")));
        // 3.
        QTreeWidgetItem* adres = Knoop(personalia, S("Adres"));
        QString straat = S("Straat|%1 %2").arg(t("J_LONGTEXT3"), t("J_SHORTTEXT4"));
        if (!t("J_SHORTTEXT5").isEmpty())
            straat += S("/") + t("J_SHORTTEXT5");
        Knoop(adres, straat);
        Knoop(adres, S("Gemeente|%1 %2").arg(t("POSTNRGEMEENTE"), t("GEMEENTE")));
        if (!t("J_TEXT6").isEmpty())
            Knoop(adres, S("Telefoon|") + t("J_TEXT6"));
    }
    // 4. Each course with what it owes itself.
    QTreeWidgetItem* cursussen = Knoop(wortel, S("Cursussen"));
    if (Open(Inschrijvingen)) {
        const TDataSetPlaats p(Inschrijvingen);
        int nummer = 0;
        const auto t = [this](const char* n) { return Tekst(Inschrijvingen, n); };
        for (Inschrijvingen->First(); !Inschrijvingen->Eof(); Inschrijvingen->Next()) {
            QTreeWidgetItem* cursus =
                Knoop(cursussen, S("Cursus %1|%2 - %3").arg(++nummer).arg(t("VOM_CODE"), t("VOM_OMSCHRIJVING")));
            Knoop(cursus, S("Klas|%1 - %2").arg(t("VWK_CODE"), t("VWK_OMSCHRIJVING")));
            Knoop(cursus, S("Module|") + t("VOM_OMSCHRIJVING"));
            bool aangepast = false;
            const Currency eigen = EigenTeBetalen(Inschrijvingen->FieldByName(S("J_ID"))->AsInteger(), aangepast);
            Knoop(cursus, S("Te betalen|") + M(eigen) + (aangepast ? S(" (Aangepast voor maximumfactuur)") : QString()));
        }
    }
    cursussen->setExpanded(true);
    // 5.
    QTreeWidgetItem* teBetalen = Knoop(wortel, S("Te betalen|") + M(FTeBetalen));
    if (Open(TeBetalen)) {
        const TDataSetPlaats p(TeBetalen);
        const auto f = [this](const char* n) { return TeBetalen->FieldByName(S(n)); };
        for (TeBetalen->First(); !TeBetalen->Eof(); TeBetalen->Next()) {
            const int soort = f("J_INTEGER4")->AsInteger();
            if (soort == cMateriaal && f("J_BOOLEAN1")->AsString() == S("+"))
                continue;
            const QString label = soort >= 0 && soort < int(std::size(Admtypes::TebetalenTypeTekst))
                                      ? Admtypes::TebetalenTypeTekst[soort].toString()
                                      : QString();
            const int eenheden = f("J_INTEGER9")->AsInteger();
            const QString bedrag = soort == cMateriaal && eenheden != 1
                                       ? Sysutils::Format(S("(%d x %m) = %m"),
                                                          {eenheden, f("J_CURRENCY3")->AsCurrency(),
                                                           f("J_CURRENCY1")->AsCurrency()})
                                       : M(f("J_CURRENCY1")->AsCurrency());
            Knoop(teBetalen, S("%1|%2 (%3)").arg(label, bedrag, Tekst(TeBetalen, "omschrijving")));
        }
    }
    // 6. What the server holds of the payments.
    QTreeWidgetItem* betaald = Knoop(wortel, S("Betaald|") + M(FBetaald));
    if (Betalingen) {
        if (Betalingen->Active())
            Betalingen->ApplyUpdates(0);
        Betalingen->Close();
        Betalingen->Open();
        const TDataSetPlaats p(Betalingen);
        for (Betalingen->First(); !Betalingen->Eof(); Betalingen->Next())
            Knoop(betaald, S("%1|%2").arg(Tekst(Betalingen, "P_OMSCHRIJVING"),
                                           M(Betalingen->FieldByName(S("J_CURRENCY1"))->AsCurrency())));
    }
    // 7.
    wortel->setExpanded(true);
}

// --- educational leave

int TVWOBevestigingsFrame::VerlofID(const QString& code)
{
    if (!CDSTypeEducatiefVerlof->Active())
        CDSTypeEducatiefVerlof->Open();
    const QVariant id = CDSTypeEducatiefVerlof->Lookup(S("P_CODE"), code, S("P_ID"));
    return id.isNull() ? -1 : id.toInt();
}

void TVWOBevestigingsFrame::BouwModuleLijst()
{
    // 1.
    CLBModules->clear();
    MEerderAangevraagd->clear();
    if (!FEducModuleList)
        Qumoutils::RaiseClientError(S("Interne fout: IMV lijst voor educatief verlof niet gemaakt"));
    FEducModuleList->Clear();
    // 2.
    if (Open(Inschrijvingen)) {
        const TDataSetPlaats p(Inschrijvingen);
        const auto f = [this](const char* n) { return Inschrijvingen->FieldByName(S(n)); };
        const bool eerder = Open(EerderGevolgdeCursussen);
        for (Inschrijvingen->First(); !Inschrijvingen->Eof(); Inschrijvingen->Next()) {
            if ((f("J_INTEGER15")->AsInteger() & cGeenEducatiefVerlof) != 0)
                continue;
            const QVariant module = f("VOM_ID")->Value();
            const auto aangevraagd = [&](const char* code) {
                return !EerderGevolgdeCursussen
                            ->Lookup(S("VOM_ID;VL_EVALUATIERESULTAAT;EDUCATIEFVERLOFCODE"),
                                     QVariantList{module, S("Geslaagd"), S(code)}, S("VOM_ID"))
                            .isNull();
            };
            if (eerder && (aangevraagd("EDU") || aangevraagd("VORM"))) {
                MEerderAangevraagd->appendPlainText(f("VOM_OMSCHRIJVING")->AsString());
                continue;
            }
            const int imv = f("J_INTEGER4")->AsInteger();
            if (FEducModuleList->Contains(imv))
                continue;
            auto* obj = new TEDUCIMVObj;
            obj->ModuleNaam = f("VOM_OMSCHRIJVING")->AsString();
            const QString opleiding = Tekst(Inschrijvingen, "VOO_OMSCHRIJVING");
            if (!opleiding.isEmpty())
                obj->ModuleNaam += S(" (%1)").arg(opleiding);
            obj->CIOID = f("J_INTEGER5")->AsInteger();
            obj->IMVID = imv;
            FEducModuleList->AddObject(imv, obj);
        }
    }
    // 3.
    for (int i = 0; i < FEducModuleList->Count(); ++i) {
        TEDUCIMVObj* obj = FEducModuleList->Obj(i);
        auto* item = new QListWidgetItem(obj->ModuleNaam, CLBModules);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setData(Qt::UserRole, obj->IMVID);
    }
    // 4.
    VinkAlleModules(CBVerlofAanvraag->isChecked());
}

void TVWOBevestigingsFrame::VinkAlleModules(bool aan)
{
    for (int i = 0; i < CLBModules->count(); ++i)
        CLBModules->item(i)->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
}

// --- saving

void TVWOBevestigingsFrame::SaveData()
{
    TVWOInschrijvingFrame::SaveData();
    // 1.
    PrintInschrijvingsBewijs = CBInschrijvingsbewijs->isChecked();
    PrintVerlofAanvraag = CBVerlofAanvraag->isChecked();
    PrintMateriaalLijst = CBMateriaalLijst->isChecked();
    VormingsVerlof = CBVormingsVerlof->isChecked();
    PrintExtra = CBExtra->isChecked();
    PrintFactuur = CBFactuur->isChecked() && !CBFactuur->isHidden();
    PrintMedisch = CBMedisch->isChecked();
    PrintEID = CBEID->isChecked();
    PrintKinderbijslag = CBKinderbijslag->isChecked();
    NRIB = SENRIB->value();
    NREV = SENREV->value();
    // 2.
    const int d = VerlofID(S("?"));
    int k = CBVerlofAanvraag->isChecked() ? VerlofID(S("EDU")) : d;
    if (CBVormingsVerlof->isChecked())
        k = VerlofID(S("VORM"));
    QList<int> aangevinkt;
    for (int i = 0; i < CLBModules->count(); ++i)
        if (CLBModules->item(i)->checkState() == Qt::Checked)
            aangevinkt << CLBModules->item(i)->data(Qt::UserRole).toInt();
    // 3.
    if (!Open(Inschrijvingen))
        return;
    {
        const TDataSetPlaats p(Inschrijvingen);
        const auto f = [this](const char* n) { return Inschrijvingen->FieldByName(S(n)); };
        for (Inschrijvingen->First(); !Inschrijvingen->Eof(); Inschrijvingen->Next()) {
            int soort = d;
            if ((f("J_INTEGER15")->AsInteger() & cGeenEducatiefVerlof) == 0 && k != d
                && aangevinkt.contains(f("J_INTEGER4")->AsInteger()))
                soort = k;
            Inschrijvingen->Edit();
            try {
                if (soort == -1)
                    f("J_INTEGER8")->Clear();
                else
                    f("J_INTEGER8")->SetAsInteger(soort);
                Inschrijvingen->Post();
            } catch (...) {
                Inschrijvingen->Cancel();
                throw;
            }
        }
    }
    // 4.
    Inschrijvingen->ApplyUpdates(0);
}
