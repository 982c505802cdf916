/*
 * Gives the wizard pages their common frame, harmless defaults for the operations the wizard
 * calls, and helpers for searching, copying references and reloading lists. The wizard fills in
 * the pupil, enrolment and callbacks as plain pointers and functions, so the code here tests them
 * before use and falls back to an empty text, -1 or no action; only a missing pupil search is an
 * error. The new-decree base adds a current option whose changes are announced through an event.
 */
#include "Fradkoinschrijving.h"

#include "Dkoiwregels.h"
#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

TDKOIWPaginaFrame::TDKOIWPaginaFrame(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PTitle = new QLabel(this);
    PTitle->setObjectName(S("PTitle"));
    // A label does not paint its own background by default, so without this the dark blue set
    // below would not show.
    PTitle->setAutoFillBackground(true);
    QPalette titel = PTitle->palette();
    titel.setColor(QPalette::Window, QColor(0, 0, 128));
    titel.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    PTitle->setPalette(titel);
    QFont vet = PTitle->font();
    vet.setBold(true);
    PTitle->setFont(vet);
    PTitle->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(PTitle);
    PLeerlingNaam = new QLabel(this);
    PLeerlingNaam->setObjectName(S("PLeerlingNaam"));
    PLeerlingNaam->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(PLeerlingNaam);
    Inhoud = new QWidget(this);
    Inhoud->setObjectName(S("Inhoud"));
    // The stretch gives all spare height to the content area, so the two lines above keep their
    // natural height.
    layout->addWidget(Inhoud, 1);
}

TDKOIWPaginaFrame::~TDKOIWPaginaFrame() = default;

// A page that overrides neither of these two offers no way forward or back.
bool TDKOIWPaginaFrame::GetNextOK() { return false; }
bool TDKOIWPaginaFrame::GetPreviousOK() { return false; }
bool TDKOIWPaginaFrame::GetSpecialOK() { return true; }
bool TDKOIWPaginaFrame::GetSpecialVisible() { return false; }
void TDKOIWPaginaFrame::GetNextCaption(QString& text) { text = S("Volge&nde"); }
void TDKOIWPaginaFrame::GetPreviousCaption(QString& text) { text = S("Vo&rige"); }
void TDKOIWPaginaFrame::GetSpecialCaption(QString& text) { text = S("Speciale actie"); }
bool TDKOIWPaginaFrame::GetNextDefault() { return false; }
void TDKOIWPaginaFrame::SetUserID(int id) { FUID = id; }
void TDKOIWPaginaFrame::SetMasterBrowser(TDataSource*) {}
void TDKOIWPaginaFrame::InitFrame() {}

// An override that does not call this leaves the pupil line as it was.
void TDKOIWPaginaFrame::LoadData()
{
    QString text;
    GetDescription(text);
    PLeerlingNaam->setText(text);
}

void TDKOIWPaginaFrame::ResetData() {}
void TDKOIWPaginaFrame::CheckData() {}
void TDKOIWPaginaFrame::SaveData() {}
void TDKOIWPaginaFrame::ReloadFromServer() {}

void TDKOIWPaginaFrame::GetDescription(QString& text)
{
    // Cleared first, so that a caller's old text does not survive when there is no pupil.
    text.clear();
    if (FCurrentLeerling)
        text = Dkoiwregels::Beschrijving(*FCurrentLeerling, FInschrijving, Adminprefs::WerkDatum().date());
}

void TDKOIWPaginaFrame::SetNextDefault(bool) {}

TSearchLeerlingResult TDKOIWPaginaFrame::SearchLeerling(TDKOLeerling* leerling)
{
    if (!FSearchLeerling)
        Qumoutils::RaiseClientError(S("Interne fout: geen zoekfunctie voor Leerlingen"));
    // A search function that leaves the result alone therefore counts as cancelled.
    TSearchLeerlingResult result = TSearchLeerlingResult::scCancelled;
    FSearchLeerling(this, leerling, result);
    return result;
}

void TDKOIWPaginaFrame::SetLeerlingCaption(QLabel* panel, const TDKOLeerling* leerling) const
{
    if (!panel)
        return;
    if (!leerling) {
        panel->setText(S("Onbekende Leerling"));
        return;
    }
    // A start of 0 means the enrolment has no date yet; the working date then stands in, as it
    // does without an enrolment. The age is taken at the reference date derived from this day, not
    // at the day itself.
    const QDate van = FInschrijving && FInschrijving->Van() != 0 ? Sysutils::DateTimeToQDate(FInschrijving->Van())
                                                                 : Adminprefs::WerkDatum().date();
    const QDate referentie = Dkoiwregels::Referentiedatum(van);
    const int leeftijd = GetLeeftijd(Sysutils::DateTimeToQDate(leerling->GeboorteDatum()), referentie);
    panel->setText(S("%1 %2 - %3 (%4 j)")
                       .arg(leerling->VoorNaam(), leerling->Naam(),
                            Sysutils::DateToStr(Sysutils::QDateToDateTime(referentie)))
                       .arg(leeftijd));
}

// A null editor, or a list that is some other kind of dataset, gives nullptr, so callers must test
// the result.
TQumoClientDataSet* TDKOIWPaginaFrame::GetCDS(TQumoCustomLookupEdit* editor)
{
    auto* dataSet = editor ? dynamic_cast<TQumoClientDataSet*>(editor->LookupDataSet()) : nullptr;
    if (dataSet && !dataSet->Active())
        dataSet->Open();
    return dataSet;
}

TQumoClientDataSet* TDKOIWPaginaFrame::GetCDS(TCustomSearchControl* control)
{
    return GetCDS(static_cast<TQumoCustomLookupEdit*>(control));
}

void TDKOIWPaginaFrame::ParamToRef(TDataSet& parameters, TReference& reference)
{
    // Locate also moves the table to the row found, which is why the fields can be read straight
    // after it. With id 12 and no row 12, the reference loses its 12 and ends at -1 with empty
    // texts.
    if (parameters.Locate(S("P_ID"), reference.ID())) {
        reference.SetCode(parameters.FieldByName(S("P_CODE"))->AsString());
        reference.SetDescription(parameters.FieldByName(S("P_OMSCHRIJVING"))->AsString());
        return;
    }
    reference.SetID(-1);
    reference.SetCode(QString());
    reference.SetDescription(QString());
}

void TDKOIWPaginaFrame::SaveRef(TReference& reference, const TField* idField, const TField* codeField,
                                const TField* descriptionField)
{
    reference.SetID(idField ? idField->AsInteger() : -1);
    reference.SetCode(codeField ? codeField->AsString() : QString());
    reference.SetDescription(descriptionField ? descriptionField->AsString() : QString());
}

void TDKOIWPaginaFrame::Reload(TQumoClientDataSet* dataSet)
{
    if (!dataSet)
        return;
    // The cached kind has to be tested first, since it is a client dataset too and would otherwise
    // be closed and reopened. An error raised by this refresh is not caught here and reaches the
    // caller.
    if (auto* cached = dynamic_cast<TQumoCachedClientDataSet*>(dataSet)) {
        cached->RefreshCache();
        return;
    }
    try {
        dataSet->Close();
        dataSet->Open();
    } catch (const std::exception&) {
        // The list stays closed; the page goes on without it.
    }
}

void TDKOIWPaginaFrame::ExecuteJob(int jobType, int jobID, const QVariant& jobData)
{
    // The callback returns a text that is ignored here, so a page cannot learn from this call what
    // the job answered.
    if (FExecjob)
        FExecjob(jobType, jobID, jobData);
}

void TDKOIWPaginaFrame::PrepareJob(int jobType, int jobID, const QVariant& jobData)
{
    if (FPrepJob)
        FPrepJob(jobType, jobID, jobData);
}

void TDKOIWPaginaFrame::ClearJob(int jobType, int jobID, const QVariant& jobData)
{
    if (fClrJob)
        fClrJob(jobType, jobID, jobData);
}

int TDKOIWPaginaFrame::GetJobId()
{
    return FGetJobid ? FGetJobid() : -1;
}

int TDKOIWPaginaFrame::GetLeeftijd(const QDate& a, const QDate& b)
{
    return Dkoiwregels::GetLeeftijd(a, b);
}

// --- old decree

TDKOInschrijvingFrame::TDKOInschrijvingFrame(QWidget* parent) : TDKOIWPaginaFrame(parent) {}

TDKOInschrijvingFrame::~TDKOInschrijvingFrame() = default;

// --- new decree

TDKOInschrijvingNDFrame::TDKOInschrijvingNDFrame(QWidget* parent) : TDKOIWPaginaFrame(parent) {}

TDKOInschrijvingNDFrame::~TDKOInschrijvingNDFrame() = default;

void TDKOInschrijvingNDFrame::DebugLog() {}

void TDKOInschrijvingNDFrame::ResetData()
{
    // Goes through the setter, so the event fires when an option was set and stays silent when
    // there was none.
    SetCurrentOptie(nullptr);
}

bool TDKOInschrijvingNDFrame::SetCapaciteitVisible() { return false; }

void TDKOInschrijvingNDFrame::GetCapaciteitParams(QDate& datum, int& instelling, int& domein, int& optie, int& graad,
                                                  int& studierichting, int& cursus)
{
    // Without an enrolment the date is a null QDate and the institution -1.
    datum = FInschrijving ? Sysutils::DateTimeToQDate(FInschrijving->Van()) : QDate();
    instelling = FInschrijving ? FInschrijving->Instelling()->ID() : -1;
    domein = optie = graad = studierichting = cursus = -1;
}

void TDKOInschrijvingNDFrame::SetCurrentOptie(TDKOOptie* optie)
{
    if (optie == FCurrentOptie)
        return;
    // Stored before the event is raised: the listener may pass the same option back to this page,
    // and the test above then stops the round. With the order reversed that would recurse without
    // end.
    FCurrentOptie = optie;
    if (FSetCurrentOptieEvent)
        FSetCurrentOptieEvent(optie);
}

namespace Fradkoinschrijving {

void CopyField(TField* field, int value, bool clear)
{
    if (!field)
        return;
    // The test reads the value back from the field, so what counts is what the field made of it.
    // With clear set, 5 stays 5 while 0 and -1 leave the field cleared; without clear, -1 is
    // simply written.
    field->SetAsInteger(value);
    if (clear && field->AsInteger() < 1)
        field->Clear();
}

void CopyField(TField* field, const QString& value, bool clear)
{
    if (!field)
        return;
    // An empty text likewise leaves the field cleared only when clear is set; a text of spaces is
    // not empty and stays if the field keeps it.
    field->SetAsString(value);
    if (clear && field->AsString().isEmpty())
        field->Clear();
}

} // namespace Fradkoinschrijving
