#pragma once
// The fields every report-card model screen shows first: code, description
// and the validity of the model, as rows of the screen's record panel.

class QFormLayout;
class QWidget;
class TDataSource;
class QString;

namespace Modelfiche {

// A row of the record panel: the caption as the editor's buddy, the editor
// named `name`.
void AddRow(QFormLayout* form, QWidget* fiche, const char* caption, const char* name, QWidget* editor);

// "&Code" (5 characters), "&Omschrijving" (80) and the two dates with their
// captions, bound to the fields `prefix` + CODE, OMSCHRIJVING, VAN and TOT;
// the editors are named "E" + the field.
void AddModelFields(QFormLayout* form, QWidget* fiche, TDataSource* source, const QString& prefix,
                    const char* vanCaption, const char* totCaption);

} // namespace Modelfiche
