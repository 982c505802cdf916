/*
 * Fetches the pupils that may match the person being enrolled, marks a likely one and lets the
 * user narrow the list by typing. DoSearch opens the list and runs FilterSearchResult, which keeps
 * its outcome in bFoundExact and FBaseFilter; later clicks and keystrokes rely on both. The
 * person's data must be set beforehand, since DoSearch binds it as parameters and showEvent prints
 * it.
 */
#include "Dlgsearchdkoleerling.h"

#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TSearchDKOLeerlingForm::TSearchDKOLeerlingForm(QWidget* parent) : TIWSearchLeerlingDialog(parent)
{
    SetCaption(S("Leerling zoeken"));
    DBGLeerling()->setObjectName(S("GSearch"));
    BAnnuleren()->setText(S("&Cancel"));
    // Neither choice is made until the search proposes a pupil or the user
    // picks one.
    for (QRadioButton* button : {RBBestaand(), RBNew()}) {
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
        // for the reset and restored after it.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    connect(RBNew(), &QRadioButton::clicked, this, Guarded([this] { RBNewClick(); }));

    auto* uitleg = new QLabel(S("In de databank werden één of meerdere personen gevonden wiens personalia\n"
                                "overeenkomen met de gegevens die door u werden ingegeven.\n"
                                "Gelieve de correcte persoon te kiezen of aan te duiden dat het om een nieuwe gaat."),
                              this);
    uitleg->setObjectName(S("LMultplePeople"));
    FLSearchLeerling = Named<QLabel>(S("LSearchLeerling"), this);
    FZoekNaam = Named<QLineEdit>(S("EZoekNaamVoornaam"), this);
    auto* zoekLabel = Buddylabel::Label(S("Zoek naam of voornaam:"), FZoekNaam, this);
    connect(FZoekNaam, &QLineEdit::textChanged, this, Guarded([this] { ZoekNaamChange(); }));
    // Only the rows whose sort names hold the typed text, beside the
    // search's own filter.
    cdsLeerling()->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = Dkoleerlingzoeken::NaamPast(dataSet, FZoekNaam->text());
    };

    // The explanation and the two choices above the list, the name filter
    // below it.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // RBNew already sits in the base layout and is taken out to be placed again. The two inserts
    // push the base's first item to index 2, so index 3 puts RBNew right below it.
    layout->removeWidget(RBNew());
    layout->insertWidget(0, uitleg);
    layout->insertWidget(1, FLSearchLeerling);
    layout->insertWidget(3, RBNew());
    auto* zoekRij = new QHBoxLayout();
    zoekRij->addWidget(zoekLabel);
    zoekRij->addWidget(FZoekNaam, 1);
    // Goes in before the base layout's last item, which therefore stays at the bottom.
    layout->insertLayout(layout->count() - 1, zoekRij);
    UpdateOK();
}

bool TSearchDKOLeerlingForm::DoSearch()
{
    TQumoClientDataSet* lijst = cdsLeerling();
    lijst->Close();
    lijst->SetFilter(QString());
    lijst->ParamByName(S("weigertRR"))->SetValue(Qumoutils::Boolchars(FWeigertRR));
    // An unknown birth date or number is sent as null.
    lijst->ParamByName(S("geboortedatum"))->SetValue(FGeboorteDatum.isValid() ? QVariant(FGeboorteDatum) : QVariant());
    lijst->ParamByName(S("Rijksregnr"))->SetValue(FRijksRegisterNr.isEmpty() ? QVariant() : QVariant(FRijksRegisterNr));
    lijst->Open();
    lijst->SetFiltered(true);
    FilterSearchResult();
    UpdateOK();
    return !lijst->IsEmpty();
}

void TSearchDKOLeerlingForm::ClearSearch()
{
    cdsLeerling()->Close();
    UpdateOK();
}

void TSearchDKOLeerlingForm::FilterSearchResult()
{
    // Cleared first, so a search that throws leaves no exact match of an earlier person behind.
    bFoundExact = false;
    const Dkoleerlingzoeken::TVoorselectie voorstel = Dkoleerlingzoeken::FilterSearchResult(
        *cdsLeerling(), {FVoornaam, FFamilienaam, FRijksRegisterNr});
    bFoundExact = voorstel.FoundExact;
    FBaseFilter = voorstel.Filter;
    if (voorstel.Bestaand)
        RBBestaand()->setChecked(true);
}

void TSearchDKOLeerlingForm::RBNewClick()
{
    // The button is already checked when clicked fires, so after an exact match the choice is put
    // back before the error is raised. setChecked emits no clicked signal, so this does not call
    // itself.
    if (!bFoundExact)
        return;
    RBBestaand()->setChecked(true);
    Qumoutils::RaiseClientError(
        S("Er is een cursist gevonden met dit INSZ nummer.\r\nEr moet gekozen worden voor bestaande cursist"));
}

void TSearchDKOLeerlingForm::ZoekNaamChange()
{
    TQumoClientDataSet* lijst = cdsLeerling();
    if (!lijst->Active())
        return;
    // The filter text is the same at each keystroke; the typed name is tested in OnFilterRecord,
    // so RefreshFilter has to run the rows through it again.
    lijst->SetFilter(FBaseFilter);
    lijst->SetFiltered(true);
    lijst->RefreshFilter();
    UpdateOK();
}

void TSearchDKOLeerlingForm::showEvent(QShowEvent* event)
{
    FLSearchLeerling->setText(S("Leerling: %1 %2 (%3)")
                                  .arg(FVoornaam, FFamilienaam,
                                       Sysutils::DateToStr(Sysutils::QDateToDateTime(FGeboorteDatum))));
    TIWSearchLeerlingDialog::showEvent(event);
}
