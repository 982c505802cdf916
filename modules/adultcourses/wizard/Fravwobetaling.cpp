#include "Fravwobetaling.h"

#include "db/Datasetplaats.h"
#include "Dlgvwobetaling.h"
#include "Dlgvwoselectvestiging.h"

#include "Adminprefs.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int cJob = 347;
constexpr int cRecordBetaling = 3;
constexpr int cMateriaal = 1;
constexpr int cMateriaalTerug = 4;
constexpr int cKorting = 6;
constexpr int cKortingPlafond = 8;

const char* const cTeveelCheques =
    "Opgepast, u heeft meer opleidingscheques ingegeven \r\ndan mogelijk/toegelaten. Gelieve dit na te kijken.";

QString JaNee(bool ja) { return ja ? S("Ja") : S("Nee"); }

// "OPL_CHEQ" out of an arrangement text.
QString ZonderOplCheq(QString tekst)
{
    tekst.remove(S(", OPL_CHEQ"));
    tekst.remove(S("OPL_CHEQ"));
    return tekst;
}

} // namespace

QString TVWOBetalingFrame::Titel() { return S("Cursist inschrijven stap 3  -  Betaling"); }

TVWOBetalingFrame::TVWOBetalingFrame(QWidget* parent) : TVWOInschrijvingFrame(parent)
{
    setObjectName(S("TVWOBetalingFrame"));
    auto* layout = new QVBoxLayout(this);
    LTitel = new QLabel(Titel(), this);
    LTitel->setObjectName(S("LTitel"));
    layout->addWidget(LTitel);
    LCursist = new QLabel(this);
    LCursist->setObjectName(S("LCursist"));
    layout->addWidget(LCursist);
    // The payment reference of the accounting export (the wizard hides both
    // without the export link).
    auto* referentie = new QHBoxLayout;
    LLReferentie = new QLabel(S("Referentie:"), this);
    LLReferentie->setObjectName(S("LLReferentie"));
    LReferentie = new QLabel(this);
    LReferentie->setObjectName(S("LReferentie"));
    LReferentie->setTextInteractionFlags(Qt::TextSelectableByMouse);
    referentie->addWidget(LLReferentie);
    referentie->addWidget(LReferentie, 1);
    layout->addLayout(referentie);

    AContant = NewPageAction("AContant", "&Contanten");
    ABancontact = NewPageAction("ABancontact", "&Bancontact");
    AOplChk = NewPageAction("AOplChk", "&Opleiding cheque");
    AOverschrijving = NewPageAction("AOverschrijving", "Ov&erschrijving");
    AAndere = NewPageAction("AAndere", "&Andere");
    AVerwijderen = NewPageAction("AVerwijderen", "Verwij&deren");
    AVestiging = NewPageAction("AVestiging", "Vestiging...");
    ATerminal = NewPageAction("ATerminal", "BC Terminal...");
    ATerminal->setToolTip(S("Kies hier een andere betaalterminal"));
    AEigenMateriaal = NewPageAction("AEigenMateriaal", "Eigen materiaal");
    ANietOntvangen = NewPageAction("ANietOntvangen", "Materiaal nog niet ontvangen");

    GRTeBetalen = new TQumoDBgrid(this);
    GRTeBetalen->setObjectName(S("GRTeBetalen"));
    GRTeBetalen->SetReadOnly(true);
    layout->addWidget(GRTeBetalen, 1);
    LSomTeBetalen = new QLabel(this);
    LSomTeBetalen->setObjectName(S("LSomTeBetalen"));
    layout->addWidget(LSomTeBetalen);
    auto* balk = new QHBoxLayout;
    for (QAction* a : {AContant, ABancontact, AOplChk, AOverschrijving, AAndere, AVerwijderen, AVestiging, ATerminal,
                       AEigenMateriaal, ANietOntvangen}) {
        auto* b = Named<QToolButton>(S("B") + a->objectName().mid(1), this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        balk->addWidget(b);
    }
    CBAutomatisch = new QCheckBox(S("A&utomatische verdeling betaling"), this);
    CBAutomatisch->setObjectName(S("CBAutomatisch"));
    CBAutomatisch->setChecked(true);
    balk->addWidget(CBAutomatisch);
    balk->addStretch();
    layout->addLayout(balk);
    GRBetalingen = new TQumoDBgrid(this);
    GRBetalingen->setObjectName(S("GRBetalingen"));
    GRBetalingen->SetReadOnly(true);
    layout->addWidget(GRBetalingen, 1);
    LSomBetaald = new QLabel(this);
    LSomBetaald->setObjectName(S("LSomBetaald"));
    layout->addWidget(LSomBetaald);
    auto* totalen = new QHBoxLayout;
    LTeBetalen = new QLabel(this);
    LTeBetalen->setObjectName(S("LTeBetalen"));
    LBetaald = new QLabel(this);
    LBetaald->setObjectName(S("LBetaald"));
    LNogTeBetalen = new QLabel(this);
    LNogTeBetalen->setObjectName(S("LNogTeBetalen"));
    for (QLabel* l : {LTeBetalen, LBetaald, LNogTeBetalen})
        totalen->addWidget(l);
    layout->addLayout(totalen);
    GRReedsBetaald = new TQumoDBgrid(this);
    GRReedsBetaald->setObjectName(S("GRReedsBetaald"));
    GRReedsBetaald->SetReadOnly(true);
    layout->addWidget(new QLabel(S("Maximum factuur (reeds betaald)"), this));
    layout->addWidget(GRReedsBetaald);

    // The lists.
    CDSTeBetalen = FData.CreateClientDataSet(S("DSPIWTeBetalen"), S("CDSTeBetalen"));
    CDSTeBetalen->AddCalcField(S("Type"), TFieldType::ftString, 35);
    CDSTeBetalen->AddCalcField(S("omschrijving"), TFieldType::ftString, 50);
    CDSTeBetalen->AddCalcField(S("geweigerd"), TFieldType::ftString, 3);
    CDSTeBetalen->AddCalcField(S("maggeweigerd"), TFieldType::ftString, 3);
    CDSTeBetalen->AddCalcField(S("B"), TFieldType::ftCurrency);
    CDSTeBetalen->AddCalcField(S("reedsbetaald"), TFieldType::ftCurrency);
    CDSTeBetalen->AddCalcField(S("VTB_OGM"), TFieldType::ftString, 25);
    CDSTeBetalen->AddCalcField(S("Opleidingcheques"), TFieldType::ftString, 3);
    CDSTeBetalen->OnCalcFields = [this](TDataSet& d) {
        const auto f = [&d](const char* n) { return d.FieldByName(S(n)); };
        const int type = f("J_INTEGER4")->AsInteger();
        if (type >= 0 && type < int(std::size(Admtypes::TebetalenTypeTekst)))
            f("Type")->SetAsString(Admtypes::TebetalenTypeTekst[type].toString());
        QString omschrijving =
            (type == cMateriaal || type == cMateriaalTerug) ? f("VWM_OMSCHRIJVING")->AsString() : f("VOM_OMSCHRIJVING")->AsString();
        if (type == cMateriaal && f("J_BOOLEAN5")->AsString() == S("+"))
            omschrijving += S(" (Materiaal nog niet ontvangen)");
        f("omschrijving")->SetAsString(omschrijving);
        const bool geweigerd = f("J_BOOLEAN1")->AsString() == S("+");
        f("geweigerd")->SetAsString(JaNee(geweigerd));
        f("maggeweigerd")->SetAsString(JaNee(f("J_BOOLEAN2")->AsString() == S("+")));
        f("B")->SetAsCurrency(geweigerd ? Currency() : f("J_CURRENCY1")->AsCurrency());
        f("reedsbetaald")->SetAsCurrency(FReedsBetaald.value(f("J_ID")->AsInteger()));
        const int ref = f("J_INTEGER20")->AsInteger();
        if (ref > 0)
            f("VTB_OGM")->SetAsString(Omrekening::MaakOGMNummer(QString::number(ref)));
        if (type == 0 && OplChequeRegeling() != -1)
            f("Opleidingcheques")->SetAsString(JaNee(OplChkMogelijk(f("VOM_DERDEBETALERREGELINGEN")->AsString())));
    };
    CDSTeBetalen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"Type", "Type"},
                            {"omschrijving", "Omschrijving"},
                            {"VOO_OMSCHRIJVING", "Opleiding"},
                            {"J_CURRENCY1", "Bedrag"},
                            {"geweigerd", "Geweigerd"},
                            {"maggeweigerd", "Verplicht"},
                            {"reedsbetaald", "Reeds betaald"},
                            {"VTB_OGM", "Referentienr."},
                            {"Opleidingcheques", "Opleidingscheques"}});
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i)->SetVisible(false);
        for (const char* n : {"Type", "omschrijving", "VOO_OMSCHRIJVING", "J_CURRENCY1", "geweigerd", "maggeweigerd",
                              "reedsbetaald", "VTB_OGM", "Opleidingcheques"})
            d.FieldByName(S(n))->SetVisible(true);
    };
    DSTeBetalen = FData.CreateDataSource(CDSTeBetalen);
    DSTeBetalen->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            UpdateActions();
    };
    GRTeBetalen->SetDataSource(DSTeBetalen);
    CDSBetalingen = FData.CreateClientDataSet(S("DSPIWBetalingen"), S("CDSBetalingen"));
    CDSBetalingen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"P_OMSCHRIJVING", "Betaalwijze"},
                            {"VOO_OMSCHRIJVING", "Opleiding"},
                            {"J_CURRENCY1", "Bedrag"},
                            {"J_INTEGER6", "Aantal cheques"},
                            {"J_LONGTEXT1", "Nummer cheque"}});
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i)->SetVisible(false);
        for (const char* n : {"P_OMSCHRIJVING", "VOO_OMSCHRIJVING", "J_CURRENCY1", "J_INTEGER6", "J_LONGTEXT1"})
            d.FieldByName(S(n))->SetVisible(true);
    };
    DSBetalingen = FData.CreateDataSource(CDSBetalingen);
    DSBetalingen->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            UpdateActions();
    };
    GRBetalingen->SetDataSource(DSBetalingen);
    CDSOpleidingen = FData.CreateClientDataSet(S("DSPIWVWOOpleidingen"), S("CDSOpleidingen"));
    CDSReedsBetaald = FData.CreateClientDataSet(S("DSPIWReedsbetaald"), S("CDSReedsBetaald"));
    DSReedsBetaald = FData.CreateDataSource(CDSReedsBetaald);
    GRReedsBetaald->SetDataSource(DSReedsBetaald);
    CDSVestigingen = FData.CreateClientDataSet(S("DSPIWSelectVWOVestigingsplaatsen"), S("CDSVestigingen"));
    CDSTerminals = FData.CreateClientDataSet(S("DSPPaymentTerminalFW"), S("CDSTerminals"));
    CDSBetaalwijzen = FData.CreateClientDataSet(S("ParmDropDown"), S("CDSBetaalwijzen"));
    CDSBetaalwijzen->ParamByName(S("P_TYPE"))->SetAsString(S("BETW"));
    CDSRegelingen = FData.CreateClientDataSet(S("DSPSelectVWOParamsForCDS"), S("CDSRegelingen"));
    CDSRegelingen->ParamByName(S("P_TYPE"))->SetAsString(S("VWDB"));
    CDSCurricula = FData.CreateClientDataSet(S("DSPIWVWOCurricula"), S("CDSCurricula"));
    CDSBedragPerModule = FData.CreateClientDataSet(S("DSPIWBedragPerModule"), S("CDSBedragPerModule"));

    const auto guard = [](std::function<void()> f) {
        return [f] { Qumodlg::RunAction(f); };
    };
    for (QAction* a : {AContant, ABancontact, AOplChk, AOverschrijving, AAndere})
        connect(a, &QAction::triggered, this, guard([this, a] { Betaal(a); }));
    connect(AVerwijderen, &QAction::triggered, this, guard([this] { Verwijderen(); }));
    connect(AVestiging, &QAction::triggered, this, guard([this] { Vestiging(); }));
    connect(ATerminal, &QAction::triggered, this, guard([this] { Terminal(); }));
    connect(AEigenMateriaal, &QAction::triggered, this, guard([this] { EigenMateriaal(); }));
    connect(ANietOntvangen, &QAction::triggered, this, guard([this] { NietOntvangen(); }));
    UpdateActions();
}

void TVWOBetalingFrame::SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    FData.SetConnection(connection);
    if (!Remoteserver)
        Remoteserver = connection;
}

void TVWOBetalingFrame::InitFrame()
{
    TVWOInschrijvingFrame::InitFrame();
    AEigenMateriaal->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(48)))));
}

void TVWOBetalingFrame::ReloadFromServer()
{
    TVWOInschrijvingFrame::ReloadFromServer();
    Reload(CDSBetaalwijzen);
}

// --- loading

void TVWOBetalingFrame::LoadData()
{
    TVWOInschrijvingFrame::LoadData();
    // 1.
    if (Cursist && Cursist->Active()) {
        if (auto* p = Cursist->FindParam(S("jobid")))
            FJobID = p->Value().toInt();
        SetCursistCaption(LCursist, Cursist);
    }
    // 2.
    FReedsBetaald.clear();
    for (TQumoClientDataSet* d : {CDSOpleidingen, CDSTeBetalen, CDSBetalingen}) {
        d->Close();
        d->ParamByName(S("JOBID"))->SetAsInteger(FJobID);
    }
    CDSOpleidingen->Open();
    if (!CDSRegelingen->Active())
        CDSRegelingen->Open();
    CDSTeBetalen->Open();
    MateriaalEenmaal();
    CDSBetalingen->Open();
    CDSReedsBetaald->Close();
    const int cursist = Cursist && Cursist->Active() && !Cursist->IsEmpty()
                            ? Cursist->FieldByName(S("J_INTEGER1"))->AsInteger()
                            : -1;
    CDSReedsBetaald->ParamByName(S("ll_id"))->SetAsInteger(cursist);
    CDSReedsBetaald->ParamByName(S("is_id"))->SetAsInteger(ISID);
    CDSReedsBetaald->ParamByName(S("werkdatum"))->SetValue(QDateTime::currentDateTime().date());
    CDSReedsBetaald->Open();
    CDSVestigingen->Close();
    CDSVestigingen->ParamByName(S("Datum"))->SetValue(QDate::currentDate());
    CDSVestigingen->Open();
    CDSTerminals->Close();
    CDSTerminals->Open();
    CalculateTotalen();
    InitActions();
}

void TVWOBetalingFrame::MateriaalEenmaal()
{
    QSet<int> gezien;
    const TDataSetPlaats p(CDSTeBetalen);
    const auto f = [this](const char* n) { return CDSTeBetalen->FieldByName(S(n)); };
    for (CDSTeBetalen->First(); !CDSTeBetalen->Eof(); CDSTeBetalen->Next()) {
        const int materiaal = f("J_INTEGER7")->AsInteger();
        if (materiaal <= 0 || (f("VWM_FLAGS")->AsInteger() & 1) == 0 || f("J_INTEGER4")->AsInteger() == cMateriaalTerug)
            continue;
        if (!gezien.contains(materiaal)) {
            gezien.insert(materiaal);
            continue;
        }
        CDSTeBetalen->Edit();
        try {
            f("J_CURRENCY1")->SetAsCurrency(Currency());
            f("J_BOOLEAN1")->SetAsString(S("+"));
            CDSTeBetalen->Post();
        } catch (...) {
            CDSTeBetalen->Cancel();
            throw;
        }
    }
}

// --- the totals

int TVWOBetalingFrame::OplChequeRegeling() const
{
    if (!CDSRegelingen->Active())
        return -1;
    const QVariant id = CDSRegelingen->Lookup(S("P_CODE"), S("OPL_CHEQ"), S("P_ID"));
    return id.isNull() ? -1 : id.toInt();
}

bool TVWOBetalingFrame::OplChkMogelijk(const QString& regelingen) const
{
    const int id = OplChequeRegeling();
    if (id == -1)
        return false;
    for (const QString& deel : regelingen.split(QLatin1Char(',')))
        if (deel.trimmed() == QString::number(id))
            return true;
    return false;
}

QList<int> TVWOBetalingFrame::Opleidingen() const
{
    QList<int> ids;
    if (!CDSTeBetalen->Active())
        return ids;
    const TDataSetPlaats p(CDSTeBetalen);
    for (CDSTeBetalen->First(); !CDSTeBetalen->Eof(); CDSTeBetalen->Next()) {
        const int cio = CDSTeBetalen->FieldByName(S("CIO_ID"))->AsInteger();
        if (!ids.contains(cio))
            ids << cio;
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void TVWOBetalingFrame::CalculateTotalen()
{
    if (!CDSTeBetalen->Active() || !CDSBetalingen->Active())
        return;
    // 1.
    FTeBetalen = Currency();
    FBetaald = Currency();
    FReferentie = -1;
    {
        const TDataSetPlaats p(CDSTeBetalen);
        for (CDSTeBetalen->First(); !CDSTeBetalen->Eof(); CDSTeBetalen->Next()) {
            if (CDSTeBetalen->FieldByName(S("J_BOOLEAN1"))->AsString() != S("+"))
                FTeBetalen += CDSTeBetalen->FieldByName(S("J_CURRENCY1"))->AsCurrency();
            // The first reference of the amounts; -1 only when none has one.
            const int ref = CDSTeBetalen->FieldByName(S("J_INTEGER20"))->AsInteger();
            if (FReferentie == -1 && ref > 0)
                FReferentie = ref;
        }
    }
    {
        const TDataSetPlaats p(CDSBetalingen);
        for (CDSBetalingen->First(); !CDSBetalingen->Eof(); CDSBetalingen->Next())
            FBetaald += CDSBetalingen->FieldByName(S("J_CURRENCY1"))->AsCurrency();
    }
    const auto m = [](Currency c) { return Sysutils::Format(S("%m"), {c}); };
    LTeBetalen->setText(S("Te betalen: ") + m(FTeBetalen));
    LBetaald->setText(S("Reeds betaald: ") + m(FBetaald));
    LNogTeBetalen->setText(S("Nog te betalen: ") + m(NogTeBetalen()));
    LReferentie->setText(FReferentie > 0 ? Omrekening::MaakOGMNummer(QString::number(FReferentie)) : QString());
    // 2.
    FReedsBetaald.clear();
    bool teveel = false;
    for (const int cio : Opleidingen()) {
        Currency beschikbaar;
        {
            const TDataSetPlaats p(CDSBetalingen);
            for (CDSBetalingen->First(); !CDSBetalingen->Eof(); CDSBetalingen->Next()) {
                const Currency bedrag = CDSBetalingen->FieldByName(S("J_CURRENCY1"))->AsCurrency();
                if (CDSBetalingen->FieldByName(S("J_INTEGER10"))->AsInteger() == cio && bedrag > Currency())
                    beschikbaar += bedrag;
            }
        }
        {
            const TDataSetPlaats p(CDSTeBetalen);
            const auto f = [this](const char* n) { return CDSTeBetalen->FieldByName(S(n)); };
            for (CDSTeBetalen->First(); !CDSTeBetalen->Eof(); CDSTeBetalen->Next()) {
                const int type = f("J_INTEGER4")->AsInteger();
                if (f("CIO_ID")->AsInteger() != cio || type == cKorting || type == cKortingPlafond)
                    continue;
                const Currency b = f("B")->AsCurrency();
                const int id = f("J_ID")->AsInteger();
                if (!(b < beschikbaar)) {
                    FReedsBetaald[id] = beschikbaar;
                    beschikbaar = Currency();
                }
                if (b < beschikbaar) {
                    FReedsBetaald[id] = b;
                    beschikbaar = beschikbaar - b;
                }
            }
        }
        if (FChequeToegevoegd || FVerwijderd)
            Spreid(cio, teveel);
    }
    // 3.
    if (teveel)
        Qumodlg::QumoMessage(S(cTeveelCheques));
    // 4.
    FChequeToegevoegd = false;
    CDSTeBetalen->Refresh();
    LSomTeBetalen->setText(TeBetalenTekst());
    LSomBetaald->setText(BetaaldTekst());
    UpdateActions();
}

void TVWOBetalingFrame::Spreid(int cio, bool& teveel)
{
    // 1.
    Currency v;
    {
        const TDataSetPlaats p(CDSBetalingen);
        for (CDSBetalingen->First(); !CDSBetalingen->Eof(); CDSBetalingen->Next()) {
            const Currency bedrag = CDSBetalingen->FieldByName(S("J_CURRENCY1"))->AsCurrency();
            if (CDSBetalingen->FieldByName(S("J_INTEGER10"))->AsInteger() == cio && bedrag > Currency()
                && !CDSBetalingen->FieldByName(S("J_INTEGER6"))->IsNull())
                v += bedrag;
        }
    }
    const Currency t = v;
    // 2.
    CDSBedragPerModule->Close();
    CDSBedragPerModule->ParamByName(S("JOBID"))->SetAsInteger(FJobID);
    CDSBedragPerModule->ParamByName(S("CIOID"))->SetAsInteger(cio);
    CDSBedragPerModule->Open();
    CDSCurricula->Close();
    CDSCurricula->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    CDSCurricula->Open();
    // 3.
    for (CDSBedragPerModule->First(); !CDSBedragPerModule->Eof(); CDSBedragPerModule->Next()) {
        if (!OplChkMogelijk(CDSBedragPerModule->FieldByName(S("VOM_DERDEBETALERREGELINGEN"))->AsString()))
            continue;
        const int imv = CDSBedragPerModule->FieldByName(S("IMV_ID"))->AsInteger();
        const Currency som = CDSBedragPerModule->FieldByName(S("SUM"))->AsCurrency();
        Currency derde;
        {
            const TDataSetPlaats p(CDSCurricula);
            if (CDSCurricula->Locate(S("J_INTEGER4"), imv))
                derde = CDSCurricula->FieldByName(S("J_CURRENCY2"))->AsCurrency();
        }
        Currency cheque;
        if (!(v + derde > som)) {
            cheque = v;
            v = Currency();
        } else {
            cheque = som - derde;
            v = v - cheque;
        }
        const TDataSetPlaats p(CDSCurricula);
        for (CDSCurricula->First(); !CDSCurricula->Eof(); CDSCurricula->Next()) {
            if (CDSCurricula->FieldByName(S("J_INTEGER5"))->AsInteger() != cio
                || CDSCurricula->FieldByName(S("J_INTEGER4"))->AsInteger() != imv)
                continue;
            TField* tekst = CDSCurricula->FieldByName(S("J_TEXT2"));
            CDSCurricula->Edit();
            try {
                if (cheque != Currency()) {
                    CDSCurricula->FieldByName(S("J_CURRENCY3"))->SetAsCurrency(cheque);
                    if (!FVerwijderd && !tekst->AsString().contains(S("OPL_CHEQ"), Qt::CaseInsensitive))
                        tekst->SetAsString(tekst->AsString().isEmpty() ? S("OPL_CHEQ")
                                                                       : tekst->AsString() + S(", OPL_CHEQ"));
                } else {
                    const QString zonder = ZonderOplCheq(tekst->AsString());
                    if (zonder.isEmpty())
                        tekst->Clear();
                    else
                        tekst->SetAsString(zonder);
                    CDSCurricula->FieldByName(S("J_CURRENCY3"))->Clear();
                }
                CDSCurricula->Post();
            } catch (...) {
                CDSCurricula->Cancel();
                throw;
            }
        }
    }
    // 4.
    if (v > Currency() && !(v > t))
        teveel = true;
}

QString TVWOBetalingFrame::BetaaldTekst() const
{
    return FBetaald == Currency() ? S("Betaald = 0") : Sysutils::Format(S("Betaald = %m"), {FBetaald});
}

QString TVWOBetalingFrame::TeBetalenTekst() const
{
    return FTeBetalen == Currency() ? S("Te betalen = 0") : Sysutils::Format(S("Te betalen = %m"), {FTeBetalen});
}

// --- the actions

void TVWOBetalingFrame::InitActions()
{
    if (!CDSBetaalwijzen->Active())
        CDSBetaalwijzen->Open();
    CDSBetaalwijzen->Sort(S("P_CODE"));
    const std::pair<QAction*, const char*> acties[] = {
        {AContant, "CONT"}, {ABancontact, "CARD"}, {AOplChk, "OPLCHK_E"}, {AOverschrijving, "OVER"}, {AAndere, "?"}};
    for (const auto& [a, code] : acties) {
        const QVariant id = CDSBetaalwijzen->Lookup(S("P_CODE"), QString::fromLatin1(code), S("P_ID"));
        a->setData(id.isNull() ? -1 : id.toInt());
    }
    if (DefaultPaymentTerminalID > 0)
        FTerminalID = DefaultPaymentTerminalID;
    UpdateActions();
}

void TVWOBetalingFrame::UpdateActions()
{
    if (!AContant)
        return;
    const bool rest = NogTeBetalen() != Currency();
    for (QAction* a : {AContant, ABancontact, AOplChk, AOverschrijving, AAndere})
        a->setEnabled(a->data().isValid() && a->data().toInt() >= 1 && rest);
    const bool betalingen = CDSBetalingen && CDSBetalingen->Active() && !CDSBetalingen->IsEmpty();
    AVerwijderen->setEnabled(betalingen);
    AVestiging->setEnabled(betalingen);
    ATerminal->setEnabled(CDSBetalingen && CDSBetalingen->Active() && CDSTerminals->Active()
                          && !CDSTerminals->IsEmpty() && DefaultPaymentTerminalID > 0);
    const bool rij = CDSTeBetalen && CDSTeBetalen->Active() && !CDSTeBetalen->IsEmpty();
    const int type = rij ? CDSTeBetalen->FieldByName(S("J_INTEGER4"))->AsInteger() : -1;
    AEigenMateriaal->setEnabled(rij && type == cMateriaal && !CDSTeBetalen->FieldByName(S("J_CURRENCY1"))->IsNull()
                                && CDSTeBetalen->FieldByName(S("J_BOOLEAN2"))->AsString() == S("-"));
    ANietOntvangen->setEnabled(rij && type == cMateriaal);
}

void TVWOBetalingFrame::Betaal(QAction* actie)
{
    UpdateActions();
    if (!actie->isEnabled())
        return;
    const int methode = actie->data().toInt();
    // 1.
    TVWOBetalingForm dialog(this);
    dialog.InitConnection(Remoteserver, CDSOpleidingen, CDSBetalingen, CDSTeBetalen);
    FChequeToegevoegd = false;
    FVerwijderd = false;
    // 2.
    int opleiding = -1;
    if (!CDSBetalingen->IsEmpty() && !CDSBetalingen->FieldByName(S("J_INTEGER7"))->IsNull())
        opleiding = CDSBetalingen->FieldByName(S("J_INTEGER7"))->AsInteger();
    else if (CDSOpleidingen->RecordCount() == 1) {
        CDSOpleidingen->First();
        opleiding = CDSOpleidingen->FieldByName(S("J_INTEGER5"))->AsInteger();
    }
    dialog.setopleiding(opleiding);
    // 3. the methods valid on the work date
    // The filter language reads ISO dates whatever the locale.
    const QString werkdatum = Adminprefs::WerkDatum().date().toString(S("yyyy-MM-dd"));
    QString filter = S("(P_GELDIGVAN <= '%1') AND (P_GELDIGTOT >= '%1')").arg(werkdatum);
    if (DoenBetaalwijzeOnbekend)
        filter += S(" AND (P_CODE<>'?')");
    CDSBetaalwijzen->SetFilter(filter);
    CDSBetaalwijzen->SetFiltered(true);
    struct TZonderFilter
    {
        TDataSet* D;
        ~TZonderFilter()
        {
            D->SetFiltered(false);
            D->SetFilter(QString());
        }
    } weg{CDSBetaalwijzen};
    dialog.SetLookupWijzeDS(CDSBetaalwijzen);
    dialog.SetLookupWijze(methode);
    // 4.
    FVestigingID = DefaultVestigingID >= 1 ? DefaultVestigingID : -1;
    dialog.SetVestigingDS(CDSVestigingen);
    dialog.SetVestiging(FVestigingID);
    dialog.SetTerminalDS(CDSTerminals);
    dialog.SetPaymentTerminal(FTerminalID);
    dialog.SetOGM(FReferentie);
    // 5.
    bool chequeBetaling = false;
    {
        const TDataSetPlaats p(CDSBetalingen);
        for (CDSBetalingen->First(); !CDSBetalingen->Eof(); CDSBetalingen->Next())
            if (CDSBetalingen->FieldByName(S("J_INTEGER4"))->AsInteger() == AOplChk->data().toInt())
                chequeBetaling = true;
    }
    if (actie == AOplChk || chequeBetaling)
        CBAutomatisch->setChecked(false);
    dialog.MaybeFilterDatasets(CBAutomatisch->isChecked());
    if (dialog.GetBedrag() < Currency()) {
        CBAutomatisch->setChecked(false);
        dialog.MaybeFilterDatasets(false);
    }
    if (CBAutomatisch->isChecked())
        dialog.setopleiding(-1);
    // 6.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int cio = dialog.GetOPleiding();
    const Currency bedrag = dialog.GetBedrag();
    const int gekozen = dialog.GetLookupWijze();
    FVestigingID = dialog.GetVestiging();
    FTerminalID = dialog.GetPaymentTerminal();
    TDMQumo* dm = DMQumo();
    if (dm)
        if (auto* opties = dynamic_cast<TQumoadminDBParams*>(&dm->GetQumoDBParams());
            opties && opties->VWOBetalingVPVerplicht() && FVestigingID == -1)
            Qumodlg::QumoMessage(S("Gelieve de vestigingsplaats in te vullen voor de betaling"));
    int aantal = 0;
    QString nummer;
    Currency cheque;
    const bool voucher = dialog.GetOPleidingscheque() || dialog.GetOPleidingsElektronischCheque();
    if (voucher) {
        nummer = dialog.GetNummer();
        aantal = dialog.GetAantal();
        cheque = Currency(dialog.GetBedragCheque());
        FChequeToegevoegd = true;
    }
    // 7.
    if (CBAutomatisch->isChecked())
        Verdeel(bedrag, gekozen, FVestigingID, voucher ? aantal : -1, nummer, cheque);
    else
        VoegBetalingToe(cio, bedrag, gekozen, FVestigingID, voucher ? aantal : -1, nummer, cheque);
    CalculateTotalen();
    CDSBetalingen->Refresh();
}

void TVWOBetalingFrame::Verdeel(Currency bedrag, int methode, int vestiging, int aantal, const QString& nummer,
                                Currency cheque)
{
    const QList<int> opleidingen = Opleidingen();
    for (int i = 0; i < opleidingen.size() && bedrag > Currency(); ++i) {
        const int cio = opleidingen[i];
        Currency open;
        {
            const TDataSetPlaats p(CDSTeBetalen);
            for (CDSTeBetalen->First(); !CDSTeBetalen->Eof(); CDSTeBetalen->Next())
                if (CDSTeBetalen->FieldByName(S("CIO_ID"))->AsInteger() == cio)
                    open += CDSTeBetalen->FieldByName(S("B"))->AsCurrency()
                            - FReedsBetaald.value(CDSTeBetalen->FieldByName(S("J_ID"))->AsInteger());
        }
        if (open > Currency()) {
            if (!(bedrag > open)) {
                VoegBetalingToe(cio, bedrag, methode, vestiging, aantal, nummer, cheque);
                bedrag = Currency();
            } else {
                VoegBetalingToe(cio, open, methode, vestiging, aantal, nummer, cheque);
                bedrag = bedrag - open;
            }
        }
        if (i == opleidingen.size() - 1 && bedrag > Currency()) {
            VoegBetalingToe(cio, bedrag, methode, vestiging, aantal, nummer, cheque);
            bedrag = Currency();
        }
    }
}

void TVWOBetalingFrame::VoegBetalingToe(int cio, Currency bedrag, int methode, int vestiging, int aantal,
                                        const QString& nummer, Currency cheque)
{
    const auto c = [this](const char* n) {
        return Cursist && Cursist->Active() && !Cursist->IsEmpty() ? Cursist->FieldByName(S(n))->Value() : QVariant();
    };
    CDSBetalingen->Append();
    try {
        const auto f = [this](const char* n) { return CDSBetalingen->FieldByName(S(n)); };
        f("J_JOBID")->SetAsInteger(FJobID);
        f("J_JOBTYPE")->SetAsInteger(cJob);
        f("J_TYPERECORD")->SetAsInteger(cRecordBetaling);
        f("J_INTEGER1")->SetValue(c("J_INTEGER1"));
        f("J_INTEGER2")->SetValue(c("J_INTEGER2"));
        f("J_INTEGER3")->SetValue(c("J_INTEGER3"));
        f("J_INTEGER7")->SetAsInteger(cio);
        f("J_INTEGER10")->SetAsInteger(cio);
        f("J_INTEGER4")->SetAsInteger(methode);
        if (vestiging != -1)
            f("J_INTEGER5")->SetAsInteger(vestiging);
        if (aantal >= 0) {
            f("J_INTEGER6")->SetAsInteger(aantal);
            f("J_LONGTEXT1")->SetAsString(nummer);
            f("J_CURRENCY2")->SetAsCurrency(cheque);
        }
        f("J_CURRENCY1")->SetAsCurrency(bedrag);
        f("J_INTEGER20")->SetAsInteger(FReferentie);
        CDSBetalingen->Post();
    } catch (...) {
        CDSBetalingen->Cancel();
        throw;
    }
}

void TVWOBetalingFrame::Verwijderen()
{
    UpdateActions();
    if (!AVerwijderen->isEnabled())
        return;
    CDSBetalingen->Delete();
    FVerwijderd = true;
    CalculateTotalen();
    FVerwijderd = false;
    CDSBetalingen->Refresh();
}

void TVWOBetalingFrame::Vestiging()
{
    UpdateActions();
    if (!AVestiging->isEnabled())
        return;
    TVWOSelectVestigingDialog dialog(this);
    dialog.SetVestigingen(CDSVestigingen);
    dialog.SetSelected(CDSBetalingen->FieldByName(S("J_INTEGER5"))->AsInteger());
    if (dialog.exec() == QDialog::Accepted) {
        CDSBetalingen->Edit();
        try {
            CDSBetalingen->FieldByName(S("J_INTEGER5"))->SetAsInteger(dialog.GetSelected());
            CDSBetalingen->Post();
        } catch (...) {
            CDSBetalingen->Cancel();
            throw;
        }
    }
    CDSBetalingen->Refresh();
}

void TVWOBetalingFrame::Terminal()
{
    UpdateActions();
    if (!ATerminal->isEnabled())
        return;
    TVWOSelectBetaalterminalDialog dialog(this);
    dialog.SetPaymentTerminals(CDSTerminals);
    dialog.SetSelected(FTerminalID);
    if (dialog.exec() == QDialog::Accepted)
        FTerminalID = dialog.GetSelected();
}

void TVWOBetalingFrame::EigenMateriaal()
{
    UpdateActions();
    if (!AEigenMateriaal->isEnabled())
        return;
    TField* geweigerd = CDSTeBetalen->FieldByName(S("J_BOOLEAN1"));
    CDSTeBetalen->Edit();
    try {
        geweigerd->SetAsString(geweigerd->AsString() == S("+") ? S("-") : S("+"));
        CDSTeBetalen->Post();
    } catch (...) {
        CDSTeBetalen->Cancel();
        throw;
    }
    CalculateTotalen();
}

void TVWOBetalingFrame::NietOntvangen()
{
    UpdateActions();
    if (!ANietOntvangen->isEnabled())
        return;
    TField* ontvangen = CDSTeBetalen->FieldByName(S("J_BOOLEAN5"));
    CDSTeBetalen->Edit();
    try {
        ontvangen->SetAsString(ontvangen->AsString() == S("+") ? S("-") : S("+"));
        CDSTeBetalen->Post();
    } catch (...) {
        CDSTeBetalen->Cancel();
        throw;
    }
}

void TVWOBetalingFrame::CheckData()
{
    TVWOInschrijvingFrame::CheckData();
    if (!DoenControleTebetalenBetaald || FTeBetalen == FBetaald)
        return;
    if (Qumodlg::MessageDlg(S("Alles is niet betaald. Toch verdergaan?"), mtConfirmation, mbYesNoCancel) != mrYes)
        throw EAbort();
}
