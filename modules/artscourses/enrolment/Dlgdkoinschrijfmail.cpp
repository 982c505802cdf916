/*
 * Shows the contents of an enrolment e-mail in a read-only dialog. The constructor builds the
 * empty fields and the two-column table, and SetMailData fills them from the pupil, address and
 * comment parts of the mail. ExtraGegevens turns whatever has no field of its own into rows for
 * that table. It does not need the dialog, so its result can be used without a window.
 */
#include "Dlgdkoinschrijfmail.h"

#include "pupils/Mailinschrijving.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Dlgdkoinschrijfmail {

// The order of the calls is the order of the rows. Empty values are left out, so the list has
// between 0 and 21 rows.
QList<std::pair<QString, QString>> ExtraGegevens(const TDKOEmailInschrijving& mail)
{
    QList<std::pair<QString, QString>> lijst;
    const auto waarde = [&lijst](const char* naam, const QString& tekst) {
        if (!tekst.isEmpty())
            lijst.append({S(naam), tekst});
    };
    // The parts of the mail are dereferenced without a check, so the mail must have its pupil and
    // comment data.
    const TLeerlingGegevens& ll = *mail.LeerlingData();
    waarde("GSM Vader", ll.GSMVader());
    waarde("GSM Moeder", ll.GSMMoeder());
    waarde("Email Vader", ll.Emailvader());
    waarde("Email Moeder", ll.EmailMoeder());
    // A choice that was made gives a row with only a label; one that was not made gives no row.
    const auto keuze = [&lijst](bool gekozen, const char* tekst) {
        if (gekozen)
            lijst.append({S(tekst), QString()});
    };
    keuze(ll.GSMLeerlingSelect(), "SMS naar GSM Leerling");
    keuze(ll.GSMVaderSelect(), "SMS naar GSM Vader");
    keuze(ll.GSMMoederSelect(), "SMS naar GSM Moeder");
    keuze(ll.GSMNoodtelefoonSelect(), "SMS naar GSM Noodtelefoon");
    const TDKOCommentaar& c = *mail.Commentaar();
    waarde("Selectie", c.Selectie());
    waarde("Instrument", c.Instrument());
    waarde("SP", c.SP());
    waarde("AMC1", c.AMC1());
    waarde("AMC2", c.AMC2());
    waarde("AMC3", c.AMC3());
    waarde("LP1", c.LP1());
    waarde("LP2", c.LP2());
    waarde("Naam Vader", c.NaamVader());
    waarde("Naam Moeder", c.NaamMoeder());
    waarde("Voornaam Vader", c.VoorNaamVader());
    waarde("Voornaam Moeder", c.VoorNaamMoeder());
    waarde("Dagonderwijs", c.DagOnderwijs());
    return lijst;
}

} // namespace Dlgdkoinschrijfmail

TDKOInschrijfMailForm::TDKOInschrijfMailForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("DKOInschrijfMailForm"));
    setWindowTitle(S("Inhoud van inschrijving email"));
    // Qt deletes the dialog once it has closed, so it must be created with new and its pointer not
    // used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    SetPlacement(TDialogPlacement::MainWindow);
    auto* layout = new QVBoxLayout(this);
    // The group box is added to the main layout at once, so the groups appear in the order of
    // these calls.
    const auto groep = [this, layout](const char* titel) {
        auto* box = new QGroupBox(S(titel), this);
        auto* form = new QFormLayout(box);
        layout->addWidget(box);
        return form;
    };
    // Read-only rather than disabled, so the text can still be selected and copied. Adding the
    // field to the form makes the group box its parent.
    const auto edit = [this](QFormLayout* form, const char* naam, const char* label) {
        auto* e = Named<QLineEdit>(S(naam), this);
        e->setReadOnly(true);
        form->addRow(S(label), e);
        return e;
    };
    QFormLayout* leerling = groep("Leerling");
    ENaam = edit(leerling, "ENaam", "Naam");
    EVoornaam = edit(leerling, "EVoornaam", "Voornaam");
    EGeboortedatum = edit(leerling, "EGeboortedatum", "Geboortedatum");
    ERijksregisterNummer = edit(leerling, "ERijksregisterNummer", "Rijksregisternummer");
    EGeboorteGemeentePostCode = edit(leerling, "EGeboorteGemeentePostCode", "Postcode geboortegemeente");
    EGeboorteGemeenteNaam = edit(leerling, "EGeboorteGemeenteNaam", "Geboortegemeente");
    EGeboorteLandNisCode = edit(leerling, "EGeboorteLandNisCode", "Geboorteland");
    QFormLayout* contact = groep("Contactgegevens");
    EStraat = edit(contact, "EStraat", "Straat");
    EStraatNr = edit(contact, "EStraatNr", "Nummer");
    EStraatBus = edit(contact, "EStraatBus", "Bus");
    EGemeentePostcode = edit(contact, "EGemeentePostcode", "Postcode");
    EGemeenteNaam = edit(contact, "EGemeenteNaam", "Gemeente");
    ELandNiscode = edit(contact, "ELandNiscode", "Land");
    ETelefoon = edit(contact, "ETelefoon", "Telefoon");
    EGSM = edit(contact, "EGSM", "GSM");
    EEMail = edit(contact, "EEMail", "E-mail");
    auto* extra = new QGroupBox(S("Extra gegevens"), this);
    auto* extraLayout = new QVBoxLayout(extra);
    VEComments = new QTableWidget(0, 2, extra);
    VEComments->setObjectName(S("VEComments"));
    VEComments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Not a dataset: the e-mail's values.
    VEComments->setHorizontalHeaderLabels({S("Type"), S("Waarde")});
    VEComments->horizontalHeader()->setStretchLastSection(true);
    VEComments->verticalHeader()->hide();
    extraLayout->addWidget(VEComments);
    // The stretch of 1 gives this group the spare height, so the table grows with the window.
    layout->addWidget(extra, 1);
    // Closing through this button also triggers the deletion set above.
    BClose = AddOkButton(S("&Sluiten"), S("BClose"), [this] { close(); });
    layout->addWidget(ButtonRow());
}

TDKOInschrijfMailForm::~TDKOInschrijfMailForm() = default;

// Can be called again for another mail: every field is overwritten and the table is rebuilt. The
// pupil, address and comment data must all be present.
void TDKOInschrijfMailForm::SetMailData(const TDKOEmailInschrijving& mail)
{
    const TLeerlingGegevens& ll = *mail.LeerlingData();
    ENaam->setText(ll.Naam());
    EVoornaam->setText(ll.Voornaam());
    // A date of 0 means that none was given and shows as empty text instead of a converted zero
    // date.
    const QString datum = ll.Geboortedatum() == 0 ? QString() : Sysutils::DateToStr(ll.Geboortedatum());
    // A birth date marked as unknown is shown between parentheses, which sets it apart from a
    // certain one.
    EGeboortedatum->setText(ll.GeboortedatumOnBekend() ? S("(") + datum + S(")") : datum);
    // A number of 0 likewise means none and leaves the field empty.
    ERijksregisterNummer->setText(ll.RijksregisterNummer() == 0 ? QString()
                                                                : QString::number(ll.RijksregisterNummer()));
    EGeboorteGemeentePostCode->setText(ll.GeboorteGemeentePostCode());
    EGeboorteGemeenteNaam->setText(ll.GeboorteGemeenteNaam());
    EGeboorteLandNisCode->setText(QString::number(ll.GeboorteGemeenteLand()));
    EGSM->setText(ll.GSM());
    EEMail->setText(ll.Email());
    const TAdresGegevens& a = *mail.leerlingAdres();
    EStraat->setText(a.Straat());
    EStraatNr->setText(a.StraatNummer());
    EStraatBus->setText(a.StraatBus());
    EGemeentePostcode->setText(a.GemeentePostCode());
    EGemeenteNaam->setText(a.GemeenteNaam());
    ELandNiscode->setText(QString::number(a.LandNISCode()));
    ETelefoon->setText(a.Telefoon());
    const QList<std::pair<QString, QString>> lijst = Dlgdkoinschrijfmail::ExtraGegevens(mail);
    // Going to 0 rows first deletes the items of an earlier mail; the second call makes empty rows
    // for the new list.
    VEComments->setRowCount(0);
    VEComments->setRowCount(int(lijst.size()));
    for (int i = 0; i < lijst.size(); ++i) {
        // The table takes ownership of the items, so they are not deleted here.
        VEComments->setItem(i, 0, new QTableWidgetItem(lijst.at(i).first));
        VEComments->setItem(i, 1, new QTableWidgetItem(lijst.at(i).second));
    }
}
