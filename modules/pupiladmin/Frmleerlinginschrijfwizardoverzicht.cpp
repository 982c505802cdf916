// The enrolment wizard's to-do list (which enrolments to create or change,
// which careers to create), the plain-text summary of page "Aanmaken" and
// the confirmation that hands the list to saving and reports the result.

#include "Frmleerlinginschrijfwizard.h"
#include "rtl/Literal.h"

#include "Fraselectgemeente.h"
#include "Llwizardcomm.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Mifare.h"
#include "devices/Scandllinvk.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Searchcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

int IDOf(TField* field)
{
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

constexpr auto cNietGevonden = "(niet gevonden)";
constexpr auto cVijfSpaties = "     ";

bool Volledig(const TInschrijf& inschrijving)
{
    return inschrijving.school >= 0 && inschrijving.van.isValid() && inschrijving.tot.isValid();
}

} // namespace

QString TInschrijvingsWizardForm::Datum(const QDate& datum)
{
    return datum.toString(S("dd/MM/yyyy"));
}

// --- the to-do list ---------------------------------------------------------------

void TInschrijvingsWizardForm::MakeTodo()
{
    // 1. The new enrolment.
    inschr.van = DEInschrijfdatum->Date();
    inschr.tot = einddatum;
    inschr.aanmelding = Aanmeldmoment();
    inschr.school = FSCID;

    // 2. The earlier enrolments. Each run starts from nothing to do, so
    // that going back and changing the pages leaves no earlier choice.
    todo = tdNiets;
    const int schoolVorigJaar = IDOf(FData->FieldByName(S("SchoolVorigJaarFK")));
    const int schoolVorig = IDOf(FData->FieldByName(S("SchoolVorigFK")));
    const QDate vanVorigJaar = FGroepVorigJaar.Van->Date();
    const QDate totVorigJaar = FGroepVorigJaar.Tot->Date();
    const QDate vanVorig = FGroepVorig.Van->Date();
    const QDate totVorig = FGroepVorig.Tot->Date();
    const bool zelfde = CBZelfdeAlsVorigJaar->isChecked();
    if (IUIDvorigjaar <= 0) {
        todo = tdInschr1;
        Inschr1 = TInschrijf{};
        Inschr1.school = schoolVorigJaar;
        Inschr1.van = vanVorigJaar;
        Inschr1.tot = totVorigJaar;
        if (IUIDvorig > 0 && schoolVorig == schoolVorigJaar) {
            // The enrolment earlier this year starts at last year's begin.
            todo = tdUpdVan;
            Inschr1.ID = IUIDvorig;
        } else if (ToonVorig) {
            if (zelfde) {
                Inschr1.tot = totVorig;
            } else if (IUIDvorig <= 0) {
                // An enrolment found earlier this year exists already: only
                // one that is not found is made.
                todo = tdInschr2;
                inschr2 = TInschrijf{};
                inschr2.school = schoolVorig;
                inschr2.van = vanVorig;
                inschr2.tot = totVorig;
            }
        }
    } else if (IUIDvorig <= 0 && ToonVorig) {
        if (zelfde) {
            todo = tdUpdTot;
            Inschr1 = TInschrijf{};
            Inschr1.ID = IUIDvorigjaar;
            Inschr1.school = schoolVorigJaar;
            Inschr1.van = vanVorigJaar;
            Inschr1.tot = totVorig;
        } else {
            todo = tdInschr1;
            Inschr1 = TInschrijf{};
            Inschr1.school = schoolVorig;
            Inschr1.van = vanVorig;
            Inschr1.tot = totVorig;
        }
    }

    // 3. What is incomplete is not done.
    switch (todo) {
    case tdInschr1:
        if (!Volledig(Inschr1))
            todo = tdNiets;
        break;
    case tdInschr2:
        if (!Volledig(inschr2)) {
            todo = Volledig(Inschr1) ? tdInschr1 : tdNiets;
        } else if (!Volledig(Inschr1)) {
            Inschr1 = inschr2;
            todo = tdInschr1;
        }
        break;
    case tdUpdVan:
        if (Inschr1.ID <= 0 || !Inschr1.van.isValid())
            todo = tdNiets;
        break;
    case tdUpdTot:
        if (Inschr1.ID <= 0 || !Inschr1.tot.isValid())
            todo = tdNiets;
        break;
    case tdNiets:
        break;
    }

    // 4. The careers.
    const auto pakketTekst = [](TQumoCustomLookupEdit* pakket, TLoopbaan& loopbaan) {
        loopbaan.VakkenPakket = static_cast<int>(pakket->GetLookupID());
        TDataSet* lijst = pakket->LookupDataSet();
        if (loopbaan.VakkenPakket > 0 && lijst != nullptr && lijst->Active()
            && lijst->Locate(S("VK_ID"), loopbaan.VakkenPakket))
            loopbaan.VPText = S("Vakkenpakket %1 %2")
                                  .arg(lijst->FieldByName(S("VK_CODE"))->AsString(),
                                       lijst->FieldByName(S("VK_OMSCHRIJVING"))->AsString());
        else
            loopbaan.VPText = S(cNietGevonden);
    };
    const auto klasTekst = [](TQumoCustomLookupEdit* klas, QLabel* label, TLoopbaan& loopbaan) {
        loopbaan.klas = static_cast<int>(klas->GetLookupID());
        TDataSet* lijst = klas->LookupDataSet();
        if (loopbaan.klas > 0 && lijst != nullptr && lijst->Active() && lijst->Locate(S("KG_ID"), loopbaan.klas))
            loopbaan.klastext = S("%1 %2 %3")
                                    .arg(label->text().remove(QLatin1Char('&')),
                                         lijst->FieldByName(S("TetonenCode"))->AsString(),
                                         lijst->FieldByName(S("tetonen"))->AsString());
        else
            loopbaan.klastext = S(cNietGevonden);
    };
    const auto correct = [](TLoopbaan& loopbaan) {
        loopbaan.correct = loopbaan.van.isValid() && loopbaan.tot.isValid() && loopbaan.van <= loopbaan.tot
                           && loopbaan.admgroep > 0 && loopbaan.ID <= 0;
    };
    lb = TLoopbaan{};
    lb.van = DEInschrijfdatum->Date();
    lb.tot = Dbchecks::GetSchooljaarEndFrom(lb.van);
    lb.admgroep = IDOf(FData->FieldByName(S("AdmGroepFK")));
    pakketTekst(EVakkenPakket, lb);
    klasTekst(EKlasgroep, LKlasgroep, lb);
    correct(lb);

    lb1 = TLoopbaan{};
    lb1.van = vanVorigJaar;
    lb1.tot = totVorigJaar;
    lb1.ID = LBIDvorigjaar;
    lb1.inuit = IUIDvorigjaar;
    lb1.admgroep = IDOf(FData->FieldByName(S("AdmGroepVorigJaarFK")));
    pakketTekst(FGroepVorigJaar.Pakket, lb1);
    klasTekst(FGroepVorigJaar.Klas, FGroepVorigJaar.KlasLabel, lb1);
    correct(lb1);

    lb2 = TLoopbaan{};
    lb2.van = vanVorig;
    lb2.tot = totVorig;
    lb2.ID = LBIDvorig;
    lb2.inuit = IUIDvorig;
    lb2.admgroep = IDOf(FData->FieldByName(S("AdmGroepVorigFK")));
    pakketTekst(FGroepVorig.Pakket, lb2);
    klasTekst(FGroepVorig.Klas, FGroepVorig.KlasLabel, lb2);
    correct(lb2);
}

// --- the summary ------------------------------------------------------------------

void TInschrijvingsWizardForm::ToonOverzicht()
{
    Overzicht->clear();
    if (FAlleenInschrRegister && RBZetGerealiseerd->isChecked()) {
        Overzicht->appendPlainText(S("Er wordt gezorgd dat de leerling een status GEREALISEERD krijgt."));
        return;
    }
    OverzichtLeerling();
    OverzichtGezinAdres();
    if (FHBO5) {
        OverzichtHBO5();
        OverzichtIDCard();
        return;
    }
    // A full capacity makes no enrolment: none is listed.
    if (!GetCapaciteitVolzet(false))
        OverzichtLoopbanen();
    OverzichtIDCard();
    OverzichtInschrijvingsregister();
}

void TInschrijvingsWizardForm::OverzichtLeerling()
{
    if (FAlleenInschrRegister)
        Overzicht->appendPlainText(S("Volgende leerling zal een nieuw inschrijvingsrecord krijgen:"));
    else if (LLID > 0)
        Overzicht->appendPlainText(S("Volgende leerling zal een nieuwe inschrijving krijgen:"));
    else
        Overzicht->appendPlainText(S("De volgende leerling zal aangemaakt worden:"));
    const QString geboorte = Datum(EGeboortedatum->Date());
    if (CBGeenVoornaam->isChecked())
        Overzicht->appendPlainText(S("%1%2   %3").arg(S(cVijfSpaties), ENaam->text(), geboorte));
    else
        Overzicht->appendPlainText(S("%1%2   %3   %4").arg(S(cVijfSpaties), ENaam->text(), EVoornaam->text(), geboorte));
    Overzicht->appendPlainText(QString());
}

void TInschrijvingsWizardForm::OverzichtGezinAdres()
{
    if (FFixedLL)
        return;
    if (MustDoBroerZus()) {
        Overzicht->appendPlainText(S("Deze leerling zal \"%1\" als broer of zus aangeduid krijgen").arg(EBroerZus->text()));
        Overzicht->appendPlainText(QString());
    }
    bool ouder = false;
    const auto ouderRegel = [this, &ouder](QLineEdit* naam, const QString& gelezen, const char* formaat) {
        const QString getypt = naam->text().trimmed();
        if (getypt.isEmpty() || getypt == gelezen.trimmed())
            return;
        Overzicht->appendPlainText(S(formaat).arg(getypt));
        ouder = true;
    };
    ouderRegel(EVaderNaam, FGezinData.VaderNaam, "Zijn/haar vader is \"%1\"");
    ouderRegel(EMoederNaam, FGezinData.MoederNaam, "Zijn/haar moeder is \"%1\"");
    ouderRegel(EVoogdNaam, FGezinData.VoogdNaam, "Zijn/haar voogd is \"%1\"");
    if (ouder)
        Overzicht->appendPlainText(QString());
    if (EStraat->text().trimmed().isEmpty() || FData->FieldByName(S("gemeente"))->IsNull())
        return;
    Overzicht->appendPlainText(S("Het volgende adres wordt het officiële adres:"));
    QString straat = S(cVijfSpaties) + EStraat->text() + S(" ") + ENummer->text();
    if (!EBus->text().trimmed().isEmpty())
        straat += S(" ") + EBus->text();
    Overzicht->appendPlainText(straat);
    Overzicht->appendPlainText(
        S("%1%2 %3").arg(S(cVijfSpaties), FraGemeente->CEPostnummer->Text(), FraGemeente->CEGemeente->Text()));
    if (!ETelefoon->text().trimmed().isEmpty())
        Overzicht->appendPlainText(S("Telefoonnummer: ") + ETelefoon->text());
    Overzicht->appendPlainText(QString());
}

void TInschrijvingsWizardForm::OverzichtLoopbanen()
{
    if (FAlleenInschrRegister)
        return;
    const auto schoolTekst = [this](int school) -> QString {
        if (school > 0 && CDSInstellingVorig->Active() && CDSInstellingVorig->Locate(S("SC_ID"), school))
            return CDSInstellingVorig->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() + S(" ")
                   + CDSInstellingVorig->FieldByName(S("IS_CODE"))->AsString() + S(" ")
                   + CDSInstellingVorig->FieldByName(S("SC_NAAM"))->AsString();
        if (school > 0 && CDSSchool->Active() && CDSSchool->Locate(S("SC_ID"), school))
            return CDSSchool->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() + S(" ")
                   + CDSSchool->FieldByName(S("SC_NAAM"))->AsString();
        return S(cNietGevonden);
    };
    const auto inschrijving = [&](int school, const QDate& van, const QDate& tot) {
        Overzicht->appendPlainText(
            S("%1%2, van %3 tot %4").arg(S(cVijfSpaties), schoolTekst(school), Datum(van), Datum(tot)));
    };
    // 1.
    Overzicht->appendPlainText(S("Volgende inschrijvingen zullen aangemaakt worden:"));
    inschrijving(inschr.school, inschr.van, inschr.tot);
    if (todo == tdInschr1 || todo == tdInschr2)
        inschrijving(Inschr1.school, Inschr1.van, Inschr1.tot);
    if (todo == tdInschr2)
        inschrijving(inschr2.school, inschr2.van, inschr2.tot);
    // 2.
    if (todo == tdUpdVan || todo == tdUpdTot) {
        Overzicht->appendPlainText(S("Volgende inschrijving zal gewijzigd worden:"));
        const QString wijziging = todo == tdUpdVan ? S("inschrijvingsdatum wordt ") + Datum(Inschr1.van)
                                                   : S("uitschrijvingsdatum wordt ") + Datum(Inschr1.tot);
        Overzicht->appendPlainText(S("%1%2, %3").arg(S(cVijfSpaties), schoolTekst(Inschr1.school), wijziging));
    }
    // 3.
    const int schoolGewoon = static_cast<int>(ESchoolGewoonOnderwijs->GetLookupID());
    const bool gewoon = ESchoolGewoonOnderwijs->isEnabled() && schoolGewoon > 0;
    if (gewoon)
        inschrijving(schoolGewoon, inschr.van, inschr.tot);
    // 4.
    bool kop = false;
    const auto loopbaanRegel = [&](const QString& tekst, const QDate& van, const QDate& tot) {
        if (!kop) {
            Overzicht->appendPlainText(QString());
            Overzicht->appendPlainText(S("Volgende loopbanen zullen aangemaakt worden:"));
            kop = true;
        }
        Overzicht->appendPlainText(S("%1%2 van %3 tot %4").arg(S(cVijfSpaties), tekst, Datum(van), Datum(tot)));
    };
    const auto groepTekst = [this](int groep) {
        if (groep > 0 && CDSAdmGroep->Active() && CDSAdmGroep->Locate(S("AG_ID"), groep))
            return S("Administratieve groep %1 %2")
                .arg(CDSAdmGroep->FieldByName(S("AG_CODE"))->AsString(),
                     CDSAdmGroep->FieldByName(S("AG_OMSCHRIJVING"))->AsString());
        return S("Administratieve groep %1 %2").arg(S(cNietGevonden), QString());
    };
    for (const TLoopbaan* loopbaan : {&lb, &lb1, &lb2}) {
        if (!loopbaan->correct)
            continue;
        QStringList delen;
        if (loopbaan->klas > 0)
            delen << loopbaan->klastext;
        if (loopbaan->VakkenPakket > 0)
            delen << loopbaan->VPText;
        loopbaanRegel(delen.isEmpty() ? groepTekst(loopbaan->admgroep) : delen.join(S(", ")), loopbaan->van,
                      loopbaan->tot);
    }
    // 5.
    if (gewoon)
        loopbaanRegel(groepTekst(static_cast<int>(EAdmgroepGewoonOnderwijs->GetLookupID())), inschr.van, inschr.tot);
}

// --- Uitvoeren --------------------------------------------------------------------

void TInschrijvingsWizardForm::CheckBevestiging()
{
    QString resultaat;
    bool leerlingSchermen = true;
    bool gelukt = false;
    if (FAlleenInschrRegister && RBZetGerealiseerd->isChecked()) {
        leerlingSchermen = false;
        try {
            resultaat = CheckGerealiseerd()
                            ? S("De leerling heeft status GEREALISEERD gekregen in het inschrijvingsregister")
                            : S("De leerling had reeds de status GEREALISEERD");
        } catch (const EQumoError& e) {
            resultaat = S("Er zijn fouten opgetreden:\r\n%1").arg(e.Message());
        }
    } else {
        QString fouten = AanmakenInschrijving();
        // The enrolment in ordinary education comes after the run; a failure
        // of it must not leave "Alles is correct verlopen" standing.
        if (fouten.isEmpty() && !FHBO5) {
            MaybeSchoolGewoonOnderwijs();
            fouten = Errors.join(S("\r\n"));
        }
        if (fouten.isEmpty() && FHBO5 && CDSLeerlingInsert->Active() && !CDSLeerlingInsert->IsEmpty()) {
            const int iuID = CDSInschrijfInsert->Active() ? IDOf(CDSInschrijfInsert->FindField(S("IU_ID"))) : -1;
            CDSLeerlingInsert->Edit();
            CDSLeerlingInsert->FieldByName(S("IU_ID"))->SetAsInteger(iuID);
            CDSLeerlingInsert->FieldByName(S("IS_ID"))->SetAsInteger(FISID);
            CDSLeerlingInsert->FieldByName(S("HBI_ID"))->SetAsInteger(AanmakenHBO5(iuID));
            CDSLeerlingInsert->Post();
            // A failed HBO5 enrolment or career is no correct run.
            fouten = Errors.join(S("\r\n"));
        }
        if (!fouten.isEmpty()) {
            if (!CDSLeerlingInsert->Active() || CDSLeerlingInsert->IsEmpty()) {
                resultaat = S("Er zijn fouten opgetreden:\r\n%1").arg(fouten);
                leerlingSchermen = false;
            } else {
                resultaat = S("Er zijn fouten opgetreden:\r\n%1\r\nU kan deze leerling verder controleren door de "
                              "schermen te kiezen in de lijst.\r\n\r\nNadat u dit tabblad hebt verlaten (door nieuwe "
                              "inschrijving) kan u hier geen gebruik meer van maken.")
                                .arg(fouten);
            }
        } else {
            QString status;
            const int iriID = FIRInschrID > 0 ? FIRInschrID : FIRInfo->IRIID();
            if (fGebruiktInschrijvingsregister && iriID > 0) {
                CDSIRStatus->Close();
                CDSIRStatus->ParamByName(S("IRI_ID"))->SetValue(iriID);
                CDSIRStatus->Open();
                CDSIRStatus->First();
                const QString omschrijving =
                    CDSIRStatus->IsEmpty() ? QString() : CDSIRStatus->FieldByName(S("P_OMSCHRIJVING"))->AsString();
                if (!omschrijving.isEmpty()) {
                    status = S("\r\nDe leerling heeft status %1 gekregen in het inschrijvingsregister")
                                 .arg(omschrijving.toUpper());
                    if (CDSIRStatus->FieldByName(S("P_CODE"))->AsString().trimmed() != QLatin1String("G"))
                        status += S(",\r\nen er is dus GEEN inschrijving en loopbaan aangemaakt.\r\n");
                }
            }
            gelukt = true;
            resultaat = S("Alles is correct verlopen.\r\n%1\r\nU kan nu verdere bewerkingen uitvoeren voor deze leerling "
                          "door de schermen te kiezen in de lijst.\r\n\r\nNadat u dit tabblad hebt verlaten (door "
                          "nieuwe inschrijving) kan u hier geen gebruik meer van maken.")
                            .arg(status);
        }
    }
    GaNaar(pgAangemaakt);
    LResultaat->setText(resultaat);
    BMiFare->setEnabled(TMiFareCard::MiFareAvailable() && leerlingSchermen);
    SBScan->setEnabled(Scandllinvk::HaveScanDLL() && leerlingSchermen);
    if (FData->State() == dsEdit || FData->State() == dsInsert)
        FData->Cancel();
    ButVolgende->setDefault(false);
    ButAnnuleren->setDefault(true);
    if (gelukt)
        PrintNaInschrijving();
}
