// The enrolment wizard's saving run: what "Uitvoeren" writes, in its fixed
// order, with every failure turned into a line of the result.

#include "Frmleerlinginschrijfwizard.h"
#include "rtl/Literal.h"

#include "Llwizardcomm.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Job numbers, given to ExecuteJob as its first argument. Each job takes its data by position, so
// a number and the list passed with it to CreateJobData belong together.
constexpr int cJobAanmaakLoopbaan = 7;
constexpr int cJobBroerZussen = 8;
constexpr int cJobInschrijvingsregister = 360;

// The card kinds and owners of the card links.
constexpr int cCardTypeEID = 0;
// Stored in CE_SOURCETYPE, and used together with the card type to look up the owner of a card.
// CE_SOURCE_FK then holds an LL_ID.
constexpr int cSourceTypeLeerling = 1;

// The enrolment flags.
constexpr int cIUPublicatieBeeldmateriaal = 0x8000;
// Goes on the main enrolment only, whereas the picture and indicator bits go on the extra
// enrolments of the run too.
constexpr int cIUMeldenBijDiscimus = 0x10000;
// These bits are combined with OR into IU_FLAGS, so each must stay a single bit of its own. The
// register record keeps its indicator under other bits, in IRI_VLAGGEN.
constexpr int cIUIndicatorLL = 0x20000;

// The flags of the career's extra fields and its first history element.
constexpr int cLBFlags = 45056;
// The history bits are added up instead of OR-ed, which works because each one is added at most
// once: 0x800 + 0x2 gives 2050.
constexpr int cHIThuisloos = 0x800;
constexpr int cHITrekkendeBevolking = 0x400;
constexpr int cHIAfsprakenkader = 0x2;

// Ties a check box to its bit in the pupil's record. The box is a pointer to member, so a table
// can be built without a form and is read with this->*Box. New and existing pupils have separate
// tables, and a bit they share must have the same value in both.
struct TFlagBox
{
    QCheckBox* TInschrijvingsWizardForm::*Box;
    // True puts the bit in LL_FLAGS2, false in LL_FLAGS. The same value may stand for different
    // things in the two fields, so this choice is part of the bit's identity.
    bool Tweede; // LL_FLAGS2
    int Bit;
};

// An invalid QVariant, used to store null in a field, for instance when no valid birth date was
// entered.
QVariant Leeg()
{
    return QVariant();
}

// Turns the "no record" values 0 and -1 into null, so that a foreign key field or job argument
// stays empty instead of pointing at a record that does not exist. 12 stays 12.
QVariant IDOfNull(int id)
{
    return id > 0 ? QVariant(id) : QVariant();
}

// The counterpart of IDOfNull: a missing or null field reads as -1. Two empty fields therefore
// compare equal, and a test on > 0 is enough to see whether something was chosen.
int IDOf(TField* field)
{
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

} // namespace

// --- supporting operations ----------------------------------------------------------

void TInschrijvingsWizardForm::Log(const QString& text)
{
    // The run holds the main thread, so the line becomes visible only when events are handled
    // here. User input is kept out: a click during the run cannot start a second action halfway
    // through the writing.
    Overzicht->appendPlainText(text);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TInschrijvingsWizardForm::ClearLog()
{
    Overzicht->clear();
}

// Looks up the ID of a code within a parameter type and keeps it in the caller's cache, so a
// repeated default costs one query. The cache must belong to one type and code; a caller that uses
// it for several codes has to reset it first.
int TInschrijvingsWizardForm::SearchParameter(const QString& type, const QString& code, int& cache)
{
    if (cache <= 0) {
        TQumoParamClientDataset parameters(type, GetConnection());
        const qint64 id = parameters.IDFromCode(code);
        // A code that is not found gives 0. Because 0 also counts as "not looked up yet", the next
        // call searches again and finds a code that was added in the meantime.
        cache = id > 0 ? int(id) : 0;
    }
    return cache;
}

// Fills a field only while it is null, so it has to run after ApplyDefs and after the chosen
// values; run earlier, its value would count as one set before.
void TInschrijvingsWizardForm::MaybeSetParam(TField* field, const QString& type, const QString& code, int& cache)
{
    // A default of the user's list or a value set before wins.
    if (field->IsNull())
        field->SetAsInteger(SearchParameter(type, code, cache));
}

// Applies the user's defaults, one "FIELD=value" per entry, to the record being edited. Callers do
// this directly after Insert or Edit, so that the values they set afterwards overwrite the
// defaults.
void TInschrijvingsWizardForm::ApplyDefs(TDataSet& dataSet, const QStringList& defs)
{
    for (const QString& regel : defs) {
        const int is = regel.indexOf(QLatin1Char('='));
        // Entries without a name or without an equals sign are passed over. Only the first equals
        // sign splits, so "X=a=b" gives field X the text "a=b".
        if (is <= 0)
            continue;
        const QString waarde = regel.mid(is + 1);
        // The NONE marker leaves the field as it is, while the NULL marker below empties it.
        if (waarde == QLatin1String("-<NONE>-"))
            continue;
        // FindField gives null for an unknown name, so a default for a field that this data set
        // does not have is ignored instead of stopping the run.
        TField* field = dataSet.FindField(regel.left(is).trimmed());
        if (field == nullptr)
            continue;
        if (waarde == QLatin1String("-<NULL>-"))
            field->Clear();
        else
            field->SetAsString(waarde);
    }
}

// Compares without regard to case: an e-mail address that differs only in capitals counts as
// unchanged. A missing field or a closed data set also counts as unchanged, so nothing is written
// on that ground.
bool TInschrijvingsWizardForm::StringFieldChanged(TField* field, const QString& text)
{
    if (field == nullptr || !field->DataSet()->Active())
        return false;
    return field->AsString().compare(text, Qt::CaseInsensitive) != 0;
}

int TInschrijvingsWizardForm::GetCarriere() const
{
    // The value follows from the kind of enrolment chosen on the form and is stored in IU_CARRIERE
    // for every enrolment that AanmakenInschr makes.
    return GetCarriere(TypeInschrijving());
}

int TInschrijvingsWizardForm::GetVoorrangstype(const QString& tekst)
{
    // The nine names are searched in order.
    for (int i = 0; i < 9; ++i)
        if (tekst == Admtypes::StringsVoorrangsgroep[i])
            return i;
    // One past the last index: a text that matches none of the names is stored as 9 and not as an
    // error.
    return 9;
}

// --- the run --------------------------------------------------------------------------

QString TInschrijvingsWizardForm::AanmakenInschrijving()
{
    // Works by its lifetime: it lasts until the function returns, also when a step throws.
    TCursorGuard cursor;
    ClearLog();
    Log(S("Start verwerken inschrijving."));
    // Errors collects the failures of one run and is returned at the end; without this a second
    // attempt would show the old lines again.
    Errors.clear();
    // Two kinds of failure meet here. Most steps catch their own exception, add a line to Errors
    // and let the run go on. What they let through, such as a pupil that could not be inserted,
    // ends in the catch below and skips all the steps after it.
    try {
        // With a fixed pupil only his e-mail and mobile number are brought up to date; family,
        // addresses, brothers and sisters and the identity card are left alone.
        if (FFixedLL) {
            MaybeUpdateEmailGSM();
        } else {
            // A positive LLID means an existing pupil. For a new one AanmakenLeerling sets LLID,
            // and everything after it depends on that: family, addresses, card, register and
            // enrolments are all opened or stored under it.
            if (LLID > 0) {
                AanmakenPasfoto(LLID, true);
                UpdateLeerling();
            } else {
                AanmakenLeerling();
            }
            // Comes before the addresses, because AanmakenAdres reuses the family record opened
            // here to store the address keys.
            VerbeterGezin();
            if (LLBroerZusID > 0)
                AanmakenBroerZussen();
            DoAdressen();
            if (FDoCardID && !FEIDKaartnummer.isEmpty())
                AanmakenIDCard();
        }
        // May fill FIRInfo from an existing registration, which decides the next test. Without
        // this search a pupil who is already registered could be registered a second time by
        // AanmakenIR.
        MaybeGetIRInfo();
        if (HeeftIRInfo()) {
            CheckGerealiseerd();
        } else if (fGebruiktInschrijvingsregister && RBInschrijving->isChecked()) {
            // The order matters: AanmakenIR stores the new key in FIRInschrID, and that key is
            // what the status is asked for.
            AanmakenIR(inschr, lb);
            FGerealiseerd = StatusGerealiseerd(FIRInschrID);
        } else {
            FGerealiseerd = true;
        }
        // When only the register is wanted, the run stops here: no enrolments and no careers.
        if (!FAlleenInschrRegister) {
            if (FGerealiseerd) {
                // The enrolment goes before the career, since PutIDinLoopbanen puts the new
                // enrolment's ID in lb.inuit and the career job sends it along.
                AanmakenInschr(inschr, true);
                if (!FHBO5)
                    AanmakenLoopbaan(lb, GetExtraFields(), GetHistFields());
            }
            // Deals with the enrolments around the main one: one or two extra ones are added, or
            // the begin or end date of an existing one is moved. This has to be done before lb1
            // and lb2 are made, because it can still fill in their enrolment ID.
            switch (todo) {
            case tdInschr1:
                AanmakenInschr(Inschr1, false);
                break;
            case tdInschr2:
                AanmakenInschr(Inschr1, false);
                AanmakenInschr(inschr2, false);
                break;
            case tdUpdVan:
                UpdateInschrVan();
                break;
            case tdUpdTot:
                UpdateInschrTot();
                break;
            case tdNiets:
                break;
            }
            if (!FHBO5) {
                // Only the main career carries the extra and history fields; these two get empty
                // texts. AanmakenLoopbaan skips each of them unless it is marked correct, so no
                // test is needed here.
                AanmakenLoopbaan(lb2, QString(), QString());
                AanmakenLoopbaan(lb1, QString(), QString());
            }
        }
    } catch (const Exception& e) {
        Errors << S("Fout bij het uitvoeren van de wizard : %1").arg(e.Message());
    }
    // The pupil's screens open on his enrolment in the chosen school.
    try {
        // Runs after a failed run too, as long as there is a pupil. The data set is opened again
        // because the update steps close it. A failure here is dropped: the data has been written
        // and only the position on the screen is lost.
        if (LLID > 0) {
            OpenOpLeerling(CDSInschrijfInsert);
            CDSInschrijfInsert->Locate(S("IU_SCHOOL_FK"), inschr.school);
        }
    } catch (const Exception&) {
    }
    return Errors.join(S("\r\n"));
}

// --- the pupil ------------------------------------------------------------------------

void TInschrijvingsWizardForm::OpenOpLeerling(TQumoClientDataSet* dataSet)
{
    // The parameter takes effect at the next opening, so the data set is closed first and the rows
    // of an earlier pupil are gone. An edit that still has to be saved must be posted or cancelled
    // before this call.
    dataSet->Close();
    dataSet->ParamByName(S("LL_ID"))->SetValue(LLID);
    dataSet->Open();
}

// Builds the record in layers: the user's defaults, then the form's values over them, then a
// parameter code for what is still null. Unlike UpdateLeerling it throws its failure on, because
// without an LLID the rest of the run has nothing to attach to.
void TInschrijvingsWizardForm::AanmakenLeerling()
{
    Log(S("Aanmaken leerling fiche."));
    OpenOpLeerling(CDSLeerlingInsert);
    TDataSet& ll = *CDSLeerlingInsert;
    try {
        ll.Insert();
        ApplyDefs(ll, FLLDefs);
        // Writes whatever it is given, null included, so it can replace a default by nothing.
        // Fields where the default has to survive an empty choice are tested before it is called.
        const auto zet = [&ll](const char* veld, const QVariant& waarde) { ll.FieldByName(S(veld))->SetValue(waarde); };
        zet("LL_NAAM", ENaam->text());
        zet("LL_VOORNAAM", EVoornaam->text());
        zet("LL_VOORNAAM2", EAndereVoornamen->text());
        // Without a first name the nickname is not written, so a default from the user's list
        // keeps its place.
        if (!CBGeenVoornaam->isChecked())
            zet("LL_ROEPNAAM", EVoornaam->text());
        zet("LL_GEBOORTEDATUM", EGeboortedatum->Date().isValid() ? QVariant(EGeboortedatum->Date()) : Leeg());
        zet("LL_GSM", ELL_GSM->text());
        zet("LL_EMAIL", ELL_Email->text());
        zet("LL_GEBOORTEDATUMONGEKEND", Qumoutils::Boolchars(CBGeboortedatumOngekend->isChecked()));
        zet("LL_RIJKSREGISTERNR", ERijksregisternummer->text());
        zet("LL_GESLACHT", EGeslacht->currentText());
        // A chosen language wins, then a default from the user's list, and only then the code "?".
        // The same holds for the home language.
        const int moedertaal = IDOf(FData->FieldByName(S("Moedertaal")));
        const int thuistaal = IDOf(FData->FieldByName(S("Thuistaal")));
        if (moedertaal > 0)
            zet("LL_MOEDERTAAL_FKP", moedertaal);
        else
            MaybeSetParam(ll.FieldByName(S("LL_MOEDERTAAL_FKP")), S("MOET"), S("?"), ParmMOEDERTAAL);
        if (thuistaal > 0)
            zet("LL_THUISTAAL_FKP", thuistaal);
        else
            MaybeSetParam(ll.FieldByName(S("LL_THUISTAAL_FKP")), S("MOET"), S("?"), ParmTHUISTAAL);
        MaybeSetParam(ll.FieldByName(S("LL_BURGERLIJKESTAAT_FKP")), S("BURG"), S("?"), ParmBURGERLIJKESTAND);
        MaybeSetParam(ll.FieldByName(S("LL_NOODTELEFOONBIJ_FKP")), S("PLAA"), S("?"), ParmNOODTELEFOONBIJ);
        MaybeSetParam(ll.FieldByName(S("LL_HERKOMST_FKP")), S("ETNH"), S("0001"), ParmHERKOMST);
        MaybeSetParam(ll.FieldByName(S("LL_LEVENSBESCHOUWING_FKP")), S("LVBS"), S("?"), ParmLEVENSBESCHOUWING);
        zet("LL_GEBOORTEGEMEENTE_FK", FData->FieldByName(S("GebGemeente"))->Value());
        zet("LL_NATIONALITEIT_FK", FData->FieldByName(S("Nationaliteit_FK"))->Value());
        const TFlagBox vlaggen[] = {
            {&TInschrijvingsWizardForm::CBSMSOntvanger, false, 0x80000},
            {&TInschrijvingsWizardForm::CBVaderSMSOntvanger, false, 0x100000},
            {&TInschrijvingsWizardForm::CBMoederSMSOntvanger, false, 0x200000},
            {&TInschrijvingsWizardForm::CBEmailontvanger, false, 0x1000000},
            {&TInschrijvingsWizardForm::CBVaderEmailontvanger, false, 0x2000000},
            {&TInschrijvingsWizardForm::CBMoederEmailOntvanger, false, 0x4000000},
            {&TInschrijvingsWizardForm::CBVoogdEmailOntvanger, false, 0x8000000},
            {&TInschrijvingsWizardForm::CBElektronischeFactuur, false, 0x10000000},
            {&TInschrijvingsWizardForm::CBVoogdSMSOntvanger, true, 0x8},
            {&TInschrijvingsWizardForm::CBGeenVoornaam, true, 0x10},
            {&TInschrijvingsWizardForm::CBCoOuderschap, true, 0x20},
        };
        // Starts from zero, so all flags come from the boxes and a default for these fields is
        // overwritten. With CBSMSOntvanger and CBVoogdSMSOntvanger ticked, LL_FLAGS becomes
        // 0x80000 and LL_FLAGS2 becomes 0x8.
        int flags = 0, flags2 = 0;
        for (const TFlagBox& v : vlaggen)
            if ((this->*v.Box)->isChecked())
                (v.Tweede ? flags2 : flags) |= v.Bit;
        zet("LL_FLAGS", flags);
        zet("LL_FLAGS2", flags2);
        ll.Post();
        // The key is read after the Post and kept in LLID; the photo on the next line and all
        // later steps need it.
        LLID = ll.FieldByName(S("LL_ID"))->AsInteger();
        AanmakenPasfoto(LLID, false);
        if (!ll.FieldByName(S("LL_FOTO"))->AsString().isEmpty())
            CopyFotoNaarKast();
    } catch (const Exception&) {
        // Only a record still being edited is cancelled. If the photo fails after the Post, the
        // pupil stays saved and LLID stays set, but the exception still ends the main part of the
        // run.
        if (ll.State() == dsInsert || ll.State() == dsEdit)
            ll.Cancel();
        throw;
    }
}

// Writes an existing pupil only when something differs, so an unchanged one is not edited or
// posted. A failure is reported and the run continues, since LLID is already known.
void TInschrijvingsWizardForm::UpdateLeerling()
{
    OpenOpLeerling(CDSLeerlingInsert);
    TDataSet& ll = *CDSLeerlingInsert;
    if (ll.IsEmpty())
        return;
    // The nine boxes an existing pupil takes over.
    const TFlagBox vlaggen[] = {
        {&TInschrijvingsWizardForm::CBElektronischeFactuur, false, 0x10000000},
        {&TInschrijvingsWizardForm::CBVaderEmailontvanger, false, 0x2000000},
        {&TInschrijvingsWizardForm::CBVaderSMSOntvanger, false, 0x100000},
        {&TInschrijvingsWizardForm::CBMoederEmailOntvanger, false, 0x4000000},
        {&TInschrijvingsWizardForm::CBMoederSMSOntvanger, false, 0x200000},
        {&TInschrijvingsWizardForm::CBVoogdEmailOntvanger, false, 0x8000000},
        {&TInschrijvingsWizardForm::CBVoogdSMSOntvanger, true, 0x8},
        {&TInschrijvingsWizardForm::CBSMSOntvanger, false, 0x80000},
        {&TInschrijvingsWizardForm::CBCoOuderschap, true, 0x20},
    };
    // Compares one box with its stored bit. With 0x180000 stored and CBSMSOntvanger off, bit
    // 0x80000 differs and the record must be written; a box that is on would match.
    const auto bitVerschilt = [&ll, this](const TFlagBox& v) {
        const int flags = ll.FieldByName(S(v.Tweede ? "LL_FLAGS2" : "LL_FLAGS"))->AsInteger();
        return ((flags & v.Bit) != 0) != (this->*v.Box)->isChecked();
    };
    // Read once and used twice: for the comparison, where -1 equals an empty field, and for the
    // writing below.
    const int moedertaal = IDOf(FData->FieldByName(S("Moedertaal")));
    const int thuistaal = IDOf(FData->FieldByName(S("Thuistaal")));
    bool anders = StringFieldChanged(ll.FieldByName(S("LL_EMAIL")), ELL_Email->text())
                  || StringFieldChanged(ll.FieldByName(S("LL_GSM")), ELL_GSM->text())
                  || IDOf(ll.FieldByName(S("LL_MOEDERTAAL_FKP"))) != moedertaal
                  || IDOf(ll.FieldByName(S("LL_THUISTAAL_FKP"))) != thuistaal;
    for (const TFlagBox& v : vlaggen)
        anders = anders || bitVerschilt(v);
    if (!anders)
        return;
    try {
        ll.Edit();
        ll.FieldByName(S("LL_GSM"))->SetAsString(ELL_GSM->text());
        ll.FieldByName(S("LL_EMAIL"))->SetAsString(ELL_Email->text());
        // A language that is not chosen empties the stored one; there is no fallback to the code
        // "?" as there is for a new pupil.
        ll.FieldByName(S("LL_MOEDERTAAL_FKP"))->SetValue(IDOfNull(moedertaal));
        ll.FieldByName(S("LL_THUISTAAL_FKP"))->SetValue(IDOfNull(thuistaal));
        // Begins with the stored values, because the table lacks two boxes of the new pupil,
        // CBEmailontvanger and CBGeenVoornaam. Their bits, and those that belong to no box here,
        // must come through unchanged.
        int flags = ll.FieldByName(S("LL_FLAGS"))->AsInteger();
        int flags2 = ll.FieldByName(S("LL_FLAGS2"))->AsInteger();
        for (const TFlagBox& v : vlaggen) {
            int& doel = v.Tweede ? flags2 : flags;
            // Sets or clears this one bit. From 0x180000 with CBSMSOntvanger off, 0x100000
            // remains.
            doel = (this->*v.Box)->isChecked() ? (doel | v.Bit) : (doel & ~v.Bit);
        }
        ll.FieldByName(S("LL_FLAGS"))->SetAsInteger(flags);
        ll.FieldByName(S("LL_FLAGS2"))->SetAsInteger(flags2);
        ll.Post();
    } catch (const Exception& e) {
        Errors << S("Fout bij aanpassen leerling: ") + e.Message();
        if (ll.State() == dsEdit)
            ll.Cancel();
    }
}

// The small variant for a fixed pupil. It compares exactly, so a change in capitals alone is
// written here, although UpdateLeerling would ignore it.
void TInschrijvingsWizardForm::MaybeUpdateEmailGSM()
{
    // An open record is reused; only a closed or empty data set is read again for LLID.
    if (!CDSLeerlingInsert->Active() || CDSLeerlingInsert->IsEmpty()) {
        OpenOpLeerling(CDSLeerlingInsert);
    }
    TDataSet& ll = *CDSLeerlingInsert;
    if (ll.IsEmpty())
        return;
    if (ll.FieldByName(S("LL_EMAIL"))->AsString() == ELL_Email->text()
        && ll.FieldByName(S("LL_GSM"))->AsString() == ELL_GSM->text())
        return;
    try {
        ll.Edit();
        ll.FieldByName(S("LL_EMAIL"))->SetAsString(ELL_Email->text());
        ll.FieldByName(S("LL_GSM"))->SetAsString(ELL_GSM->text());
        ll.Post();
    } catch (const Exception& e) {
        Errors << S("Fout bij aanpassen leerling: ") + e.Message();
        if (ll.State() == dsEdit)
            ll.Cancel();
    }
}

// --- the family -------------------------------------------------------------------------

void TInschrijvingsWizardForm::VerbeterGezin()
{
    TDataSet& g = *CDSGezinInsert;
    try {
        OpenOpLeerling(CDSGezinInsert);
        if (g.IsEmpty())
            return;
        g.Edit();
        // Defaults are meant for a family that is not known yet. With known family data they are
        // left out, so they cannot replace stored values in fields that the steps below do not
        // write.
        if (!FHaveGezinData)
            ApplyDefs(g, FGezinDefs);
        const std::pair<const char*, QLineEdit*> velden[] = {
            {"LL_VADERNAAM", EVaderNaam},
            {"LL_MOEDERNAAM", EMoederNaam},
            {"LL_VOOGDNAAM", EVoogdNaam},
            {"LL_VADERVOORNAAM", EVaderVoornaam},
            {"LL_MOEDERVOORNAAM", EMoederVoornaam},
            {"LL_VOOGDVOORNAAM", EVoogdVoornaam},
            {"LL_VADEREMAIL", EVaderEmail},
            {"LL_MOEDEREMAIL", EMoederEmail},
            {"LL_VOOGDEMAIL", EVoogdEmail},
            {"LL_VADERGSM", EVaderGSM},
            {"LL_MOEDERGSM", EMoederGSM},
            {"LL_VOOGDGSM", EVoogdGSM},
            {"LL_RIJKSREGISTERNRVADER", EVaderRijksregisternummer},
            {"LL_RIJKSREGISTERNRMOEDER", EMoederRijksregisternummer},
            {"LL_RIJKSREGISTERNRVOOGD", EVoogdRijksregisternummer},
            {"LL_RIJKSREGISTERNRLASTENDRAGER", ELastendragerRijksregisternummer},
            {"LL_LASTENDRAGER", ELastendragerNaam},
            {"LL_LASTENDRAGERVOORNAAM", ELastendragerVoornaam},
        };
        // Empty boxes are written as well, so clearing a name or number on the form also clears it
        // in the record.
        for (const auto& [veld, edit] : velden)
            g.FieldByName(S(veld))->SetAsString(edit->text());
        // An empty box means no percentage and becomes null, not an empty text in a numeric value.
        const QString percentage = ECoOuderschap->text().trimmed();
        if (percentage.isEmpty())
            g.FieldByName(S("LL_COOUDERSCHAPPERCENTAGE"))->Clear();
        else
            g.FieldByName(S("LL_COOUDERSCHAPPERCENTAGE"))->SetAsString(percentage);
        // A type that is not chosen leaves the stored or default one in place, and only an empty
        // field gets the code "?".
        const int type = IDOf(FData->FieldByName(S("LastendragerType")));
        if (type > 0)
            g.FieldByName(S("LL_LASTENDRAGERTYPE_FKP"))->SetAsInteger(type);
        else
            MaybeSetParam(g.FieldByName(S("LL_LASTENDRAGERTYPE_FKP")), S("LDTP"), S("?"), ParmLDTP);
        if (FHaveGezinData) {
            // The values stored with the family win over the typed ones.
            const std::pair<const char*, int> ids[] = {
                {"LL_MOEDERBURGERLIJKESTAAT_FKP", FGezinData.MoederBurgerlijkeStaat},
                {"LL_VADERBURGERLIJKESTAAT_FKP", FGezinData.VaderBurgerlijkeStaat},
                {"LL_OUDER1RELATIE_FKP", int(LEOuder1Relatie->GetLookupID())},
                {"LL_OUDER2RELATIE_FKP", int(LEOuder2Relatie->GetLookupID())},
                {"LL_MOEDERNATIONALITEIT_FK", FGezinData.MoederNationaliteit},
                {"LL_VADERNATIONALITEIT_FK", FGezinData.VaderNationaliteit},
                {"LL_MOEDERBEROEP_FKP", FGezinData.MoederBeroep},
                {"LL_VADERBEROEP_FKP", FGezinData.VaderBeroep},
                {"LL_MOEDEROPLEIDING_FKP", FGezinData.MoederOpleiding},
                {"LL_REKENINGHOUDER_FKP", FGezinData.Rekeninghouder},
            };
            // Here -1 stands for "not known" and leaves the field as it is. The two relations come
            // from the lookup boxes, the other keys from the family data.
            for (const auto& [veld, id] : ids)
                if (id != -1)
                    g.FieldByName(S(veld))->SetAsInteger(id);
            const std::pair<const char*, QString> teksten[] = {
                {"LL_EENOUDERGEZIN", FGezinData.EenOuderGezin},
                {"LL_KINDPERSONEELSLID", FGezinData.KindPersoneelslid},
                {"LL_VERVANGINGSINKOMEN", FGezinData.Vervangingsinkomen},
                {"LL_PARTICIPATIERAAD", FGezinData.Participatieraad},
                {"LL_BANKREKENING", FGezinData.Bankrekening},
                {"LL_LASTENDRAGER", FGezinData.Lastendrager},
                {"LL_LASTENDRAGERVOORNAAM", FGezinData.LastendragerVoornaam},
                {"LL_RIJKSREGISTERNRVADER", FGezinData.RRVader},
                {"LL_RIJKSREGISTERNRMOEDER", FGezinData.RRMoeder},
                {"LL_RIJKSREGISTERNRVOOGD", FGezinData.RRVoogd},
                {"LL_RIJKSREGISTERNRLASTENDRAGER", FGezinData.RRLastendrager},
            };
            // An empty text is no information, so what was typed for that field remains. For
            // example, an empty RRVader keeps the number from EVaderRijksregisternummer, while a
            // filled one replaces it.
            for (const auto& [veld, tekst] : teksten)
                if (!tekst.isEmpty())
                    g.FieldByName(S(veld))->SetAsString(tekst);
            // Zero is a real percentage and is stored; only a negative value means that there is
            // none.
            if (FGezinData.CoOuderschapPercentage >= 0)
                g.FieldByName(S("LL_COOUDERSCHAPPERCENTAGE"))->SetAsInteger(FGezinData.CoOuderschapPercentage);
            g.FieldByName(S("LL_MOEDERGSM"))->SetAsString(EMoederGSM->text());
            g.FieldByName(S("LL_VADERGSM"))->SetAsString(EVaderGSM->text());
        }
        g.Post();
    } catch (const Exception& e) {
        Errors << S("Fout bij gezin: ") + e.Message();
        if (g.State() == dsEdit)
            g.Cancel();
    }
}

void TInschrijvingsWizardForm::AanmakenBroerZussen()
{
    Log(S("Aanmaken broer/zus gegevens."));
    try {
        // Comes before the call that passes FJobID. A failure is both shown in the log and
        // returned in the result, and the pupil remains without the link.
        CheckJobID();
        ExecuteJob(cJobBroerZussen, FJobID, CreateJobData({LLID, LLBroerZusID}));
    } catch (const Exception& e) {
        const QString regel = S("Fout bij broer/zus: ") + e.Message();
        Errors << regel;
        Log(regel);
    }
}

// --- the addresses ------------------------------------------------------------------------

void TInschrijvingsWizardForm::DoAdressen()
{
    const auto gezet = [this](const char* veld) { return IDOf(FData->FieldByName(S(veld))) > 0; };
    const auto naam = [](QLineEdit* a, QLineEdit* b) {
        return !a->text().trimmed().isEmpty() || !b->text().trimmed().isEmpty();
    };
    try {
        OpenOpLeerling(CDSAdresInsert);
        // The official address goes first, since parents without an address of their own are
        // linked to it. An own address saved afterwards puts its key over that link.
        if (!EStraat->text().isEmpty() && gezet("gemeente"))
            AanmakenAdres(1);
        // Deleting waits until the official address is done: by then a parent whose box is off may
        // already point at that one instead of the address to be removed. The list is filled in
        // CBAdresClick.
        if (!FDelAdresList.isEmpty())
            DeleteAdres();
        if (FAdresVader.Check->isChecked() && gezet("GemeenteVaderFK") && naam(EVaderNaam, EVaderVoornaam))
            AanmakenAdres(2);
        if (FAdresMoeder.Check->isChecked() && gezet("GemeenteMoederFK") && naam(EMoederNaam, EMoederVoornaam))
            AanmakenAdres(3);
        if (FAdresVoogd.Check->isChecked() && gezet("GemeenteVoogdFK") && naam(EVoogdNaam, EVoogdVoornaam))
            AanmakenAdres(4);
        // The payer has no check box; his address is saved as soon as it has a municipality and a
        // name.
        if (gezet("GemeenteLastendragerFK") && naam(ELastendragerNaam, ELastendragerVoornaam))
            AanmakenAdres(5);
    } catch (...) {
        // An exception that the steps did not handle still goes to the run, but the address data
        // set is not left open.
        CDSAdresInsert->Close();
        throw;
    }
    CDSAdresInsert->Close();
}

// Saves one address and then links the family record to it. Kind is 1 for the official address, 2
// for the father, 3 for the mother, 4 for the guardian and 5 for the payer; it is the index in
// both tables below. Requires CDSAdresInsert to be open for this pupil.
void TInschrijvingsWizardForm::AanmakenAdres(int kind)
{
    Log(S("Aanmaken adresgegevens."));
    // Position 0 is a filler so that kind can be used as index. In the second table position 1 is
    // empty too, because the official address is linked through the fields of the parents.
    static const char* const codes[] = {"", "O", "AP", "AM", "AV", "ALA"};
    static const char* const gezinVelden[] = {"", "", "LL_VADERADRES_FK", "LL_MOEDERADRES_FK", "LL_VOOGDADRES_FK",
                                              "LL_LASTENDRAGERADRES_FK"};
    TDataSet& a = *CDSAdresInsert;
    int laID = -1;
    try {
        // One cache serves all five types. Without this reset the second address of a run would
        // get the type of the first.
        ParmAdres = -1;
        const int type = SearchParameter(S("TPAD"), S(codes[kind]), ParmAdres);
        bool gevonden = false;
        // For the official address the type alone finds the row.
        if (kind == 1) {
            gevonden = a.Locate(S("LA_TYPEADRES_FKP"), type);
        } else {
            // For the others, both the type and the key stored with the family must match. If the
            // father still points at the official address, say 12, then no row has type "AP" with
            // ID 12 and a new address is made; the official one is not overwritten.
            const int bestaand = CDSGezin->Active() && !CDSGezin->IsEmpty()
                                     ? IDOf(CDSGezin->FieldByName(S(gezinVelden[kind])))
                                     : -1;
            gevonden = bestaand > 0 && a.Locate(S("LA_TYPEADRES_FKP;LA_ID"), QVariantList{type, bestaand});
        }
        if (gevonden) {
            // An existing address keeps what is not written below, such as its mailing setting;
            // defaults and fallback codes are for new rows only.
            a.Edit();
        } else {
            a.Insert();
            ApplyDefs(a, FAdresDefs);
            a.FieldByName(S("LA_LEERLING_FK"))->SetAsInteger(LLID);
            a.FieldByName(S("LA_TYPEADRES_FKP"))->SetAsInteger(type);
            // A new official address receives mail, the new ones of the others do not.
            a.FieldByName(S("LA_MAILING"))->SetAsString(kind == 1 ? S("+") : S("-"));
            MaybeSetParam(a.FieldByName(S("LA_AANSPREKING_FKP")), S("AANS"), S("?"), ParmAANSPREKING);
            MaybeSetParam(a.FieldByName(S("LA_ADRESBIJ_FKP")), S("PLAA"), S("?"), ParmADRESBIJ);
            MaybeSetParam(a.FieldByName(S("LA_TELEFOONBIJ_FKP")), S("PLAA"), S("?"), ParmTELEFOONBIJ);
        }
        const auto vul = [&a, this](QLineEdit* straat, QLineEdit* nummer, QLineEdit* bus, QLineEdit* telefoon,
                                    const char* gemeente) {
            a.FieldByName(S("LA_STRAAT"))->SetAsString(straat->text());
            a.FieldByName(S("LA_STRAATNR"))->SetAsString(nummer->text());
            a.FieldByName(S("LA_STRAATBUS"))->SetAsString(bus->text());
            a.FieldByName(S("LA_TELEFOON"))->SetAsString(telefoon->text());
            a.FieldByName(S("LA_GEMEENTE_FK"))->SetValue(FData->FieldByName(S(gemeente))->Value());
        };
        // Surname, space and first name, cut to the first 50 characters.
        const auto persoon = [](QLineEdit* naam, QLineEdit* voornaam) {
            return (naam->text().trimmed() + S(" ") + voornaam->text()).left(50);
        };
        const auto aanspreking = [&a, this](const char* veld) {
            a.FieldByName(S("LA_AANSPREKING_FKP"))->SetValue(FData->FieldByName(S(veld))->Value());
        };
        switch (kind) {
        case 1: {
            aanspreking("AansprekingLeerling");
            vul(EStraat, ENummer, EBus, ETelefoon, "gemeente");
            QString naamOpAdres = ENaamOpAdres->text();
            // An empty name box is filled from the pupil: only the surname if he has no first
            // name, otherwise surname and first name. It is cut to 50 characters like the other
            // names.
            if (naamOpAdres.isEmpty())
                naamOpAdres = CBGeenVoornaam->isChecked() ? ENaam->text() : ENaam->text() + S(" ") + EVoornaam->text();
            a.FieldByName(S("LA_NAAM"))->SetAsString(naamOpAdres.left(50));
            break;
        }
        case 2:
            aanspreking("AansprekingVader");
            vul(FAdresVader.Straat, FAdresVader.Nummer, FAdresVader.Bus, FAdresVader.Telefoon, "GemeenteVaderFK");
            a.FieldByName(S("LA_NAAM"))->SetAsString(persoon(EVaderNaam, EVaderVoornaam));
            break;
        case 3:
            aanspreking("AansprekingMoeder");
            vul(FAdresMoeder.Straat, FAdresMoeder.Nummer, FAdresMoeder.Bus, FAdresMoeder.Telefoon, "GemeenteMoederFK");
            a.FieldByName(S("LA_NAAM"))->SetAsString(persoon(EMoederNaam, EMoederVoornaam));
            break;
        // Guardian and payer have no salutation on the form, so theirs stays what the row had or
        // got at the insert.
        case 4:
            vul(FAdresVoogd.Straat, FAdresVoogd.Nummer, FAdresVoogd.Bus, FAdresVoogd.Telefoon, "GemeenteVoogdFK");
            a.FieldByName(S("LA_NAAM"))->SetAsString(persoon(EVoogdNaam, EVoogdVoornaam));
            break;
        default:
            vul(FAdresLastendrager.Straat, FAdresLastendrager.Nummer, FAdresLastendrager.Bus,
                FAdresLastendrager.Telefoon, "GemeenteLastendragerFK");
            a.FieldByName(S("LA_NAAM"))->SetAsString(persoon(ELastendragerNaam, ELastendragerVoornaam));
            break;
        }
        a.Post();
        // Read after the Post, when a new row has its key, and needed for the link below.
        laID = a.FieldByName(S("LA_ID"))->AsInteger();
    } catch (const Exception& e) {
        const QString regel = S("Fout bij adres: ") + e.Message();
        Errors << regel;
        Log(regel);
        if (a.State() == dsInsert || a.State() == dsEdit)
            a.Cancel();
        // Without a saved address there is nothing to link to, so the family record keeps its old
        // keys. The remaining addresses are still tried.
        return;
    }

    // The family record points at the address.
    TDataSet& g = *CDSGezinInsert;
    try {
        // Normally the record that VerbeterGezin left open is used; it is read again if it is
        // closed or belongs to another pupil.
        if (!CDSGezinInsert->Active() || g.FieldByName(S("LL_ID"))->AsInteger() != LLID) {
            OpenOpLeerling(CDSGezinInsert);
        }
        if (g.IsEmpty())
            return;
        if (kind == 1) {
            // A parent without an address of his own lives at the official
            // one; the guardian never does.
            const auto woontHier = [this](const TAnderAdres& adres, const char* gemeente, QLineEdit* naam,
                                          QLineEdit* voornaam, bool naamNodig) {
                // With the box off, a parent with a surname lives at the official address. With
                // the box on, he does so when DoAdressen would skip his own address: no
                // municipality, or neither name filled in. Each parent with a name thus ends up
                // linked to exactly one of the two.
                if (!adres.Check->isChecked())
                    return !naamNodig || !naam->text().trimmed().isEmpty();
                return IDOf(FData->FieldByName(S(gemeente))) <= 0
                       || (naam->text().trimmed().isEmpty() && voornaam->text().trimmed().isEmpty());
            };
            const bool moeder = woontHier(FAdresMoeder, "GemeenteMoederFK", EMoederNaam, EMoederVoornaam, true);
            const bool vader = woontHier(FAdresVader, "GemeenteVaderFK", EVaderNaam, EVaderVoornaam, true);
            // Prevents an edit and a post that would change nothing.
            if (!moeder && !vader)
                return;
            g.Edit();
            if (moeder)
                g.FieldByName(S("LL_MOEDERADRES_FK"))->SetAsInteger(laID);
            if (vader)
                g.FieldByName(S("LL_VADERADRES_FK"))->SetAsInteger(laID);
        } else {
            g.Edit();
            // Puts the key in the field that belongs to this kind, for instance LL_VOOGDADRES_FK
            // for 4, over a link to the official address if that was there.
            g.FieldByName(S(gezinVelden[kind]))->SetAsInteger(laID);
        }
        g.Post();
    } catch (const Exception& e) {
        Errors << S("Fout bij gezin: ") + e.Message();
        if (g.State() == dsEdit)
            g.Cancel();
    }
}

void TInschrijvingsWizardForm::DeleteAdres()
{
    TDataSet& a = *CDSAdresInsert;
    for (const int id : std::as_const(FDelAdresList)) {
        try {
            // An address that is not among this pupil's rows is passed over without a message.
            if (a.Locate(S("LA_ID"), id))
                a.Delete();
        } catch (const Exception& e) {
            const QString regel = S("Fout bij verwijderen adres: ") + e.Message();
            Errors << regel;
            Log(regel);
            if (a.State() == dsEdit || a.State() == dsInsert)
                a.Cancel();
            // The remaining addresses stay.
            return;
        }
    }
}

// Links the card that was read to the pupil, after checking that it belongs to nobody else. LLID
// must be known. A failure is reported and does not stop the run.
void TInschrijvingsWizardForm::AanmakenIDCard()
{
    Log(S("Aanmaken identiteitskaart gegevens."));
    TDataSet& kaart = *CDSCardDefLL;
    try {
        CDSSelectCard->Close();
        CDSSelectCard->ParamByName(S("CardType"))->SetValue(cCardTypeEID);
        CDSSelectCard->ParamByName(S("SourceType"))->SetValue(cSourceTypeLeerling);
        CDSSelectCard->ParamByName(S("CardID"))->SetValue(FEIDKaartnummer);
        CDSSelectCard->Open();
        // A card known for another pupil is reported and not linked twice.
        for (CDSSelectCard->First(); !CDSSelectCard->Eof(); CDSSelectCard->Next()) {
            // A row owned by this same pupil is no objection: the run can be repeated with the
            // same card.
            const int eigenaar = CDSSelectCard->FieldByName(S("CE_SOURCE_FK"))->AsInteger();
            if (eigenaar != LLID) {
                Errors << S("De ingelezen identiteitskaart bestaat reeds in het systeem, voor leerling met ID: ")
                              + QString::number(eigenaar);
                CDSSelectCard->Close();
                return;
            }
        }
        CDSSelectCard->Close();
        CDSCardDefLL->Close();
        CDSCardDefLL->ParamByName(S("LL_ID"))->SetValue(LLID);
        CDSCardDefLL->ParamByName(S("CardType"))->SetValue(cCardTypeEID);
        CDSCardDefLL->Open();
        // A pupil has one record for this card type here. A renewed card therefore replaces the
        // number in the existing record instead of adding a second one.
        if (kaart.IsEmpty()) {
            kaart.Insert();
            kaart.FieldByName(S("CE_CARDTYPE"))->SetAsInteger(cCardTypeEID);
            kaart.FieldByName(S("CE_SOURCE_FK"))->SetAsInteger(LLID);
            kaart.FieldByName(S("CE_SOURCETYPE"))->SetAsInteger(cSourceTypeLeerling);
        } else {
            kaart.Edit();
        }
        kaart.FieldByName(S("CE_CARDID"))->SetAsString(FEIDKaartnummer);
        kaart.Post();
    } catch (const Exception& e) {
        if (kaart.State() == dsInsert || kaart.State() == dsEdit)
            kaart.Cancel();
        Errors << S("Fout bij identiteitskaart: ") + e.Message();
    }
    // Reached after success and after a caught failure alike; the early return above comes before
    // this data set is opened.
    CDSCardDefLL->Close();
}

// --- the family page's address boxes ---------------------------------------------------

void TInschrijvingsWizardForm::ToonAdres()
{
    for (const TAnderAdres* adres : {&FAdresVader, &FAdresMoeder, &FAdresVoogd}) {
        const bool aan = adres->Check->isChecked();
        for (QWidget* w : adres->Box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w != adres->Check)
                w->setEnabled(aan);
    }
}

// Handles a click on the address box of father (2), mother (3) or guardian (4). Nothing is deleted
// here: the answer is kept in FDelAdresList and carried out by DeleteAdres during the run.
void TInschrijvingsWizardForm::CBAdresClick(int kind)
{
    struct TBox
    {
        TAnderAdres* Adres;
        const char* Code;
        const char* Veld;
        const char* Persoon;
        QWidget* Volgende;
    };
    const TBox boxen[] = {
        {&FAdresVader, "AP", "LL_VADERADRES_FK", "vader", EMoederNaam},
        {&FAdresMoeder, "AM", "LL_MOEDERADRES_FK", "moeder", ButVolgende},
        {&FAdresVoogd, "AV", "LL_VOOGDADRES_FK", "voogd", EVoogdNaam},
    };
    // Kind starts at 2, as in AanmakenAdres, so father is position 0. Other values than 2, 3 and 4
    // fall outside the table.
    const TBox& box = boxen[kind - 2];
    ToonAdres();
    // On the other pages only the enabling is updated; moving the focus or asking a question would
    // be out of place there.
    if (ActivePage() != pgAdresGezin && ActivePage() != pgLeerling)
        return;
    if (box.Adres->Check->isChecked()) {
        box.Adres->Straat->setFocus();
        return;
    }
    if (CDSAdres->Active()) {
        const int bestaand = CDSGezin->Active() && !CDSGezin->IsEmpty() ? IDOf(CDSGezin->FieldByName(S(box.Veld))) : -1;
        // The question is asked only for an address of the person's own: type, key and pupil must
        // all match. A parent linked to the official address has no row of type "AP" or "AM" under
        // that key, so that address is not offered for removal.
        if (bestaand > 0
            && CDSAdres->Locate(S("P_CODE;LA_ID;LA_LEERLING_FK"), QVariantList{S(box.Code), bestaand, LLID})) {
            const int laID = CDSAdres->FieldByName(S("LA_ID"))->AsInteger();
            if (Qumodlg::QumoQuestion(S("Moet het adres %1 van het type %2 verwijderd worden uit de adreslijst?")
                                          .arg(S(box.Persoon), S(box.Code)))
                == mrYes) {
                // Clicking the box again must not put the same address in the list twice.
                if (!FDelAdresList.contains(laID))
                    FDelAdresList << laID;
            } else {
                // Answering no takes back an earlier yes for this address.
                FDelAdresList.removeAll(laID);
            }
        }
    }
    if (box.Volgende != nullptr)
        box.Volgende->setFocus();
}

// --- enrolments -----------------------------------------------------------------------------

void TInschrijvingsWizardForm::AanmakenInschr(const TInschrijf& inschrijving, bool hoofd)
{
    Log(S("Aanmaken inschrijving van %1 tot %2.")
            .arg(QLocale().toString(inschrijving.van, QLocale::ShortFormat),
                 QLocale().toString(inschrijving.tot, QLocale::ShortFormat)));
    TDataSet& iu = *CDSInschrijfInsert;
    try {
        OpenOpLeerling(CDSInschrijfInsert);
        // The register number of an earlier enrolment in the same school.
        QVariant stamboeknummer;
        // Has to happen before the Insert, which moves the data set to the new record. With no
        // earlier enrolment in this school the variant stays invalid and the number is stored as
        // null.
        if (iu.Locate(S("IU_SCHOOL_FK"), inschrijving.school))
            stamboeknummer = iu.FieldByName(S("IU_STAMBOEKNUMMER"))->Value();
        iu.Insert();
        // The values below overwrite these defaults. Reason, situation and language are the
        // exceptions: MaybeSetParam leaves a default for them in place.
        ApplyDefs(iu, FInuitDefs);
        iu.FieldByName(S("IU_LEERLING_FK"))->SetAsInteger(LLID);
        iu.FieldByName(S("IU_SCHOOL_FK"))->SetAsInteger(inschrijving.school);
        iu.FieldByName(S("IU_STAMBOEKNUMMER"))->SetValue(stamboeknummer);
        iu.FieldByName(S("IU_DATUMINSCHRIJVING"))->SetAsDate(inschrijving.van);
        iu.FieldByName(S("IU_DATUMUITSCHRIJVING"))->SetAsDate(inschrijving.tot);
        // Cleared for every enrolment, so that a default cannot survive; only the main one gets a
        // date back further down.
        iu.FieldByName(S("IU_DATUMAANMELDING"))->Clear();
        const QDate verslag = EDatumInschrVerslag->Date();
        // The kind of report is stored only together with a valid report date.
        if (verslag.isValid()) {
            iu.FieldByName(S("IU_DATUMINSCHRIJVINGSVERSLAG"))->SetAsDate(verslag);
            iu.FieldByName(S("IU_TYPEVERSLAG_FKP"))->SetValue(IDOfNull(int(LEVerslagSoort->GetLookupID())));
        }
        // Built from zero and stored as a whole. A main enrolment with picture publication and
        // reporting on gets 0x8000 | 0x10000, which is 0x18000; as an extra enrolment it would get
        // 0x8000.
        int flags = 0;
        if (CBPublicatieBeeldmateriaal->isChecked())
            flags |= cIUPublicatieBeeldmateriaal;
        if (CBIndicatorLL->isChecked())
            flags |= cIUIndicatorLL;
        if (hoofd) {
            if (inschrijving.aanmelding.isValid())
                iu.FieldByName(S("IU_DATUMAANMELDING"))->SetValue(inschrijving.aanmelding);
            if (cbMeldenBijDisc->isChecked())
                flags |= cIUMeldenBijDiscimus;
        }
        MaybeSetParam(iu.FieldByName(S("IU_REDENUITSCHRIJVING_FKP")), S("RDUI"), S("NVT"), ParmRedenUitschrijf);
        MaybeSetParam(iu.FieldByName(S("IU_SITUATIENAUITSCHRIJVING_FKP")), S("SNUI"), S("00"), ParmSituatieNaUit);
        MaybeSetParam(iu.FieldByName(S("IU_TAALINSCHRIJVING_FKP")), S("ITRE"), S("1"), ParmTaalInschr);
        iu.FieldByName(S("IU_AFWIJKINGTOELATINGAN"))->SetAsString(S("-"));
        iu.FieldByName(S("IU_CARRIERE"))->SetAsInteger(GetCarriere());
        iu.FieldByName(S("IU_FLAGS"))->SetAsInteger(flags);
        iu.Post();
        // After the Post, because the ID comes from the saved record. Note the order of the
        // arguments: the end date stands before the begin date.
        PutIDinLoopbanen(iu.FieldByName(S("IU_ID"))->AsInteger(), inschrijving.tot, inschrijving.van);
    } catch (const Exception& e) {
        const QString regel =
            S("Fout bij Inschrijving van %1 tot %2: %3").arg(Datum(inschrijving.van), Datum(inschrijving.tot), e.Message());
        Errors << regel;
        Log(regel);
        if (iu.State() == dsInsert || iu.State() == dsEdit)
            iu.Cancel();
    }
}

// Moves the begin date of the existing enrolment Inschr1.ID and links the careers again, since
// another career may start within the new period. An enrolment that is not found is left without a
// message.
void TInschrijvingsWizardForm::UpdateInschrVan()
{
    TDataSet& iu = *CDSInschrijfInsert;
    try {
        OpenOpLeerling(CDSInschrijfInsert);
        if (iu.Locate(S("IU_ID"), Inschr1.ID)) {
            iu.Edit();
            iu.FieldByName(S("IU_DATUMINSCHRIJVING"))->SetAsDate(Inschr1.van);
            iu.Post();
            // The end date comes from the record, as only the begin date is changed here.
            PutIDinLoopbanen(Inschr1.ID, iu.FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate(), Inschr1.van);
        }
    } catch (const Exception& e) {
        Errors << S("Fout bij Update Inschrijving van %1 tot %2: %3").arg(Datum(Inschr1.van), Datum(Inschr1.tot), e.Message());
        if (iu.State() == dsEdit)
            iu.Cancel();
    }
    CDSInschrijfInsert->Close();
}

// The mirror image of UpdateInschrVan: the end date is moved and the begin date for the careers is
// taken from the record.
void TInschrijvingsWizardForm::UpdateInschrTot()
{
    TDataSet& iu = *CDSInschrijfInsert;
    try {
        OpenOpLeerling(CDSInschrijfInsert);
        if (iu.Locate(S("IU_ID"), Inschr1.ID)) {
            iu.Edit();
            iu.FieldByName(S("IU_DATUMUITSCHRIJVING"))->SetAsDate(Inschr1.tot);
            iu.Post();
            PutIDinLoopbanen(Inschr1.ID, Inschr1.tot, iu.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate());
        }
    } catch (const Exception& e) {
        Errors << S("Fout bij Update Inschrijving van %1 tot %2: %3").arg(Datum(Inschr1.van), Datum(Inschr1.tot), e.Message());
        if (iu.State() == dsEdit)
            iu.Cancel();
    }
    CDSInschrijfInsert->Close();
}

// Only the first day of a career counts, and both limits belong to the period: an enrolment from
// day 1 to day 300 takes a career that starts on day 300, but not one that starts on day 301.
// Careers not marked correct are skipped, as they will not be made.
void TInschrijvingsWizardForm::PutIDinLoopbanen(int iuID, const QDate& tot, const QDate& van)
{
    // The run makes the current enrolment first: a later one of the
    // career's period wins.
    for (TLoopbaan* loopbaan : {&lb, &lb1, &lb2})
        if (loopbaan->correct && loopbaan->van >= van && loopbaan->van <= tot)
            loopbaan->inuit = iuID;
}

// --- careers -----------------------------------------------------------------------------

void TInschrijvingsWizardForm::AddToString(const QString& naam, const QString& waarde, QString& tekst)
{
    if (waarde.isEmpty())
        return;
    if (!tekst.isEmpty())
        tekst += QLatin1Char(',');
    tekst += naam + QLatin1Char('=') + waarde;
}

QString TInschrijvingsWizardForm::GetExtraFields() const
{
    QString tekst;
    // An empty lookup gives 0 or less and becomes an empty text, which AddToString then leaves
    // out.
    const auto id = [](qint64 waarde) { return waarde > 0 ? QString::number(waarde) : QString(); };
    AddToString(S("LB_LEVENSBESCHOUWING_FKP"), id(ELevensbeschouwing->GetLookupID()), tekst);
    AddToString(S("LB_VRIJSTELLINGENVOORTAALVAKKEN"), S("'-'"), tekst);
    AddToString(S("LB_TYPEBO_FKP"), id(LETypeBO->GetLookupID()), tekst);
    if (CBAnderstaligeNieuwkomer->isChecked())
        AddToString(S("LB_ANDERSTALIGENIEUWKOMER"), S("'+'"), tekst);
    if (CBGewezenAN->isChecked())
        AddToString(S("LB_GEWEZENANDERSTALIG"), S("'+'"), tekst);
    // An expression instead of a number, so that the bits are added to those the career already
    // has. The constant is written in decimal: BIN_OR(LB_FLAGS,45056).
    AddToString(S("LB_FLAGS"), S("BIN_OR(LB_FLAGS,%1)").arg(cLBFlags), tekst);
    return tekst;
}

QString TInschrijvingsWizardForm::GetHistFields() const
{
    QString tekst;
    const auto id = [](qint64 waarde) { return waarde > 0 ? QString::number(waarde) : QString(); };
    AddToString(S("HI_VERBLIJFSREGELING_FKP"), id(LEVerblijfsregeling->GetLookupID()), tekst);
    AddToString(S("HI_RONDTREKKENDBEROEP_FKP"), id(LERondtrekkendBeroep->GetLookupID()), tekst);
    AddToString(S("HI_FINANCIERBAARHEID_FKP"), id(LEFinancierbaarheid->GetLookupID()), tekst);
    // Thuisloos with the third box gives 2048 + 2, so "HI_FLAGS=2050". With no box ticked the
    // field is left out altogether.
    int flags = 0;
    if (CBThuisloos->isChecked())
        flags += cHIThuisloos;
    if (CBTrekkendeBevolking->isChecked())
        flags += cHITrekkendeBevolking;
    if (CBAfsprkaderEnOnderstplan->isChecked())
        flags += cHIAfsprakenkader;
    if (flags != 0)
        AddToString(S("HI_FLAGS"), QString::number(flags), tekst);
    return tekst;
}

// Has a career made by a job. It must run after the enrolments, because PutIDinLoopbanen fills in
// inuit. A failure is logged and reported, and the next career is still tried.
void TInschrijvingsWizardForm::AanmakenLoopbaan(const TLoopbaan& loopbaan, const QString& extra,
                                                const QString& historiek)
{
    if (!loopbaan.correct)
        return;
    Log(S("Aanmaken loopbaan van %1 tot %2.").arg(Datum(loopbaan.van), Datum(loopbaan.tot)));
    try {
        CheckJobID();
        // The job reads its data by position, so the order is fixed and every place must be
        // filled. Unknown keys go as null through IDOfNull; extra and historiek are the lists of
        // GetExtraFields and GetHistFields, or empty.
        ExecuteJob(cJobAanmaakLoopbaan, FJobID,
                   CreateJobData({LLID, IDOfNull(loopbaan.inuit), IDOfNull(loopbaan.klas),
                                  IDOfNull(loopbaan.VakkenPakket), IDOfNull(loopbaan.admgroep), S("-"), loopbaan.van,
                                  false, extra, historiek}));
    } catch (const Exception& e) {
        const QString regel = S("Fout bij aanmaken loopbaan van %1 tot %2: %3")
                                  .arg(Datum(loopbaan.van), Datum(loopbaan.tot), e.Message());
        Errors << regel;
        Log(regel);
    }
}

// Adds an enrolment and a career in mainstream education for the same period as the main
// enrolment. It holds back, with a message, when the pupil already has one in that period or when
// the school is in the database itself. Without a chosen school or a pupil it does nothing.
void TInschrijvingsWizardForm::MaybeSchoolGewoonOnderwijs()
{
    const int school = static_cast<int>(ESchoolGewoonOnderwijs->GetLookupID());
    if (!ESchoolGewoonOnderwijs->isEnabled() || school <= 0 || LLID <= 0)
        return;
    TDataSet& iu = *CDSInschrijfInsert;
    OpenOpLeerling(CDSInschrijfInsert);
    // Two periods overlap when each begins no later than the other ends. With a main enrolment
    // from day 1 to 300, one from day 250 to 400 counts: 250 is at most 300 and 400 is at least 1.
    // Sharing a single day is enough.
    for (iu.First(); !iu.Eof(); iu.Next())
        if (iu.FieldByName(S("IU_CARRIERE"))->AsInteger() == 1
            && iu.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate() <= inschr.tot
            && iu.FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate() >= inschr.van) {
            Errors << S("Leerling is dit schooljaar reeds ingeschreven in gewoon onderwijs. Gelieve dit na te kijken.");
            return;
        }
    if (cdsInstelling->Active() && cdsInstelling->Locate(S("SC_ID"), school)) {
        Errors << S("School gewoon onderwijs zit in de databank. Inschrijving wordt niet automatisch aangemaakt.");
        return;
    }
    Log(S("Aanmaken inschrijving gewoon onderwijs van %1 tot %2.")
            .arg(QLocale().toString(inschr.van, QLocale::ShortFormat),
                 QLocale().toString(inschr.tot, QLocale::ShortFormat)));
    int iuID = -1;
    try {
        iu.Insert();
        iu.FieldByName(S("IU_LEERLING_FK"))->SetAsInteger(LLID);
        iu.FieldByName(S("IU_SCHOOL_FK"))->SetAsInteger(school);
        iu.FieldByName(S("IU_DATUMINSCHRIJVING"))->SetAsDate(inschr.van);
        iu.FieldByName(S("IU_DATUMUITSCHRIJVING"))->SetAsDate(inschr.tot);
        iu.FieldByName(S("IU_DATUMAANMELDING"))->Clear();
        // No defaults and no flags are applied here, unlike AanmakenInschr; the career value is
        // fixed at 1, the same value the check above looks for.
        iu.FieldByName(S("IU_FLAGS"))->SetAsInteger(0);
        iu.FieldByName(S("IU_CARRIERE"))->SetAsInteger(1);
        MaybeSetParam(iu.FieldByName(S("IU_REDENUITSCHRIJVING_FKP")), S("RDUI"), S("NVT"), ParmRedenUitschrijf);
        MaybeSetParam(iu.FieldByName(S("IU_SITUATIENAUITSCHRIJVING_FKP")), S("SNUI"), S("00"), ParmSituatieNaUit);
        MaybeSetParam(iu.FieldByName(S("IU_TAALINSCHRIJVING_FKP")), S("ITRE"), S("1"), ParmTaalInschr);
        iu.FieldByName(S("IU_AFWIJKINGTOELATINGAN"))->SetAsString(S("-"));
        iu.Post();
        iuID = iu.FieldByName(S("IU_ID"))->AsInteger();
    } catch (const Exception& e) {
        const QString regel = S("Fout bij inschrijving gewoon onderwijs van %1 tot %2: %3")
                                  .arg(Datum(inschr.van), Datum(inschr.tot), e.Message());
        Errors << regel;
        Log(regel);
        if (iu.State() == dsInsert || iu.State() == dsEdit)
            iu.Cancel();
        // Without the enrolment no career is made, as it would have no enrolment to belong to.
        return;
    }
    Log(S("Aanmaken loopbaan gewoon onderwijs van %1 tot %2.").arg(Datum(inschr.van), Datum(inschr.tot)));
    try {
        CheckJobID();
        // The same job and the same positions as in AanmakenLoopbaan. Class and subject package
        // are passed as null; only the administrative group is known.
        ExecuteJob(cJobAanmaakLoopbaan, FJobID,
                   CreateJobData({LLID, iuID, QVariant(), QVariant(),
                                  IDOfNull(int(EAdmgroepGewoonOnderwijs->GetLookupID())), S("-"), inschr.van, false,
                                  QString(), QString()}));
    } catch (const Exception& e) {
        const QString regel = S("Fout bij aanmaken loopbaan gewoon onderwijs van %1 tot %2: %3")
                                  .arg(Datum(inschr.van), Datum(inschr.tot), e.Message());
        Errors << regel;
        Log(regel);
    }
    // Returns to the enrolment in the chosen school, since the insert has moved the data set to
    // the other one.
    CDSInschrijfInsert->Locate(S("IU_SCHOOL_FK"), inschr.school);
}

// --- the registration register ----------------------------------------------------------

int TInschrijvingsWizardForm::GetVestigingsplaats(int klasID)
{
    if (klasID > 0) {
        CDSSelectVPPerKl->Close();
        CDSSelectVPPerKl->ParamByName(S("KL_ID"))->SetValue(klasID);
        CDSSelectVPPerKl->Open();
        const int plaats = CDSSelectVPPerKl->IsEmpty() ? -1 : IDOf(CDSSelectVPPerKl->FieldByName(S("KL_VESTIGINGSPLAATS_FK")));
        CDSSelectVPPerKl->Close();
        if (plaats > 0)
            return plaats;
    }
    if (CDSvestigingsplaats->Active() && !CDSvestigingsplaats->IsEmpty())
        return IDOf(CDSvestigingsplaats->FieldByName(S("VP_ID")));
    return -1;
}

// Looks for a registration that already exists for the group and location of the main career, and
// copies it into FIRInfo as if it had been handed to the wizard. Information that is already there
// is left untouched.
void TInschrijvingsWizardForm::MaybeGetIRInfo()
{
    if (HeeftIRInfo())
        return;
    const int plaats = GetVestigingsplaats(lb.klas);
    const int iriID = CheckBestaandeInschrijfreg(lb.admgroep, plaats);
    if (iriID <= 0)
        return;
    CDSSelectIRI->Close();
    CDSSelectIRI->ParamByName(S("IRI_ID"))->SetValue(iriID);
    CDSSelectIRI->Open();
    if (!CDSSelectIRI->IsEmpty()) {
        TDataSet& r = *CDSSelectIRI;
        // The same bits that AanmakenIR writes. A value of 0x2004, for example, gives a newcomer
        // with the indicator, but not a former newcomer.
        const int vlaggen = r.FieldByName(S("IRI_VLAGGEN"))->AsInteger();
        FIRInfo->SetIRIID(iriID);
        FIRInfo->Setaanmeldingsnnr(r.FieldByName(S("IRI_AANMELDINGSNUMMER"))->AsInteger());
        FIRInfo->SetISID(r.FieldByName(S("IRI_INSTELLING_FK"))->AsInteger());
        // The run already has its pupil: knowing him must not restart the wizard.
        const auto wijziging = FIRInfo->LLIDChanged;
        FIRInfo->LLIDChanged = nullptr;
        FIRInfo->SetLLID(IDOf(r.FieldByName(S("IRI_LEERLING_FK"))));
        FIRInfo->LLIDChanged = wijziging;
        FIRInfo->SetVoorrangsgroep(r.FieldByName(S("IRI_VOORRANGSGROEP"))->AsInteger());
        FIRInfo->SetAnderstaligeNieuwkomer((vlaggen & 0x2000) != 0);
        FIRInfo->SetGewezenAnderstaligeNieuwkomer((vlaggen & 0x4000) != 0);
        FIRInfo->SetIndicatorLL((vlaggen & 0x4) != 0);
        FIRInfo->SetAGID(IDOf(r.FieldByName(S("IRI_ADMGROEP_FK"))));
        FIRInfo->SetVPID(IDOf(r.FieldByName(S("IRI_VESTIGINGSPLAATS_FK"))));
        FIRInfo->SetKLID(IDOf(r.FieldByName(S("IRI_PEDAGOGISCHEEENHEID_FK"))));
        // A valid date with an empty QTime becomes midnight of that day in Qt.
        FIRInfo->SetBeginDatum(QDateTime(r.FieldByName(S("IRI_BEGINDATUM"))->AsDate(), QTime()));
        FIRInfo->SetDatumInschrijvingsverslag(QDateTime(r.FieldByName(S("IRI_DATUMINSCHRIJVINGSVERSLAG"))->AsDate(), QTime()));
        FIRInfo->SetTijdstip(Aanmeldmoment());
    }
    CDSSelectIRI->Close();
}

// A registration without a status row, or with an empty code, counts as realised; with a code,
// only "G" does.
bool TInschrijvingsWizardForm::StatusGerealiseerd(int iriID)
{
    CDSIRStatus->Close();
    CDSIRStatus->ParamByName(S("IRI_ID"))->SetValue(iriID);
    CDSIRStatus->Open();
    CDSIRStatus->First();
    if (CDSIRStatus->IsEmpty())
        return true;
    TField* code = CDSIRStatus->FieldByName(S("P_CODE"));
    return code->IsNull() || code->AsString().trimmed() == QLatin1String("G");
}

// Makes sure that the registration is realised, if need be through the register job. True means
// that the job was run, false that it was not needed. Both leave FGerealiseerd true, which is what
// the run looks at.
bool TInschrijvingsWizardForm::CheckGerealiseerd()
{
    int iriID = FIRInfo->IRIID();
    int isID = FIRInfo->ISID();
    QDateTime moment = FIRInfo->Tijdstip();
    // "Status gerealiseerd" for the record of an existing career: the record
    // the pupil search found, not a registration handed to the wizard.
    if (iriID <= 0 && FIRInschrID > 0) {
        // School and moment are read from that same record, as the job needs them along with the
        // key.
        iriID = FIRInschrID;
        CDSSelectIRI->Close();
        CDSSelectIRI->ParamByName(S("IRI_ID"))->SetValue(iriID);
        CDSSelectIRI->Open();
        if (!CDSSelectIRI->IsEmpty()) {
            isID = CDSSelectIRI->FieldByName(S("IRI_INSTELLING_FK"))->AsInteger();
            moment = CDSSelectIRI->FieldByName(S("IRI_INSCHRIJVINGSTIJDSTIP"))->Value().toDateTime();
        }
        CDSSelectIRI->Close();
    }
    if (iriID <= 0)
        Qumoutils::RaiseClientError(S("Er is geen inschrijving in het inschrijvingsregister gekozen."));
    FGerealiseerd = StatusGerealiseerd(iriID);
    if (FGerealiseerd)
        return false;
    // Positional data for the same job as in AanmakenIR, but called with -1 as job ID instead of
    // FJobID. A location that is not set is passed as -1.
    ExecuteJob(cJobInschrijvingsregister, -1,
               CreateJobData({isID, moment, QVariant(), 1, iriID, 13, QVariant(),
                              inschr.vestigingsplaats > 0 ? inschr.vestigingsplaats : -1}));
    // Reached only if the job did not throw. Otherwise the exception goes to the run, which then
    // makes no enrolment.
    FGerealiseerd = true;
    return true;
}

// Adds the registration to the register, keeps its key in FIRInschrID and, where needed, starts
// the register job. It does not catch its failures for good: they end the run, so that no
// enrolment follows a registration that was not saved.
void TInschrijvingsWizardForm::AanmakenIR(const TInschrijf& inschrijving, const TLoopbaan& loopbaan)
{
    TDataSet& r = *CDSIRInschrijving;
    CDSIRInschrijving->Close();
    CDSIRInschrijving->ParamByName(S("IS_ID"))->SetValue(FISID);
    // The data set is opened for this institution, one day either side of the registration moment.
    CDSIRInschrijving->ParamByName(S("van"))->SetValue(inschrijving.IRMoment.addDays(-1));
    CDSIRInschrijving->ParamByName(S("tot"))->SetValue(inschrijving.IRMoment.addDays(1));
    CDSIRInschrijving->Open();
    r.Insert();
    // Zero in the box means no number and is stored as null.
    if (EIRVolgorde->value() > 0)
        r.FieldByName(S("IRI_AANMELDINGSNUMMER"))->SetAsInteger(EIRVolgorde->value());
    else
        r.FieldByName(S("IRI_AANMELDINGSNUMMER"))->Clear();
    r.FieldByName(S("IRI_INSCHRIJVINGSTIJDSTIP"))->SetValue(inschrijving.IRMoment);
    r.FieldByName(S("IRI_ADMGROEP_FK"))->SetValue(IDOfNull(loopbaan.admgroep));
    r.FieldByName(S("IRI_INSTELLING_FK"))->SetAsInteger(FISID);
    r.FieldByName(S("IRI_LEERLING_FK"))->SetAsInteger(LLID);
    r.FieldByName(S("IRI_BEGINDATUM"))->SetAsDate(inschrijving.van);
    // The school year follows from the dates on the form; if none is found, the key stays null.
    r.FieldByName(S("IRI_SCHOOLJAAR_FK"))->SetValue(IDOfNull(Dbchecks::GetSchooljaarIDFrom(
        Dbchecks::GetIRDatumInSchooljaarFrom(EGeboortedatum->Date(), EIRDatum->Date(), DEInschrijfdatum->Date()))));
    r.FieldByName(S("IRI_VOORRANGSGROEP"))->SetAsInteger(GetVoorrangstype(CBTypeVoorrang->currentText()));
    r.FieldByName(S("IRI_VESTIGINGSPLAATS_FK"))->SetValue(IDOfNull(inschrijving.vestigingsplaats));
    int vlaggen = 0;
    // Two bits for one box, together 0xC. MaybeGetIRInfo looks only at 0x4 when it reads them
    // back.
    if (CBIndicatorLL->isChecked())
        vlaggen += 0x4 + 0x8;
    if (CBOvercapaciteit->isChecked())
        vlaggen += 0x10;
    for (int i = 0; i < CBMotivering->count() && i < 7; ++i)
        if (CBMotivering->item(i)->checkState() == Qt::Checked)
            vlaggen += i < 6 ? (1 << (i + 5)) : 0x40000;
    if (CBAnderstaligeNieuwkomer->isChecked())
        vlaggen += 0x2000;
    if (CBGewezenAN->isChecked())
        vlaggen += 0x4000;
    r.FieldByName(S("IRI_VLAGGEN"))->SetAsInteger(vlaggen);
    const QDate verslag = EDatumInschrVerslag->Date();
    if (verslag.isValid())
        r.FieldByName(S("IRI_DATUMINSCHRIJVINGSVERSLAG"))->SetAsDate(verslag);
    else
        r.FieldByName(S("IRI_DATUMINSCHRIJVINGSVERSLAG"))->Clear();
    r.FieldByName(S("IRI_ANDERSTALIGENIEUWKOMER_FKP"))->SetAsInteger(0);
    r.FieldByName(S("IRI_PEDAGOGISCHEEENHEID_FK"))->SetValue(IDOfNull(loopbaan.klas));
    // The third motivation line: excluded for a disciplinary measure.
    if (CBMotivering->count() > 2 && CBMotivering->item(2)->checkState() == Qt::Checked
        && DEDatumUitsluiting->Date().isValid())
        r.FieldByName(S("IRI_STARTUITSLUITING"))->SetAsDate(DEDatumUitsluiting->Date());
    else
        r.FieldByName(S("IRI_STARTUITSLUITING"))->Clear();
    r.FieldByName(S("IRI_TYPEBO_FKP"))->SetValue(IDOfNull(int(LETypeBO->GetLookupID())));
    try {
        r.Post();
    } catch (...) {
        // A record that could not be saved is withdrawn, so that it does not stay pending in the
        // data set, and the failure is then passed on.
        if (r.State() == dsInsert)
            r.Cancel();
        throw;
    }
    // Needed directly after the return, when the run asks for the status of this registration.
    FIRInschrID = r.FieldByName(S("IRI_ID"))->AsInteger();
    CDSIRInschrijving->Close();
    if (CDSInstellingVorig->Active())
        CDSInstellingVorig->Locate(S("IS_ID"), FISID);

    // Without manual use the job is started every time. With manual use it is started only if at
    // least one capacity row is full at that moment; the loop stops at the first. With the
    // capacities closed, manual use starts nothing.
    bool uitvoeren = !fUseManueel;
    if (!uitvoeren && CDSIRCapaciteiten->Active())
        for (CDSIRCapaciteiten->First(); !CDSIRCapaciteiten->Eof() && !uitvoeren; CDSIRCapaciteiten->Next())
            uitvoeren = IsVolzetOpMoment();
    if (!uitvoeren)
        return;
    const QVariantList data = CreateIRJobData();
    CheckJobID();
    // If this job fails, the registration itself has already been posted and stays; the exception
    // still ends the run before the enrolments.
    ExecuteJob(cJobInschrijvingsregister, FJobID, CreateJobData(data));
}
