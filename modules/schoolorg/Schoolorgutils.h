#pragma once
// What the structure screens share: captions of free fields and flags
// read from code tables, phone numbers in the database's format, e-mail
// checks and the building blocks of their layouts.

#include "rtl/Literal.h"

#include <QString>

#include <initializer_list>

class QDateTime;
class QFormLayout;
class QGridLayout;
class QVariant;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TQumoDBEdit;
class TQumoLookupEdit;
class TQumoDBForm;
class TQumoClientDataSet;
class TSelectGemeenteFrame;

namespace Schoolorgutils {

// Every row of a caption table (P_CODE, P_OMSCHRIJVING) names, by its
// trimmed code compared without regard to case, a label (or check box)
// below root, which takes the row's description. A code that names none
// raises the client error missingFormat with the code for "%s".
void ApplyLabelCaptions(QWidget& root, TDataSet& captions, const QString& missingFormat);
// Every row of a flag-caption table whose code, without its first four
// characters, is a number names the flag check box bound to that bit; the
// box takes the row's description. Other rows are skipped.
void ApplyFlagCaptions(QWidget& root, TDataSet& captions);

// A phone field follows the database's format (Omrekening::ChangePhoneFormat)
// when the database option asks for it; an e-mail field refuses an invalid
// address.
void FormatPhoneField(TField* field);
void CheckEmailField(TField* field);

// The record's institution: IS_ID of the master chain of the form's main
// data source (through the screens it was opened from); -1 without one.
TDataSource* InstellingSource(const TQumoDBForm& form, TDataSource* master);

// Layout helpers: an editor bound to a field, added to a form layout with
// the caption.
TQumoDBEdit* AddEdit(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source,
                     const char* field, const char* caption);
// A look-up over the rows of `lijst` (id and text fields), bound to the
// field of `source` when there is one.
TQumoLookupEdit* Keuze(QWidget* parent, const char* name, TDataSet* lijst, const char* id, const char* tekst,
                       TDataSource* source, const char* field);
// The name of a picture file, typed or chosen with the button "..."
// (pictures, or all files); a file in the photo folder is kept relative to
// it.
TQumoDBEdit* AddImageFileEdit(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source,
                              const char* field, const char* caption);
// The picture file a name means: under the photo folder first, then as it
// stands; empty when neither exists.
QString ImageFilePath(const QString& fileName);
// The municipality picker bound to a GM_ID field, with its list opened.
TSelectGemeenteFrame* AddGemeente(QFormLayout* layout, QWidget* parent, TDataSource* source, const char* field);
// The widgets of a screen one below the other, edge to edge.
void StackLayout(QWidget* form, std::initializer_list<QWidget*> widgets);

// A code table of the institution (provider "DSPSelectISParam") of one
// type, read only; it follows its institution once Follow tied it.
TQumoClientDataSet* CreateISParam(TQumoDBForm& form, const char* type, const char* name);
// Ties datasets to the institution's data source (their parameter IS_ID
// follows its IS_ID) and opens them; a null source leaves them closed.
void FollowInstelling(TDataSource* instelling, std::initializer_list<TQumoClientDataSet*> dataSets,
                      const char* fields = "IS_ID");

// A row of a free-field panel: the label (named for its caption code) and
// an editor of the field; or a look-up of an institution code table.
void AddFreeField(QGridLayout* grid, int row, const QString& labelName, const QString& labelText, TDataSource* source,
                  const QString& field, bool isDate = false);
void AddFreeParam(QGridLayout* grid, int row, const QString& labelName, const QString& labelText,
                  TQumoClientDataSet* table, TDataSource* source, const QString& field);
// The check boxes "Vlag &n" of the bits first to last of a flags field,
// named namePrefix + n, five to a column from the row.
void AddFlagBoxes(QGridLayout* grid, int row, TDataSource* source, const QString& field, int first, int last,
                  const QString& namePrefix);

// Adds a request to the Diddit queue (provider "DSPDidditActions") and
// posts it; the server's refusal comes back as its error.
void QueueDidditAction(TQumoClientDataSet& actions, const QString& action, int sourceType, const QVariant& source,
                       const QVariant& instelling, const QDateTime& moment);

// Required fields, set once the dataset opened.
void SetRequired(TDataSet& dataSet, std::initializer_list<const char*> names);

} // namespace Schoolorgutils
