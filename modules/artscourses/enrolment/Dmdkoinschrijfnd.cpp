/*
 * Writes an enrolment that was collected in memory to the database: the pupil first, then family,
 * enrolments with their options and course lines, and finally amounts, payments and rentals.
 * DoSubScribe runs the steps in that order and stops at a failure, except in the parents' step;
 * what earlier steps posted is not undone here. A step typically reopens a dataset by its key,
 * posts a row and copies the new id into the object under FCU, where later steps pick it up as a
 * foreign key. For the pupil, enrolments, options and lines that id also tells whether the record
 * is already stored. Failures inside the steps are caught and put in the log as text.
 */
#include "Dmdkoinschrijfnd.h"

#include "Adminprefs.h"
#include "pupils/Dkoinschrijving.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Each name is bound to one dataset in the constructor and has to match the provider's name on the
// server exactly.
constexpr auto cLeerlingFicheProvider = "DSPDKOLeerlingFiche";
constexpr auto cAdresProvider = "DSPDKOLeerlingFicheAdres";
constexpr auto cAdresTypeProvider = "DSPDKOLeerlingFicheAdresType";
constexpr auto cGezinProvider = "DSPLeerlingGezin";
constexpr auto cInuitProvider = "DSPDKOInuits";
constexpr auto cInuitDeelProvider = "DSPDKOInuitDeel";
constexpr auto cVerificatieProvider = "DSPDKOVerificatieImport";
constexpr auto cLoopbaanProvider = "DSPDKOVakkenEigenSchool";
constexpr auto cTeBetalenProvider = "DSPDKOTeBetalen";
constexpr auto cBetaaldProvider = "DSPDKOBetalingen";
constexpr auto cHuurProvider = "DSPDKOLeerlingHuurInstrumenten";
constexpr auto cCardDefProvider = "DSPCardDefLL";

// The message of an exception as the log shows it.
QString Melding(const std::exception& e)
{
    // The library's own exceptions carry their text as a QString; other standard exceptions are
    // read from what() as UTF-8.
    if (const auto* fout = dynamic_cast<const Exception*>(&e))
        return fout->Message();
    return QString::fromUtf8(e.what());
}

// The row being written is dropped: cancelled when still edited, its
// pending changes discarded.
void Herstel(TQumoClientDataSet& ds)
{
    // Cancel must come first, to leave the edit state before the pending changes are discarded. A
    // set whose Open failed is not active and is left alone.
    try {
        if (ds.State() == dsEdit || ds.State() == dsInsert)
            ds.Cancel();
        if (ds.Active())
            ds.CancelUpdates();
    } catch (const std::exception&) {
        // The failure that brought us here is the one to report.
    }
}

void Zet(TQumoClientDataSet& ds, const char* veld, const QVariant& waarde)
{
    ds.FieldByName(S(veld))->SetValue(waarde);
}

// An id, or empty when it is 0 or less.
QVariant IdOfLeeg(int id)
{
    return id > 0 ? QVariant(id) : QVariant();
}

// An unset or invalid date becomes null, so an open end date is stored as an empty column.
QVariant Datum(TDateTime waarde)
{
    const QDate datum = Sysutils::DateTimeToQDate(waarde);
    return datum.isValid() ? QVariant(datum) : QVariant();
}

// The parameter takes effect at the next Open, so a set that is still open is closed first. A
// failing Open leaves by exception and is for the caller to handle.
void Heropen(TQumoClientDataSet& ds, const char* param, int waarde)
{
    ds.Close();
    ds.ParamByName(S(param))->SetAsInteger(waarde);
    ds.Open();
}

} // namespace

namespace Dmdkoinschrijfnd {

// Gives the number stored in DKT_TYPE, or nothing for a kind that DoTeBetalen must skip. The 0 of
// the enrolment fee is also what DoTeBetalen looks for when it searches for a refund, so the two
// must stay in step. There is no default case, which lets the compiler warn about a new kind that
// is not handled; until then it ends in the nullopt below.
std::optional<int> DKTType(Dkoinschrijving::TTypeBedrag type)
{
    using Dkoinschrijving::TTypeBedrag;
    switch (type) {
    case TTypeBedrag::tbInschrijvingsgeld:
        return 0;
    case TTypeBedrag::tbExtrabedrag:
    case TTypeBedrag::tbExtraDMW:
        return 1;
    case TTypeBedrag::tbExperiment:
        return 4;
    case TTypeBedrag::tbHuurgeld:
        // Rent is not an amount to pay of its own: DoHuurinstrumenten stores it in the rental row,
        // as DHI_HUURGELD.
        return std::nullopt;
    case TTypeBedrag::tbAndereReden:
        return 3;
    }
    return std::nullopt;
}

} // namespace Dmdkoinschrijfnd

TDKOInschrijfNDDataModule::TDKOInschrijfNDDataModule() : TDKOInschrijfNDDataModule(true) {}

// The flag decides two things later on: whether DoOptie fills the two extra option columns, and
// whether DoOptieLoopbanen leaves out lines that are not followed. The datasets are created
// without a connection, so InitConnection has to run before anything is opened.
TDKOInschrijfNDDataModule::TDKOInschrijfNDDataModule(bool nieuwDecreet)
    : FNieuwDecreet(nieuwDecreet),
      FLeerlingFiche(std::make_unique<TQumoClientDataSet>(S(cLeerlingFicheProvider))),
      FAdres(std::make_unique<TQumoClientDataSet>(S(cAdresProvider))),
      FAdresType(std::make_unique<TQumoClientDataSet>(S(cAdresTypeProvider))),
      FGezin(std::make_unique<TQumoClientDataSet>(S(cGezinProvider))),
      FInuit(std::make_unique<TQumoClientDataSet>(S(cInuitProvider))),
      FInuitDeel(std::make_unique<TQumoClientDataSet>(S(cInuitDeelProvider))),
      FVerificatie(std::make_unique<TQumoClientDataSet>(S(cVerificatieProvider))),
      FLoopbaan(std::make_unique<TQumoClientDataSet>(S(cLoopbaanProvider))),
      FTeBetalen(std::make_unique<TQumoClientDataSet>(S(cTeBetalenProvider))),
      FBetaald(std::make_unique<TQumoClientDataSet>(S(cBetaaldProvider))),
      FHuurInstrument(std::make_unique<TQumoClientDataSet>(S(cHuurProvider))),
      FCardDefLL(std::make_unique<TQumoClientDataSet>(S(cCardDefProvider))),
      FAttest(std::make_unique<TQumoParamClientDataset>(S("DKKA"))),
      FReden(std::make_unique<TQumoParamClientDataset>(S("DKRE"))),
      FVrijstelling(std::make_unique<TQumoParamClientDataset>(S("DKVV"))),
      FFinancierBaarheid(std::make_unique<TQumoParamClientDataset>(S("FIND"))),
      FToelatingVW(std::make_unique<TQumoParamClientDataset>(S("DKTVW"))),
      FRedenWijziging(std::make_unique<TQumoParamClientDataset>(S("DKVRW"))),
      FPlaats(std::make_unique<TQumoParamClientDataset>(S("PLAA")))
{
    // The sets that receive new rows name their key column here. FAdresType is only read and
    // FGezin only edited, and neither has one set.
    FLeerlingFiche->SetIDField(S("LL_ID"));
    FAdres->SetIDField(S("LA_ID"));
    FInuit->SetIDField(S("IU_ID"));
    FInuitDeel->SetIDField(S("DIU_ID"));
    FVerificatie->SetIDField(S("DKV_ID"));
    FLoopbaan->SetIDField(S("DKB_ID"));
    FTeBetalen->SetIDField(S("DKT_ID"));
    FBetaald->SetIDField(S("DIB_ID"));
    FHuurInstrument->SetIDField(S("DHI_ID"));
    FCardDefLL->SetIDField(S("CE_ID"));
}

TDKOInschrijfNDDataModule::~TDKOInschrijfNDDataModule() = default;

void TDKOInschrijfNDDataModule::InitConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    // A dataset added to the constructor must be added to one of these two lists as well, or it
    // has no connection when a step opens it.
    for (TQumoClientDataSet* ds :
         {FLeerlingFiche.get(), FAdres.get(), FAdresType.get(), FGezin.get(), FInuit.get(), FInuitDeel.get(),
          FVerificatie.get(), FLoopbaan.get(), FTeBetalen.get(), FBetaald.get(), FHuurInstrument.get(),
          FCardDefLL.get()})
        ds->SetConnection(connection);
    for (TQumoParamClientDataset* ds : {FAttest.get(), FReden.get(), FVrijstelling.get(), FFinancierBaarheid.get(),
                                        FToelatingVW.get(), FRedenWijziging.get(), FPlaats.get()})
        ds->SetConnection(connection);
}

// The id of a code list's default entry, or null when the list gives 0 or less. The list is opened
// at first use and stays open, so later rows reuse it. Opening can throw; the callers run this
// inside their own try blocks.
QVariant TDKOInschrijfNDDataModule::Standaard(TQumoParamClientDataset& lijst)
{
    if (!lijst.Active())
        lijst.Open();
    const qint64 id = lijst.GetDefaultID();
    return id > 0 ? QVariant(id) : QVariant();
}

// --- the commit

bool TDKOInschrijfNDDataModule::DoSubScribe(QStringList& log)
{
    // A missing pupil raises before anything is written, while the steps themselves log a failure
    // and return false. The order of the steps carries the ids forward: the pupil's id is needed
    // by the rows after it, DoCursus supplies the DIU_ID that amounts and payments hang on, and
    // old rentals are closed once the new ones are stored.
    if (!FCU)
        Qumoutils::RaiseClientError(S("Interne fout: geen leerling om in te schrijven"));
    // 1.
    if (!DoLeerling(log))
        return false;
    // 2.
    if (FCU->BroerZusID() > 0 && FOnBroerZus && !DoBroerZussen(log))
        return false;
    // 3. Its result does not stop the commit.
    UpdateGezin(log);
    // 4. - 7.
    if (!DoCursus(log) || !DoTeBetalen(log) || !DoBetalingen(log) || !DoHuurinstrumenten(log))
        return false;
    // 8.
    if (!ZetDatumIngeleverd(log))
        return false;
    log << QString() << S("Klaar.") << QString();
    return true;
}

// --- step 1, the pupil

bool TDKOInschrijfNDDataModule::DoLeerling(QStringList& log)
{
    // There are three cases. An id of 0 or less adds a record, a known pupil is edited when FUEx
    // is set, and otherwise nothing is written, neither address nor photo. FNewLeerling turns true
    // only after the whole first case has succeeded, so a failed or later run does not keep an old
    // true.
    FNewLeerling = false;
    TQumoClientDataSet& fiche = *FLeerlingFiche;
    if (FCU->ID() <= 0) {
        log << S("Fiche toevoegen voor nieuwe Leerling:");
        try {
            // Opened with -1 to get the set and its fields for the append, not an existing pupil.
            Heropen(fiche, "LL_ID", -1);
            fiche.Append();
            FillLeerling(log);
            fiche.Post();
            // The new id can be read after Post. It must be in FCU before the next two calls,
            // because SchrijfAdres uses it as key and BewaarPasfoto puts it in the file name.
            FCU->SetID(fiche.FieldByName(S("LL_ID"))->AsInteger());
            SchrijfAdres();
            BewaarPasfoto(log);
            log << S("Succes.");
            FNewLeerling = true;
        } catch (const std::exception& e) {
            Herstel(fiche);
            log << S("Mislukt: ") + Melding(e);
            return false;
        }
    } else if (FUEx) {
        log << S("Gegevens bestaande Leerling aanpassen.");
        try {
            Heropen(fiche, "LL_ID", FCU->ID());
            // Edit needs a current row. The raise lands in the catch below, so an unknown id is
            // logged as a failed step.
            if (fiche.IsEmpty())
                Qumoutils::RaiseClientError(S("Geen gegevens beschikbaar voor Leerling met ID : %d"), {FCU->ID()});
            fiche.Edit();
            FillLeerling(log);
            fiche.Post();
            SchrijfAdres();
            BewaarPasfoto(log);
            log << S("Succes.");
        } catch (const std::exception& e) {
            Herstel(fiche);
            log << S("Mislukt: ") + Melding(e);
            return false;
        }
    } else {
        log << S("Leerling bestaat reeds, gegevens worden niet aangepast.");
    }
    log << QString();
    return true;
}

// Copies the pupil into the current row, which the caller has put in insert or edit state and
// posts afterwards. Only the log is touched besides the row.
void TDKOInschrijfNDDataModule::FillLeerling(QStringList& log)
{
    TQumoClientDataSet& f = *FLeerlingFiche;
    const TDKOLeerling& ll = *FCU;
    Zet(f, "LL_VOORNAAM", ll.VoorNaam());
    Zet(f, "LL_NAAM", ll.Naam());
    // Without a call name the first name is used, so the column is not left blank when a first
    // name is known.
    Zet(f, "LL_ROEPNAAM", ll.Roepnaam().isEmpty() ? ll.VoorNaam() : ll.Roepnaam());
    Zet(f, "LL_GEBOORTEDATUM", Datum(ll.GeboorteDatum()));
    Zet(f, "LL_GEBOORTEDATUMONGEKEND", Qumoutils::Boolchars(ll.GeboorteDatumOngekend()));
    TField* gemeente = f.FieldByName(S("LL_GEBOORTEGEMEENTE_FK"));
    const int gemeenteID = ll.GeboorteGemeente()->ID();
    // An id above 0 is stored as it is. With -1, a new pupil's empty column stays null, but a
    // column that already held 123 is set to 0 and a warning is logged. With 0, an empty column
    // gets 0 without a warning.
    if (gemeente->IsNull() || gemeenteID > 0) {
        gemeente->SetValue(gemeenteID >= 0 ? QVariant(gemeenteID) : QVariant());
    } else {
        gemeente->SetAsInteger(0);
        log << S("Waarschuwing: Geen geboortegemeente beschikbaar. Ongekende gemeente wordt ingevuld");
    }
    Zet(f, "LL_GESLACHT", QString(ll.Geslacht()).toUpper());
    Zet(f, "LL_NATIONALITEIT_FK", IdOfLeeg(ll.Nationaliteit()->ID()));
    Zet(f, "LL_RIJKSREGISTERNR", ll.RijksregisterNr());
    Zet(f, "LL_GSM", ll.GSM());
    Zet(f, "LL_EMAIL", ll.Email());
    Zet(f, "LL_FLAGS", ll.Flags());
    Zet(f, "LL_NUMMERPLAAT", ll.NummerPlaat());
    Zet(f, "LL_BANKREKENING", ll.BankIBAN());
    Zet(f, "LL_BANKREKENINGBIC", ll.BankBIC());
    Zet(f, "LL_BISNUMMER", ll.Bisnummer());
    Zet(f, "LL_NOODTELEFOON", ll.NoodTelefoon());
    // Without a chosen place for the emergency number, the default of the "PLAA" list is taken.
    Zet(f, "LL_NOODTELEFOONBIJ_FKP",
        ll.NoodTelefoonBij()->ID() > 0 ? QVariant(ll.NoodTelefoonBij()->ID()) : Standaard(*FPlaats));
}

// The pupil's record reads its official address beside it; the address
// itself is a row of its own.
void TDKOInschrijfNDDataModule::SchrijfAdres()
{
    // Without a street, or with a negative municipality id, nothing is written and a stored
    // address stays as it was. Id 0 does pass. The pupil must have been posted before, since the
    // address row refers to FCU->ID().
    const TDKOLeerlingAdres& adres = *FCU->Adres();
    if (adres.Straat().isEmpty() || adres.Gemeente()->ID() < 0)
        return;
    TQumoClientDataSet& a = *FAdres;
    Heropen(a, "LL_ID", FCU->ID());
    try {
        // The first address needs an address type, taken from the row FAdresType returns; without
        // one the address cannot be made and the step fails. When a row exists it is edited, its
        // type left alone, so no second address appears.
        if (a.IsEmpty()) {
            FAdresType->Close();
            FAdresType->Open();
            if (FAdresType->IsEmpty())
                Qumoutils::RaiseClientError(S("Het adrestype \"Officieel adres\" ontbreekt."));
            a.Append();
            Zet(a, "LA_LEERLING_FK", FCU->ID());
            Zet(a, "LA_TYPEADRES_FKP", FAdresType->FieldByName(S("P_ID"))->Value());
            FAdresType->Close();
        } else {
            a.Edit();
        }
        Zet(a, "LA_STRAAT", adres.Straat());
        Zet(a, "LA_STRAATNR", adres.NR());
        Zet(a, "LA_STRAATBUS", adres.Bus());
        Zet(a, "LA_GEMEENTE_FK", adres.Gemeente()->ID());
        Zet(a, "LA_TELEFOON", adres.Telefoon());
        a.Post();
    } catch (...) {
        // DoLeerling cleans up only the pupil's own set, so the address set is restored here. The
        // exception then goes on for DoLeerling to log and turn into false.
        Herstel(a);
        throw;
    }
    a.Close();
}

// A failed folder or copy does not fail the pupil's step; a failed copy is merely logged. Storing
// the name can still throw to DoLeerling. It must run after the pupil has been posted, because it
// edits that same open row again and needs the id: pupil 42 gets LL_42.jpg.
void TDKOInschrijfNDDataModule::BewaarPasfoto(QStringList& log)
{
    if (!FCU->FotoSet())
        return;
    QString map = Adminprefs::FotoMap();
    // Trailing separators go because one is added below: "fotos//" becomes "fotos". A folder of
    // separators alone ends up empty and counts as no folder.
    while (map.endsWith(u'/') || map.endsWith(u'\\'))
        map.chop(1);
    if (map.isEmpty() || !QDir().mkpath(map))
        return;
    log << S("Bewaren van pasfoto.");
    const QString naam = Sysutils::Format(S("LL_%d.jpg"), {FCU->ID()});
    const QString doel = map + u'/' + naam;
    bool gelukt = false;
    if (QFileInfo(FCU->Foto()).isFile()) {
        // When the chosen photo already is the target file, removing the target would destroy it,
        // so nothing is copied.
        if (QFileInfo(doel).absoluteFilePath() == QFileInfo(FCU->Foto()).absoluteFilePath())
            gelukt = true;
        else {
            // QFile::copy does not overwrite, so an earlier photo has to be removed first.
            QFile::remove(doel);
            gelukt = QFile::copy(FCU->Foto(), doel);
        }
    }
    if (!gelukt) {
        log << S("Fout bij het copiëren van de pasfoto!");
        return;
    }
    TQumoClientDataSet& fiche = *FLeerlingFiche;
    fiche.Edit();
    // Only the file name is stored, without the folder, which comes from the preferences.
    Zet(fiche, "LL_FOTO", naam);
    fiche.Post();
}

// --- step 2, the brother or sister

bool TDKOInschrijfNDDataModule::DoBroerZussen(QStringList& log)
{
    // The linking itself is done by the FOnBroerZus handler, which reports failure by throwing.
    // Whether it is assigned and whether there is an id above 0 is tested in DoSubScribe, not
    // again here.
    log << S("Broers/zussen leerling aanmaken.");
    try {
        FOnBroerZus(nullptr, FCU->ID(), FCU->BroerZusID());
        log << S("Succes.");
    } catch (const std::exception& e) {
        log << S("Mislukt: ") + Melding(e);
        return false;
    }
    return true;
}

// --- step 3, the parents

void TDKOInschrijfNDDataModule::UpdateGezin(QStringList& log)
{
    const TDKOLeerling& ll = *FCU;
    // The comparison and the write both walk this one list, so a parent column added here takes
    // part in both. Its value has to be a QString or an id, as gelijk knows no other kinds.
    const QList<std::pair<const char*, QVariant>> velden = {
        {"LL_VADERGSM", ll.GSMVader()},
        {"LL_MOEDERGSM", ll.GSMMoeder()},
        {"LL_VADEREMAIL", ll.EmailVader()},
        {"LL_MOEDEREMAIL", ll.EmailMoeder()},
        {"LL_VADERNAAM", ll.VaderNaam()},
        {"LL_MOEDERNAAM", ll.MoederNaam()},
        {"LL_VADERVOORNAAM", ll.VaderVoornaam()},
        {"LL_MOEDERVOORNAAM", ll.MoederVoornaam()},
        {"LL_VADERBURGERLIJKESTAAT_FKP", IdOfLeeg(ll.VBurg()->ID())},
        {"LL_MOEDERBURGERLIJKESTAAT_FKP", IdOfLeeg(ll.MBurg()->ID())},
        {"LL_VADERNATIONALITEIT_FK", IdOfLeeg(ll.VNat()->ID())},
        {"LL_MOEDERNATIONALITEIT_FK", IdOfLeeg(ll.MNat()->ID())},
        {"LL_VADERBEROEP_FKP", IdOfLeeg(ll.VBer()->ID())},
        {"LL_MOEDERBEROEP_FKP", IdOfLeeg(ll.MBer()->ID())},
    };
    TQumoClientDataSet& gezin = *FGezin;
    try {
        Heropen(gezin, "LL_ID", ll.ID());
        // Text is compared as text, so a null column equals an empty string. Ids keep null apart:
        // an id of 0 arrives as null and matches only an empty column, while 5 matches only a
        // filled column holding 5.
        const auto gelijk = [&gezin](const char* veld, const QVariant& waarde) {
            TField* f = gezin.FieldByName(S(veld));
            if (waarde.typeId() == QMetaType::QString)
                return f->AsString() == waarde.toString();
            return waarde.isNull() ? f->IsNull() : !f->IsNull() && f->AsInteger() == waarde.toInt();
        };
        // An empty result counts as different. It then reaches the raise below and is logged,
        // instead of passing for unchanged data.
        bool zelfde = !gezin.IsEmpty();
        for (const auto& [veld, waarde] : velden)
            zelfde = zelfde && gelijk(veld, waarde);
        if (zelfde)
            return;
        log << S("Gegevens ouders leerling aanpassen.");
        if (gezin.IsEmpty())
            Qumoutils::RaiseClientError(S("Geen gegevens ouders beschikbaar voor leerling met ID : %d"), {ll.ID()});
        gezin.Edit();
        for (const auto& [veld, waarde] : velden)
            Zet(gezin, veld, waarde);
        gezin.Post();
        log << S("Succes.");
    } catch (const std::exception& e) {
        Herstel(gezin);
        log << S("Mislukt: ") + Melding(e);
    }
}

// --- step 4, the enrolments

bool TDKOInschrijfNDDataModule::DoCursus(QStringList& log)
{
    TDKOInschrijvingen& inschrijvingen = *FCU->Inschrijvingen();
    // Having no enrolments is a success, so a commit of the pupil's data alone can go on.
    if (inschrijvingen.Count() == 0) {
        log << S("Geen inschrijvingsgegevens beschikbaar.");
        return true;
    }
    bool ok = true;
    // Having ok in the loop condition ends the loop at the first enrolment that fails; the ones
    // after it are not tried.
    for (int i = 0; ok && i < inschrijvingen.Count(); ++i) {
        TDKOInschrijving& ins = *inschrijvingen.GetIns(i);
        // A negative id means not stored yet. A stored enrolment gets its dates rewritten only
        // when UpdateDatums is set. The flags are tested separately, also after an insert, so one
        // enrolment can go through two writes.
        if (ins.ID() < 0)
            ok = DoInuit(ins, log);
        else if (ins.UpdateDatums())
            ok = DoUpdateInuit(ins, true, log);
        if (ok && ins.UpdateFlags())
            ok = DoUpdateInuit(ins, false, log);
        // The lines come after the enrolment because they need the id that DoInuit has just set.
        // Stored enrolments pass here too, as new options or lines may have been added to them.
        if (ok)
            ok = DoLoopbanen(ins, log);
    }
    log << (ok ? S("Inschrijvingen met succes volbracht")
               : S("Er zijn fouten opgetreden bij het aanmaken van de inschrijvingen."));
    return ok;
}

// Stores a new enrolment as two rows, the enrolment itself and its arts-school part, and brings
// both ids back into ins. On failure both sets are restored, since either may have been the one
// being written.
bool TDKOInschrijfNDDataModule::DoInuit(TDKOInschrijving& ins, QStringList& log)
{
    TQumoClientDataSet& inuit = *FInuit;
    TQumoClientDataSet& deel = *FInuitDeel;
    try {
        Heropen(inuit, "LL_ID", FCU->ID());
        inuit.Append();
        log << S("Aanmaken nieuwe inschrijving.");
        Zet(inuit, "IU_LEERLING_FK", FCU->ID());
        Zet(inuit, "IU_DATUMINSCHRIJVING", Datum(ins.Van()));
        Zet(inuit, "IU_DATUMUITSCHRIJVING", Datum(ins.Tot()));
        Zet(inuit, "IU_FLAGS", ins.flags());
        Zet(inuit, "IU_SCHOOL_FK", IdOfLeeg(ins.School()->ID()));
        Zet(inuit, "IU_DATUMAANMELDING", Adminprefs::WerkDatum());
        // An empty number is not assigned, and a number is then asked for after the enrolment has
        // been stored.
        if (!ins.StamboekNummer().isEmpty())
            Zet(inuit, "IU_STAMBOEKNUMMER", ins.StamboekNummer());
        inuit.Post();
        const int id = inuit.FieldByName(S("IU_ID"))->AsInteger();
        ins.SetID(id);
        // The arts-school part of the enrolment.
        Heropen(deel, "IU_ID", id);
        // The part may already exist once the enrolment is posted; it is then completed instead of
        // being added twice.
        if (deel.IsEmpty()) {
            deel.Append();
            Zet(deel, "DIU_INUIT_FK", id);
        } else {
            deel.Edit();
        }
        if (ins.AndereAcademie()->ID() > 0)
            Zet(deel, "DIU_ANDEREACADEMIE_FK", ins.AndereAcademie()->ID());
        Zet(deel, "DIU_OPMERKING", ins.Opmerking());
        deel.Post();
        deel.Close();
        // The DIU_ID column comes with this query, but the part row was not there yet when the
        // enrolment was posted, so the set is read again. It is keyed on the pupil and can hold
        // other enrolments, hence the search for the id.
        Heropen(inuit, "LL_ID", FCU->ID());
        if (!inuit.LocateID(id, S("IU_ID")))
            Qumoutils::RaiseClientError(S("Interne fout: Kan aangemaakte inschrijving %d niet terugvinden."), {id});
        ins.SetID(inuit.FieldByName(S("IU_ID"))->AsInteger());
        // DoTeBetalen and DoBetalingen use this id as their key, not the enrolment's own.
        ins.SetDIU_ID(inuit.FieldByName(S("DIU_ID"))->AsInteger());
    } catch (const std::exception& e) {
        Herstel(inuit);
        Herstel(deel);
        log << S("Fout: ") + Melding(e);
        return false;
    }
    // Stands outside the try because the enrolment is complete by now: a number that cannot be
    // assigned does not make it fail.
    if (ins.StamboekNummer().isEmpty() && FonGenStam)
        KenStamboeknummerToe(ins, log);
    return true;
}

// The FonGenStam handler returns no number, so the enrolment is read again to find what was
// assigned. A failure is logged and goes no further, leaving the enrolment without a number in
// memory.
void TDKOInschrijfNDDataModule::KenStamboeknummerToe(TDKOInschrijving& ins, QStringList& log)
{
    log << S("Toekennen stamboeknummer.");
    try {
        FonGenStam(nullptr, FCU, ins.ID());
        TQumoClientDataSet& inuit = *FInuit;
        Heropen(inuit, "LL_ID", FCU->ID());
        if (!inuit.LocateID(ins.ID(), S("IU_ID")))
            Qumoutils::RaiseClientError(S("Inschrijving %d niet teruggevonden"), {ins.ID()});
        const QString nummer = inuit.FieldByName(S("IU_STAMBOEKNUMMER"))->AsString();
        ins.SetStamboekNummer(nummer);
        log << Sysutils::Format(S("Toegekend stamboeknummer: %s"), {nummer});
    } catch (const std::exception& e) {
        log << Sysutils::Format(S("Fout bij het toekennen van het stamboeknummer: %s"), {Melding(e)});
    }
}

// Rewrites one group of columns of a stored enrolment: the two dates when datums is true,
// otherwise the flags. The other group keeps its stored values. An enrolment that cannot be found
// is a failure and stops the commit.
bool TDKOInschrijfNDDataModule::DoUpdateInuit(TDKOInschrijving& ins, bool datums, QStringList& log)
{
    TQumoClientDataSet& inuit = *FInuit;
    try {
        Heropen(inuit, "LL_ID", FCU->ID());
        if (!inuit.LocateID(ins.ID(), S("IU_ID"))) {
            log << Sysutils::Format(S("Inschrijving (%d) niet teruggevonden."), {ins.ID()});
            return false;
        }
        inuit.Edit();
        if (datums) {
            Zet(inuit, "IU_DATUMINSCHRIJVING", Datum(ins.Van()));
            Zet(inuit, "IU_DATUMUITSCHRIJVING", Datum(ins.Tot()));
        } else {
            Zet(inuit, "IU_FLAGS", ins.flags());
        }
        inuit.Post();
    } catch (const std::exception& e) {
        Herstel(inuit);
        log << S("Fout: ") + Melding(e);
        return false;
    }
    return true;
}

// The verification set is opened once per enrolment and stays open for all its options. DoOptie
// both searches it and appends to it, so a later option can find a record added for an earlier
// one.
bool TDKOInschrijfNDDataModule::DoLoopbanen(TDKOInschrijving& ins, QStringList& log)
{
    log << S("Aanmaken nieuwe loopbanen");
    try {
        Heropen(*FVerificatie, "IU_ID", ins.ID());
    } catch (const std::exception& e) {
        log << S("Fout in verificatierecord: ") + Melding(e);
        return false;
    }
    TDKOOpties& opties = *ins.Opties();
    for (int i = 0; i < opties.Count(); ++i) {
        TDKOOptie& optie = *opties.GetOptie(i);
        // An option without course lines is passed over and gets no verification record.
        if (optie.Loopbanen()->Count() == 0)
            continue;
        // The option must be stored before its lines, because DoLoopbaan refuses a line whose
        // option has no id above 0.
        if (optie.ID() <= 0 && !DoOptie(ins, optie, log))
            return false;
        if (!DoOptieLoopbanen(ins, optie, log))
            return false;
    }
    return true;
}

// Gives the option its verification record, found or new. If two options of one enrolment share an
// Admgroep, the first adds a record, say 70, and the second finds it and takes 70 as well. A
// record that is found is not changed, so the other values of the second option are not written.
bool TDKOInschrijfNDDataModule::DoOptie(const TDKOInschrijving& ins, TDKOOptie& optie, QStringList& log)
{
    log << Sysutils::Format(S("Toevoegen verificatie record voor %s (%s)"),
                            {optie.Admgroep()->Description(), optie.Admgroep()->Code()});
    TQumoClientDataSet& v = *FVerificatie;
    try {
        // The group's record of the enrolment serves the option too.
        if (v.Locate(S("DKV_ADMGROEP_FK"), optie.Admgroep()->ID())) {
            optie.SetID(v.FieldByName(S("DKV_ID"))->AsInteger());
            return true;
        }
        v.Append();
        Zet(v, "DKV_INUIT_FK", ins.ID());
        // Only -1 stands for no choice and brings in the list's default. Any other id, 0 included,
        // is written as it is, unlike the columns that go through IdOfLeeg.
        Zet(v, "DKV_FINANCIERBAARHEID_FKP", optie.Financierbaarheid()->ID() == -1
                                                ? Standaard(*FFinancierBaarheid)
                                                : QVariant(optie.Financierbaarheid()->ID()));
        Zet(v, "DKV_ADMGROEP_FK", optie.Admgroep()->ID());
        // The two marks are added as bits: a second option gives 1, NietOfficieel gives 2, both
        // together give 3.
        Zet(v, "DKV_FLAGS", (optie.TweedeOptie() ? 1 : 0) + (optie.NietOfficieel() ? 2 : 0));
        Zet(v, "DKV_TOELATINGSVOORWAARDE_FKP", optie.Toelatingsvoorwaarde()->ID() == -1
                                                   ? Standaard(*FToelatingVW)
                                                   : QVariant(optie.Toelatingsvoorwaarde()->ID()));
        // Both reasons for change start at the same default, and the columns for who verified and
        // when are emptied: a new record starts unverified.
        const QVariant wijziging = Standaard(*FRedenWijziging);
        Zet(v, "DKV_REDENWIJZIGING1_FKP", wijziging);
        Zet(v, "DKV_REDENWIJZIGING2_FKP", wijziging);
        for (const char* veld : {"DKV_VERIFICATIEDOOR1", "DKV_VERIFICATIEOP1", "DKV_VERIFICATIEDOOR2",
                                 "DKV_VERIFICATIEOP2"})
            Zet(v, veld, QVariant());
        // The old-decree module leaves these two columns unassigned. Under the new decree a
        // missing choice is written as null, without a default.
        if (FNieuwDecreet) {
            Zet(v, "DKV_DKOINGOPLEIDINGSAANBOD_FK", IdOfLeeg(optie.IngerichtOplAanbod()->ID()));
            Zet(v, "DKV_ONDERWIJSBEHOEFTEN_FKP", IdOfLeeg(optie.Onderwijsbehoeften()->ID()));
        }
        v.Post();
        optie.SetID(v.FieldByName(S("DKV_ID"))->AsInteger());
    } catch (const std::exception& e) {
        Herstel(v);
        log << S("Fout in verificatierecord: ") + Melding(e);
        return false;
    }
    return true;
}

// Opens the pupil's lines at the school of the enrolment and adds the option's unsaved lines to
// that set. DoLoopbaan counts on the set being open. The first line that fails ends the loop.
bool TDKOInschrijfNDDataModule::DoOptieLoopbanen(const TDKOInschrijving& ins, TDKOOptie& optie, QStringList& log)
{
    try {
        FLoopbaan->Close();
        FLoopbaan->ParamByName(S("LL_ID"))->SetAsInteger(FCU->ID());
        FLoopbaan->ParamByName(S("SC_ID"))->SetAsInteger(ins.School()->ID());
        FLoopbaan->Open();
    } catch (const std::exception& e) {
        log << S("Fout in loopbaan: ") + Melding(e);
        return false;
    }
    TDKOLoopbanen& lijnen = *optie.Loopbanen();
    for (int i = 0; i < lijnen.Count(); ++i) {
        TDKOLoopbaan& lijn = *lijnen.GetLoopbaan(i);
        // The id tests are equal for whole numbers, so the decrees differ in NietGevolgd alone: an
        // unsaved line with that mark is skipped under the new decree and written under the old
        // one. Lines with an id of 1 or more are already stored.
        const bool schrijven = FNieuwDecreet ? lijn.ID() < 1 && !lijn.NietGevolgd() : lijn.ID() <= 0;
        if (schrijven && !DoLoopbaan(lijn, log))
            return false;
    }
    return true;
}

// Appends one line to the set that DoOptieLoopbanen opened and gives the line its new id, which
// keeps it from being written again.
bool TDKOInschrijfNDDataModule::DoLoopbaan(TDKOLoopbaan& lijn, QStringList& log)
{
    const TReference& klas = *lijn.Klas();
    log << Sysutils::Format(S("Toevoegen cursus voor %s, leerkracht %s%s"),
                            {lijn.IngVak()->Description(), lijn.Leerkracht()->Description(),
                             klas.ID() > 0 ? Sysutils::Format(S(", klas %s %s"), {klas.Code(), klas.Description()})
                                           : QString()});
    TQumoClientDataSet& l = *FLoopbaan;
    try {
        // A line without an option counts as option id 0 and is refused just like one whose option
        // is not stored. The test comes before Append, so no row has been started at that point.
        const TDKOOptie* optie = lijn.DKOOptie();
        const int optieID = optie ? optie->ID() : 0;
        // Both decrees: a line must hang on a stored option enrolment.
        if (optieID <= 0)
            Qumoutils::RaiseClientError(S("Interne fout: geen verificatie ID voor loopbaan"));
        l.Append();
        Zet(l, "DKB_VAN", Datum(lijn.Van()));
        Zet(l, "DKB_TOT", Datum(lijn.Tot()));
        Zet(l, "DKB_KLAS_FK", IdOfLeeg(klas.ID()));
        Zet(l, "DKB_OFFICIEELVAK_FK", IdOfLeeg(lijn.OffVak()->ID()));
        Zet(l, "DKB_INGERICHTVAK_FK", IdOfLeeg(lijn.IngVak()->ID()));
        Zet(l, "DKB_LEERKRACHT_FK", IdOfLeeg(lijn.Leerkracht()->ID()));
        Zet(l, "DKB_VESTIGINGSPLAATS_FK", IdOfLeeg(lijn.VestigingsPlaats()->ID()));
        Zet(l, "DKB_DKOVERIFICATIE_FK", optieID);
        Zet(l, "DKB_FLAGS", lijn.Flags());
        // Without a chosen exemption the default of the "DKVV" list is stored.
        Zet(l, "DKB_VRIJSTELLING_FKP",
            lijn.Vrijstelling()->ID() > 0 ? QVariant(lijn.Vrijstelling()->ID()) : Standaard(*FVrijstelling));
        Zet(l, "DKB_REDEN", lijn.Reden());
        // Here -1 means that no maximum was given, and the column is then not assigned. A maximum
        // of 0 is a real value and is written.
        if (lijn.MaxJury() != -1)
            Zet(l, "DKB_MAXJURY", lijn.MaxJury());
        if (lijn.MaxLeraar() != -1)
            Zet(l, "DKB_MAXLERAAR", lijn.MaxLeraar());
        l.Post();
        lijn.SetID(l.FieldByName(S("DKB_ID"))->AsInteger());
    } catch (const std::exception& e) {
        Herstel(l);
        log << S("Fout in loopbaan: ") + Melding(e);
        return false;
    }
    return true;
}

// --- step 5, the amounts to pay

bool TDKOInschrijfNDDataModule::DoTeBetalen(QStringList& log)
{
    log << S("Factuurgegevens opslaan.");
    TQumoClientDataSet& t = *FTeBetalen;
    TDKOBedragen& bedragen = *FCU->Bedragen();
    for (int i = 0; i < bedragen.Count(); ++i) {
        TDKOBedrag& bedrag = *bedragen.GetBedrag(i);
        const std::optional<int> type = Dmdkoinschrijfnd::DKTType(bedrag.TypeBedrag());
        // Kinds without a DKT_TYPE are passed over before anything is opened, and their amount
        // keeps the id it had.
        if (!type)
            continue;
        const TDKOInschrijving* ins = bedrag.DKOInschrijving();
        const int diu = ins ? ins->DIU_ID() : -1;
        try {
            // Reopened for each amount, since the next one may belong to another enrolment.
            Heropen(t, "DIU_ID", diu);
        } catch (const std::exception& e) {
            log << Sysutils::Format(S("Fout bij het openen van de te betalen bedragen voor DIU_ID=%d: %s"),
                                    {diu, Melding(e)});
            return false;
        }
        try {
            const int domein = ins ? ins->Domein()->ID() : -1;
            // A negative enrolment fee of the domain (a refund) is settled by
            // this amount: it goes, and the amount is not written.
            bool verrekend = false;
            // A stored row must pass four tests: type 0, a truncated amount below zero, a filled
            // source, and that source equal to the domain of this amount's enrolment. For domain
            // 7, a fee of -25 with source 7 is deleted, while the same fee with source 8 stays.
            for (t.First(); !t.Eof(); t.Next()) {
                TField* bron = t.FieldByName(S("DKT_SOURCE_FK"));
                if (t.FieldByName(S("DKT_TYPE"))->AsInteger() == 0 &&
                    CurrencyRounding::Trunc(t.FieldByName(S("DKT_BEDRAG"))->AsCurrency()) < 0 && !bron->IsNull() &&
                    bron->AsInteger() == domein) {
                    t.Delete();
                    verrekend = true;
                    // One amount settles one refund at most. With two refunds for the same domain,
                    // the second is left for the next amount.
                    break;
                }
            }
            if (verrekend)
                continue;
            t.Append();
            Zet(t, "DKT_DKOINUIT_FK", diu);
            // Money goes through SetAsCurrency and not through Zet, so it is handed over as a
            // currency value.
            t.FieldByName(S("DKT_BEDRAG"))->SetAsCurrency(bedrag.Bedrag());
            Zet(t, "DKT_TYPE", *type);
            Zet(t, "DKT_ATTEST_FKP",
                bedrag.Attest()->ID() > 0 ? QVariant(bedrag.Attest()->ID()) : Standaard(*FAttest));
            Zet(t, "DKT_REDEN_FKP", bedrag.RedenBedragAndere()->ID() > 0 ? QVariant(bedrag.RedenBedragAndere()->ID())
                                                                         : Standaard(*FReden));
            // The domain is kept as the source because the refund search above compares on it.
            // Without a domain the column is null, and such a row is not found by that search.
            Zet(t, "DKT_SOURCE_FK", IdOfLeeg(domein));
            Zet(t, "DKT_VESTIGINGSPLAATS_FK", ins ? IdOfLeeg(ins->Vestigingsplaats()->ID()) : QVariant());
            t.Post();
            bedrag.SetID(t.FieldByName(S("DKT_ID"))->AsInteger());
        } catch (const std::exception& e) {
            Herstel(t);
            log << S("Fout bij het bewaren van het te betalen bedrag: ") + Melding(e);
            return false;
        }
    }
    return true;
}

// --- step 6, the payments

bool TDKOInschrijfNDDataModule::DoBetalingen(QStringList& log)
{
    log << S("Betalingsgegevens opslaan.");
    TQumoClientDataSet& b = *FBetaald;
    TDKOBetalingen& betalingen = *FCU->Betalingen();
    for (int i = 0; i < betalingen.Count(); ++i) {
        TDKOBetaling& betaling = *betalingen.GetBetaling(i);
        // The payment hangs on the arts-school part of the enrolment. For a new enrolment DIU_ID
        // is filled in by DoInuit, so DoCursus has to run first.
        const int diu = betaling.DKOInschrijving() ? betaling.DKOInschrijving()->DIU_ID() : -1;
        try {
            Heropen(b, "DIU_ID", diu);
        } catch (const std::exception& e) {
            log << Sysutils::Format(S("Fout bij het openen van de betalingen voor DIU_ID=%d: %s"), {diu, Melding(e)});
            return false;
        }
        try {
            b.Append();
            Zet(b, "DIB_DKOINUIT_FK", diu);
            b.FieldByName(S("DIB_BEDRAG"))->SetAsCurrency(betaling.Bedrag());
            // A count of 0 or less is stored as null, and so is an empty reference below, so
            // neither is recorded as a value.
            Zet(b, "DIB_AANTAL", betaling.Aantal() > 0 ? QVariant(betaling.Aantal()) : QVariant());
            Zet(b, "DIB_BETAALDOP", Datum(betaling.BetaaldOp()));
            Zet(b, "DIB_ONTVANGENDOOR", FUserID);
            Zet(b, "DIB_BETAALWIJZE_FKP", IdOfLeeg(betaling.Wijze()->ID()));
            Zet(b, "DIB_REFERENTIE", betaling.Referentie().isEmpty() ? QVariant() : QVariant(betaling.Referentie()));
            b.Post();
            betaling.SetID(b.FieldByName(S("DIB_ID"))->AsInteger());
        } catch (const std::exception& e) {
            Herstel(b);
            log << S("Fout bij het bewaren van de betalingen: ") + Melding(e);
            return false;
        }
    }
    return true;
}

// --- step 7, the rented instruments

void TDKOInschrijfNDDataModule::OpenHuur(int schoolID)
{
    // This set has two parameters, which Heropen cannot fill, so it has its own opener for the new
    // rentals and the replaced ones. Errors go to the caller, which logs them in its own words.
    FHuurInstrument->Close();
    FHuurInstrument->ParamByName(S("SC_ID"))->SetAsInteger(schoolID);
    FHuurInstrument->ParamByName(S("LL_ID"))->SetAsInteger(FCU->ID());
    FHuurInstrument->Open();
}

// Adds a row for each rental and edits no existing one. An earlier rental that is replaced is
// closed in the next step, by ZetDatumIngeleverd.
bool TDKOInschrijfNDDataModule::DoHuurinstrumenten(QStringList& log)
{
    log << S("Huur instrumenten opslaan.");
    TQumoClientDataSet& h = *FHuurInstrument;
    TDKOHuurInstrumenten& huur = *FCU->HuurInstrumenten();
    for (int i = 0; i < huur.Count(); ++i) {
        TDKOHuurInstrument& instrument = *huur.GetHuurInstrument(i);
        const TDKOInschrijving* ins = instrument.DKOInschrijving();
        const int school = ins ? ins->School()->ID() : -1;
        try {
            OpenHuur(school);
        } catch (const std::exception& e) {
            log << Sysutils::Format(S("Fout bij het openen van huur instrumenten voor leerling %d en school %d: %s"),
                                    {FCU->ID(), school, Melding(e)});
            return false;
        }
        try {
            h.Append();
            Zet(h, "DHI_BETAALD", Qumoutils::Boolchars(instrument.Betaald()));
            Zet(h, "DHI_DATUMINLEVERING", Datum(instrument.Datuminlevering()));
            Zet(h, "DHI_DATUMONTLENING", Datum(instrument.Datumontlening()));
            // Rentals refer to the enrolment's own id, unlike amounts and payments, which use
            // DIU_ID. A rental without an enrolment gets null here.
            Zet(h, "DHI_INUIT_FK", ins ? QVariant(ins->ID()) : QVariant());
            Zet(h, "DHI_DKOINSTRUMENT_FK", IdOfLeeg(instrument.Instrument()->ID()));
            h.FieldByName(S("DHI_HUURGELD"))->SetAsCurrency(instrument.Huurgeld());
            h.FieldByName(S("DHI_WAARBORG"))->SetAsCurrency(instrument.Waarborg());
            h.FieldByName(S("DHI_EXTRABEDRAG"))->SetAsCurrency(instrument.Extrabedrag());
            h.Post();
            instrument.SetID(h.FieldByName(S("DHI_ID"))->AsInteger());
        } catch (const std::exception& e) {
            Herstel(h);
            log << S("Fout bij het bewaren van huur instrumenten: ") + Melding(e);
            return false;
        }
    }
    return true;
}

// --- step 8, the replaced rentals

bool TDKOInschrijfNDDataModule::ZetDatumIngeleverd(QStringList& log)
{
    log << S("Datum ingeleverd instrument aanpassen.");
    TQumoClientDataSet& h = *FHuurInstrument;
    TDKOHuurInstrumenten& huur = *FCU->HuurInstrumenten();
    for (int i = 0; i < huur.Count(); ++i) {
        const TDKOHuurInstrument& instrument = *huur.GetHuurInstrument(i);
        const TDKOInschrijving* ins = instrument.DKOInschrijving();
        try {
            // The replaced rental is looked up among the pupil's rentals at the school of the new
            // one, so a rental held at another school would not be found.
            OpenHuur(ins ? ins->School()->ID() : -1);
            // An id of 0 or less means that nothing is replaced. That case, and an old rental that
            // is not found, are skipped without failing the commit.
            if (instrument.HuurinstrumentID() <= 0 || !h.LocateID(instrument.HuurinstrumentID(), S("DHI_ID")))
                continue;
            TField* ingeleverd = h.FieldByName(S("DHI_DATUMINGELEVERD"));
            // A return date that is already filled in is kept, so a rental handed in earlier does
            // not change.
            if (!ingeleverd->IsNull() && ingeleverd->AsDate().isValid())
                continue;
            const QDate ontleend = Sysutils::DateTimeToQDate(instrument.Datumontlening());
            h.Edit();
            // The old instrument counts as returned the day before the new one was lent: lent on 1
            // September gives returned on 31 August. Without a valid lending date the column stays
            // null.
            ingeleverd->SetValue(ontleend.isValid() ? QVariant(ontleend.addDays(-1)) : QVariant());
            h.Post();
        } catch (const std::exception& e) {
            Herstel(h);
            log << S("Fout bij wijzigen van datum ingeleverd instrument: ") + Melding(e);
            return false;
        }
    }
    return true;
}

// --- reading the stored enrolments

void TDKOInschrijfNDDataModule::FillInuit(TDKOInschrijvingen& lijst, int leerlingID, int schoolID, int instellingID)
{
    // Adds the pupil's stored enrolments at one school to lijst, behind what it already holds. The
    // school and institution ids are copied from the arguments and not read from the rows.
    TQumoClientDataSet& inuit = *FInuit;
    inuit.Close();
    inuit.ParamByName(S("LL_ID"))->SetAsInteger(leerlingID);
    // The query selects by pupil alone, so the school is narrowed down by a filter on the result.
    inuit.SetFilter(S("IU_SCHOOL_FK=%1").arg(schoolID));
    inuit.SetFiltered(true);
    inuit.Open();
    for (inuit.First(); !inuit.Eof(); inuit.Next()) {
        TDKOInschrijving* inschrijving = lijst.Add();
        // With its stored id DoCursus treats the enrolment as existing and does not add it again;
        // the DIU_ID lets new amounts and payments hang on it.
        inschrijving->SetID(inuit.FieldByName(S("IU_ID"))->AsInteger());
        inschrijving->SetDIU_ID(inuit.FieldByName(S("DIU_ID"))->AsInteger());
        inschrijving->SetVan(Sysutils::QDateToDateTime(inuit.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate()));
        inschrijving->SetTot(Sysutils::QDateToDateTime(inuit.FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate()));
        inschrijving->SetStamboekNummer(inuit.FieldByName(S("IU_STAMBOEKNUMMER"))->AsString());
        inschrijving->Setflags(inuit.FieldByName(S("IU_FLAGS"))->AsInteger());
        inschrijving->School()->SetID(schoolID);
        inschrijving->Instelling()->SetID(instellingID);
    }
    inuit.Close();
    // DoInuit and DoUpdateInuit share this dataset and reopen it by pupil only. A school filter
    // left behind could hide the enrolment they look for with LocateID.
    inuit.SetFiltered(false);
    inuit.SetFilter(QString());
}

// --- the card

int TDKOInschrijfNDDataModule::RegisterCard(const QString& cardID, int cardType)
{
    static_cast<void>(cardType);
    // The card is registered apart from DoSubScribe and there is no log here, so problems reach
    // the caller as exceptions.
    if (!FCU)
        Qumoutils::RaiseClientError(S("Interne fout: geen leerling om in te schrijven"));
    TQumoClientDataSet& c = *FCardDefLL;
    c.Close();
    c.ParamByName(S("CardType"))->SetAsInteger(-1);
    c.ParamByName(S("LL_ID"))->SetAsInteger(FCU->ID());
    c.Open();
    c.Append();
    try {
        Zet(c, "CE_SOURCE_FK", FCU->ID());
        Zet(c, "CE_SOURCETYPE", 1);
        Zet(c, "CE_CARDID", cardID);
        Zet(c, "CE_CARDTYPE", 1);
        c.Post();
    } catch (...) {
        // The unfinished row is dropped before the exception goes on, so the set is not left in
        // insert state.
        Herstel(c);
        throw;
    }
    // The id must be read before Close, while the posted row is still the current one.
    const int id = c.FieldByName(S("CE_ID"))->AsInteger();
    c.Close();
    return id;
}
