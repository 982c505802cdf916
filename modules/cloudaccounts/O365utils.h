#pragma once
// What the Office 365 screens share: the name of the database the screen's
// user works in (the database name the server jobs and the logs carry),
// and the three client texts of a communication log row.

#include <QString>
#include <QStringList>

#include <functional>

enum TAdminBitmapType : quint8;

class QComboBox;
class QFormLayout;
class QLabel;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TJsonViewerFrame;
class TQumoLookupEdit;
class TQumoClientDataSet;
class TQumoDBForm;
class TQumoForm;

namespace O365utils {

// The session's database when the screen works on the session's
// connection, else the first database its own connection reports.
QString DatabaseName(const TQumoForm& form);

// The quick filter of the review grids and logs: the condition for the
// typed text on one field (empty: on every text and integer field of the
// dataset, joined with " OR "). An integer field compares "(F = n)" with the
// text read as a number (-1 when it is none), any other field
// "(LOWER(F) like '%text%')" with the text in lower case, quoted as a text
// literal of the filter language so a quote stays part of the text.
QString FilterConditie(const TDataSet& dataSet, const QString& text, const QString& fieldName);
// Puts the condition on the open dataset as its quick filter, on exactly
// while the text is not empty; the dataset's named filters stay as they
// are. An empty text (or a closed dataset's) switches the quick filter off.
void Filter0365DataSet(TQumoClientDataSet& dataSet, const QString& text, const QString& fieldName);
// The name of the (hidden) named filter Filter0365DataSet keeps.
inline constexpr const char* SnelfilterNaam = "Snelfilter";

// Escape in the field choice of a quick filter clears the choice (the
// combo box's first, empty item).
void EscapeWistKeuze(QComboBox* box);

// A choice whose first, empty item stands for none, then `items`; Escape
// clears it (EscapeWistKeuze).
QComboBox* Keuze(QWidget* parent, const QString& name, const QStringList& items = {});
QComboBox* Keuze(QWidget* parent, const char* name);
// A tool button with the program's glyph and the hint.
QToolButton* PijlKnop(QWidget* parent, const char* name, TAdminBitmapType glyph, const QString& hint);

// The texts of an Office object's status (OFF_STATUSOBJECT) and of a group's
// type; empty for an unknown value.
QString StatusTekst(int status);
QString GroeptypeTekst(int type);
// The calculated "Groeptype" and "StatusObject" texts of a list of groups.
void GroepTeksten(TQumoClientDataSet& groepen);

// The screen's "CDSDetails": what a group or team is made of (read-only, on
// "DSPO365SelectGroepDetails"), each row's kind as the text "Detailtype".
TQumoClientDataSet* GroepDetails(TQumoDBForm& form);

// The details page of a log: the request ("fraRequest") and the response
// ("fraResponse") of the current call side by side under their captions,
// the members that may carry a first password masked.
void LogDetails(QWidget* page, TJsonViewerFrame*& request, TJsonViewerFrame*& response);

// Adds the three client texts of a log dataset ("RequestType", "Brontype",
// "Callstatus") and their labels.
void AddLogTexts(TQumoClientDataSet& log);

// The top panel ("PTop") of the screens that act on one institution: a form
// whose first row is a look-up of the institutions by code ("LUInstelling",
// its search titled "Selecteer een instelling") with the chosen one's name
// beside it ("LInstellingNaam"), under the caption "&Instelling". Returns
// the form; the panel is its widget.
QFormLayout* InstellingPaneel(QWidget* owner, TDataSet* instellingen, TQumoLookupEdit*& lookup, QLabel*& naam,
                              std::function<void()> onChange);

// The institution of the screen's master (when it has one) in `lookup`;
// while the look-up still shows the screen's own list, that list opens.
void KoppelInstelling(TQumoLookupEdit& lookup, TDataSource* master, TQumoClientDataSet& eigen);

// The choice of school year ("LUSchooljaar") of `schooljaren` (SJ_ID by
// SJ_CODE); a change runs `onChange`.
TQumoLookupEdit* SchooljaarKeuze(QWidget* parent, TDataSet* schooljaren, std::function<void()> onChange);

// The screen's own institutions ("CDSInstellingen" of "DSPO365SelectISMetOCE"
// by code), for when no master lends its list: those whose pupils have an
// entity.
TQumoClientDataSet* InstellingenMetEntiteit(TQumoDBForm& form);

// Runs `call` for the current row of `list` (a group or a team) with the
// list's controls held and `busy` set; afterwards, also after an error, the
// list is read again where `reopen` says so, back on the row of the same
// `key`, and `after` runs.
void OpHuidigeRij(TQumoClientDataSet& list, const char* key, bool reopen, bool& busy,
                  const std::function<void()>& call, const std::function<void()>& after);

// Asks before a member that is not an individual (a class, a group, ...)
// is removed from a group or team; true when it may go.
bool MagGroepslidVerwijderen(int soort, int individu);

} // namespace O365utils
